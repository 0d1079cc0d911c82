// Building mailto: addresses.
#include "platform/local/mailto.h"

#include <cctype>

namespace brevant {

std::string PercentEncode(std::string_view text, std::string_view keep) {
  static const char* const kHex = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size());
  for (char ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~' ||
        keep.find(ch) != std::string_view::npos) {
      out += ch;
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}

std::string HtmlBreaksToText(std::string_view html) {
  std::string out;
  size_t i = 0;
  while (i < html.size()) {
    if (html[i] == '<' && i + 3 < html.size() &&
        std::tolower(static_cast<unsigned char>(html[i + 1])) == 'b' &&
        std::tolower(static_cast<unsigned char>(html[i + 2])) == 'r') {
      size_t j = i + 3;
      while (j < html.size() && html[j] == ' ') ++j;
      if (j < html.size() && html[j] == '/') ++j;
      if (j < html.size() && html[j] == '>') {
        out += "\r\n";
        i = j + 1;
        continue;
      }
    }
    out += html[i++];
  }
  return out;
}

std::string MailtoUrl(std::string_view to, std::string_view subject, std::string_view htmlBody) {
  // An '&' in the subject or body becomes %26, so it cannot begin another field.
  return "mailto:" + PercentEncode(to, "@+") + "?subject=" + PercentEncode(subject) +
         "&body=" + PercentEncode(HtmlBreaksToText(htmlBody));
}

}  // namespace brevant
