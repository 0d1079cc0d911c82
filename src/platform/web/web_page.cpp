// The page's services, through brevant_web.js.
#include "platform/web/web_page.h"

#include <fstream>

#include "platform/local/local_native_bridge.h"
#include "platform/web/web_calls.h"

namespace brevant::web {

std::string QueryParameter(const std::string& name) {
  char value[256] = {};
  brevant_web_query(name.c_str(), value, sizeof value);
  return value;
}

std::string BrowserLocale() {
  char value[64] = {};
  brevant_web_language(value, sizeof value);
  return value;
}

void ShowNotice(const std::string& text, bool passing) {
  brevant_web_notice(text.c_str(), passing ? 1 : 0);
}
bool PageHidden() { return brevant_web_page_hidden() != 0; }
double DevicePixelRatio() { return brevant_web_device_pixel_ratio(); }

bool OpenForPlayer(const std::vector<std::string>& argv, std::string& error) {
  if (argv.size() != 2 || argv[0] != "xdg-open") {
    error = "the browser runs no programs";
    return false;
  }
  const std::string& target = argv[1];
  if (IsWebOrMailAddress(target)) {
    brevant_web_open(target.c_str());
    return true;
  }
  // A shared file: its text lies beside it (the same name ending in .txt), as the share folder
  // keeps it.
  std::filesystem::path textFile = target;
  textFile.replace_extension(".txt");
  std::string text;
  if (std::ifstream in(textFile); in) std::getline(in, text, '\0');
  if (!brevant_web_offer_file(target.c_str(), text.c_str())) {
    error = "cannot read " + target;
    return false;
  }
  return true;
}

}  // namespace brevant::web
