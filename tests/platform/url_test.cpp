#include "platform/web/url.h"

#include <gtest/gtest.h>

namespace {

struct Reading {
  std::string text;
  std::optional<std::string> parts;  // "scheme host port path query", or nothing for an address refused
};

std::optional<std::string> PartsOf(const std::string& text) {
  const auto url = Url::Parse(text);
  if (!url) return std::nullopt;
  return fmt::format("{} {} {} {} {}", url->scheme, url->host, url->port, url->path, url->query);
}

TEST(UrlTest, ReadsTheGamesAddressesAndRefusesTheRest) {
  const std::vector<Reading> table = {
      {"http://127.0.0.1:8080/v2/rpc/x?http_key=a%20b&unwrap=true",
       "http 127.0.0.1 8080 /v2/rpc/x http_key=a%20b&unwrap=true"},
      {"https://live.example", "https live.example 443 / "},
      {"HTTP://Host.Example:81/a/./b/../c?q#part", "http Host.Example 81 /a/c q"},
      {"http://user:secret@host:9/p", "http host 9 /p "},
      {"http://[::1]:5000/x", "http [::1] 5000 /x "},
      {"http://[::1]/", "http [::1] 80 / "},
      {"http://host:/x", "http host 80 /x "},
      {"http://host?x=1", "http host 80 / x=1"},
      {"http://host/a/..", "http host 80 / "},
      {"http://host/a/.", "http host 80 /a/ "},
      {"http://host/../../x", "http host 80 /x "},
      {"http://host/a//b/", "http host 80 /a//b/ "},
      {"http://host/%2e%2e/x", "http host 80 /%2e%2e/x "},
      {"https://h/a?b?c", "https h 443 /a b?c"},
      {"http://host:0/", std::nullopt},
      {"http://host:65536/", std::nullopt},
      {"http://host:12a/", std::nullopt},
      {"http://[::1/", std::nullopt},
      {"http://ho st/", std::nullopt},
      {"http://h/\t", std::nullopt},
      {"http://", std::nullopt},
      {"http:///x", std::nullopt},
      {"ftp://host/", std::nullopt},
      {"file:///tmp/x", std::nullopt},
      {"host/x", std::nullopt},
  };
  for (const auto& [text, parts] : table) EXPECT_EQ(PartsOf(text), parts) << text;
}

TEST(UrlTest, EscapesAllButTheUnreservedAndUnescapesOnlyWholeEscapes) {
  EXPECT_EQ(Url::Escape("a b&c=d/\xc3\xa9~-._"), "a%20b%26c%3Dd%2F%C3%A9~-._");
  EXPECT_EQ(Url::Escape(""), "");
  EXPECT_EQ(Url::Unescape("a%20b+%41%4a%4A"), "a b+AJJ");
  EXPECT_EQ(Url::Unescape("%zz%2"), "%zz%2");
  EXPECT_EQ(Url::Unescape("%%41%"), "%A%");
  const std::string everyByte = [] {
    std::string bytes;
    for (int byte = 0; byte < 256; ++byte) bytes += static_cast<char>(byte);
    return bytes;
  }();
  EXPECT_EQ(Url::Unescape(Url::Escape(everyByte)), everyByte);
}

}  // namespace
