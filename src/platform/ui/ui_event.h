// A list of callbacks wired to a widget or component (a button's click, a panel's focus change):
// the scene's events, raised in the order they were added.
#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace brevant {

template <class... Args>
class UIEvent {
 public:
  using Handler = std::function<void(Args...)>;

  // Returns an id to remove the handler with.
  std::uint64_t Add(Handler handler) {
    handlers_.emplace_back(nextId_, std::move(handler));
    return nextId_++;
  }
  void Remove(std::uint64_t id) {
    std::erase_if(handlers_, [id](const auto& h) { return h.first == id; });
  }
  void Clear() { handlers_.clear(); }
  bool empty() const { return handlers_.empty(); }
  size_t size() const { return handlers_.size(); }

  // Handlers added or removed by a handler take effect from the next call.
  void Invoke(Args... args) const {
    auto snapshot = handlers_;
    for (auto& [id, h] : snapshot)
      if (h) h(args...);
  }

 private:
  std::vector<std::pair<std::uint64_t, Handler>> handlers_;
  std::uint64_t nextId_ = 1;
};

}  // namespace brevant
