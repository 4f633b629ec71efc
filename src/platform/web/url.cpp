#include "platform/web/url.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <memory>

#include "engine/core/text.h"

std::optional<Url> Url::Parse(const std::string& text) {
  const std::unique_ptr<CURLU, void (*)(CURLU*)> handle(curl_url(), curl_url_cleanup);
  if (curl_url_set(handle.get(), CURLUPART_URL, text.c_str(), 0) != CURLUE_OK) return std::nullopt;

  const auto read = [&](CURLUPart part) {
    char* value = nullptr;
    curl_url_get(handle.get(), part, &value, CURLU_DEFAULT_PORT);
    const std::unique_ptr<char, void (*)(void*)> owner(value, curl_free);
    return std::string(value ? value : "");
  };
  const Url url{read(CURLUPART_SCHEME), read(CURLUPART_HOST),
                static_cast<int>(ParseInteger(read(CURLUPART_PORT)).value_or(0)), read(CURLUPART_PATH),
                read(CURLUPART_QUERY)};
  return url.scheme == "http" || url.scheme == "https" ? std::optional(url) : std::nullopt;
}

std::string Url::Escape(std::string_view text) {
  if (text.empty()) return {};
  const std::unique_ptr<char, void (*)(void*)> escaped(
      curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())), curl_free);
  return escaped ? escaped.get() : "";
}

std::string Url::Origin() const { return fmt::format("{}://{}:{}", scheme, host, port); }
