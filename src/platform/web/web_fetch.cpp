// Fetches through the browser's fetch(), polled.
#include "platform/web/web_fetch.h"

#include "platform/web/web_calls.h"

namespace brevant::web {

WebFetch::WebFetch(const std::string& url, const std::filesystem::path& into)
    : id_(brevant_web_fetch(url.c_str(), into.c_str())) {}

FetchState WebFetch::State() const {
  switch (brevant_web_fetch_state(id_)) {
    case 0:
      return FetchState::Running;
    case 1:
      return FetchState::Done;
    default:
      return FetchState::Failed;
  }
}

}  // namespace brevant::web
