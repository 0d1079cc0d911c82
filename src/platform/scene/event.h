// A no-argument event: listeners are added and removed by an owner key, so a copied component
// never removes its original's listener, and a listener removed while the event is being raised
// is not called afterwards.
#pragma once

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace brevant {

class Event {
 public:
  // Adds `handler` under `owner`, replacing any handler the owner had.
  void Add(const void* owner, std::function<void()> handler) {
    for (Listener& l : listeners_)
      if (l.owner == owner) {
        l.handler = std::move(handler);
        return;
      }
    listeners_.push_back({owner, std::move(handler)});
  }
  void Remove(const void* owner) {
    for (Listener& l : listeners_)
      if (l.owner == owner) l = {};
    if (raising_ == 0) Compact();
  }
  bool Has(const void* owner) const {
    return std::any_of(listeners_.begin(), listeners_.end(),
                       [owner](const Listener& l) { return l.owner == owner && l.handler; });
  }
  int Count() const {
    return static_cast<int>(std::count_if(listeners_.begin(), listeners_.end(),
                                          [](const Listener& l) { return bool(l.handler); }));
  }

  // Calls every listener present when raising began, in the order they were added.
  void Raise() {
    ++raising_;
    const size_t n = listeners_.size();
    for (size_t i = 0; i < n && i < listeners_.size(); ++i) {
      // Copied: the handler may remove or replace itself while it runs.
      if (std::function<void()> h = listeners_[i].handler) h();
    }
    if (--raising_ == 0) Compact();
  }

 private:
  struct Listener {
    const void* owner = nullptr;
    std::function<void()> handler;
  };
  void Compact() {
    std::erase_if(listeners_, [](const Listener& l) { return !l.handler; });
  }
  std::vector<Listener> listeners_;
  int raising_ = 0;
};

}  // namespace brevant
