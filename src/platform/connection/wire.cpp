#include "platform/connection/wire.h"

#include <curl/curl.h>
#include <fmt/format.h>
#include <openssl/evp.h>

#include <memory>

namespace wire {
namespace {

// Copies and frees a text that curl allocated.
std::string Take(char* text) {
  const std::unique_ptr<char, void (*)(void*)> owner(text, curl_free);
  return text ? text : "";
}

}  // namespace

std::string Bearer(std::string_view token) { return fmt::format("Bearer {}", token); }

std::string Basic(std::string_view login) {
  std::string encoded((login.size() + 2) / 3 * 4, '\0');
  EVP_EncodeBlock(reinterpret_cast<uint8_t*>(encoded.data()), reinterpret_cast<const uint8_t*>(login.data()),
                  static_cast<int>(login.size()));
  return "Basic " + encoded;
}

std::string EscapeQueryValue(std::string_view value) {
  return Take(curl_easy_escape(nullptr, std::string(value).c_str(), 0));
}

std::string QueryValue(std::string_view target, std::string_view name) {
  const std::string prefix = fmt::format("{}=", name);
  for (size_t mark = target.find('?'); mark != target.npos; mark = target.find('&', mark + 1)) {
    const std::string_view member = target.substr(mark + 1, target.find('&', mark + 1) - (mark + 1));
    if (!member.starts_with(prefix)) continue;
    return Take(curl_easy_unescape(nullptr, std::string(member.substr(prefix.size())).c_str(), 0, nullptr));
  }
  return "";
}

std::string_view PathOf(std::string_view target) { return target.substr(0, target.find('?')); }

Address::Address(std::string_view url) {
  const std::unique_ptr<CURLU, void (*)(CURLU*)> parsed(curl_url(), curl_url_cleanup);
  const auto part = [&](CURLUPart which) {
    char* text = nullptr;
    curl_url_get(parsed.get(), which, &text, CURLU_DEFAULT_PORT);
    return Take(text);
  };
  const bool valid = curl_url_set(parsed.get(), CURLUPART_URL, std::string(url).c_str(), 0) == CURLUE_OK;
  const std::string scheme = valid ? part(CURLUPART_SCHEME) : "";
  // The address stays out of the message: its query may hold a key.
  if (scheme != "http" && scheme != "https") throw ConnectionError("The server's address is not an http or https URL");

  secure = scheme == "https";
  host = part(CURLUPART_HOST);
  port = part(CURLUPART_PORT);
  target = part(CURLUPART_PATH);
  if (const std::string query = part(CURLUPART_QUERY); !query.empty()) target += "?" + query;
}

}  // namespace wire
