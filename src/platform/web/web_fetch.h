// A file fetched from the page's own folder into the virtual file system, asked about each frame.
#pragma once

#include <filesystem>
#include <string>

namespace brevant::web {

enum class FetchState { Running, Done, Failed };

class WebFetch {
 public:
  WebFetch(const std::string& url, const std::filesystem::path& into);
  FetchState State() const;

 private:
  int id_;
};

}  // namespace brevant::web
