// mailto: addresses for the desktop's mail program: percent-encoding and an HTML body turned into
// the plain text a mailto body carries.
#pragma once

#include <string>
#include <string_view>

namespace brevant {

// Every byte but the unreserved ones (letters, digits, '-', '.', '_', '~') and those in `keep`
// becomes %XX.
std::string PercentEncode(std::string_view text, std::string_view keep = "");
// Line breaks of an HTML body (<br>, <br/>, <br />, any case) as CRLF; other text as it is.
std::string HtmlBreaksToText(std::string_view html);
// "mailto:<to>?subject=<subject>&body=<body>", each part encoded.
std::string MailtoUrl(std::string_view to, std::string_view subject, std::string_view htmlBody);

}  // namespace brevant
