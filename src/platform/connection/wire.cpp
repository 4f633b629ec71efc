/*
 * Builds Authorization values and takes request targets apart.
 */
#include "platform/connection/wire.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#include "platform/web/url.h"

namespace wire {

std::string Bearer(std::string_view token) { return fmt::format("Bearer {}", token); }

std::string Basic(std::string_view login) {
  // Base64 gives 4 characters for each 3 bytes begun: 5 bytes need (5 + 2) / 3 * 4 = 8. The
  // encoder's closing zero lands on the string's own terminator.
  std::string encoded((login.size() + 2) / 3 * 4, '\0');
  EVP_EncodeBlock(reinterpret_cast<uint8_t*>(encoded.data()), reinterpret_cast<const uint8_t*>(login.data()),
                  static_cast<int>(login.size()));
  return "Basic " + encoded;
}

std::string QueryValue(std::string_view target, std::string_view name) {
  const std::string prefix = fmt::format("{}=", name);
  for (size_t mark = target.find('?'); mark != target.npos; mark = target.find('&', mark + 1)) {
    // For the last member the second find gives npos, and substr cuts the huge length to what
    // remains.
    const std::string_view member = target.substr(mark + 1, target.find('&', mark + 1) - (mark + 1));
    if (!member.starts_with(prefix)) continue;
    return Url::Unescape(member.substr(prefix.size()));
  }
  return "";
}

std::string_view PathOf(std::string_view target) { return target.substr(0, target.find('?')); }

}  // namespace wire
