/*
 * Splits an http or https address into its parts, and escapes and unescapes text. Parse takes the
 * scheme first, then the host and port, then the path and query, and gives nothing as soon as one
 * of them is malformed. Path and query stay escaped. Origin writes the port even when the address
 * left it out, so both spellings of the same origin compare equal.
 */
#include "platform/web/url.h"

#include <fmt/format.h>

#include <algorithm>
#include <vector>

#include "engine/core/text.h"

namespace {

constexpr int kHttpPort = 80, kHttpsPort = 443, kLargestPort = 65535;

bool IsUnreserved(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
         c == '_' || c == '~';
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Takes the "." and ".." steps out of a path that starts with "/".
std::string WithoutDotSteps(std::string_view path) {
  std::vector<std::string_view> steps;
  bool endsInFolder = false;
  // The bound is <= so that the empty step after a closing slash is kept: "/a/" gives "a" and "",
  // and is rebuilt as "/a/".
  for (size_t start = 1; start <= path.size();) {
    const size_t end = std::min(path.find('/', start), path.size());
    const std::string_view step = path.substr(start, end - start);
    endsInFolder = end == path.size() && (step == "." || step == "..");
    if (step == "..") {
      // A ".." at the root is dropped, so "/../a" becomes "/a".
      if (!steps.empty()) steps.pop_back();
    } else if (step != ".") {
      steps.push_back(step);
    }
    start = end + 1;
  }
  std::string clean;
  for (const std::string_view step : steps) clean.append("/").append(step);
  // A last "." or ".." names a folder and keeps its slash: "/a/b/.." becomes "/a/", not "/a".
  if (clean.empty() || endsInFolder) clean += '/';
  return clean;
}

// The port after a host, "" standing for the scheme's own.
std::optional<int> ReadPort(std::string_view digits, int schemePort) {
  if (digits.empty()) return schemePort;
  // Five digits at most keep std::stoi from overflowing; 70000 gets this far and fails the range
  // check below.
  if (digits.size() > 5 || !std::ranges::all_of(digits, [](char c) { return c >= '0' && c <= '9'; }))
    return std::nullopt;
  const int port = std::stoi(std::string(digits));
  return port >= 1 && port <= kLargestPort ? std::optional(port) : std::nullopt;
}

}  // namespace

std::optional<Url> Url::Parse(const std::string& text) {
  // Spaces and control characters have no place in an address, escaped or not.
  if (std::ranges::any_of(text, [](char c) { return static_cast<unsigned char>(c) <= ' ' || c == '\x7f'; }))
    return std::nullopt;
  const size_t schemeEnd = text.find("://");
  if (schemeEnd == text.npos) return std::nullopt;
  Url url;
  url.scheme = ToLower(text.substr(0, schemeEnd));
  if (url.scheme != "http" && url.scheme != "https") return std::nullopt;
  const int schemePort = url.scheme == "https" ? kHttpsPort : kHttpPort;

  const std::string_view rest = std::string_view(text).substr(schemeEnd + 3);
  // A query or fragment may follow the host directly, and with none of the three characters the
  // rest is all authority.
  const size_t authorityEnd = std::min(rest.find_first_of("/?#"), rest.size());
  std::string_view authority = rest.substr(0, authorityEnd);
  // A user name and password are dropped. The last "@" counts, so one inside the password does not
  // end up in the host.
  if (const size_t at = authority.rfind('@'); at != authority.npos) authority.remove_prefix(at + 1);

  std::string_view host = authority, port;
  // An IPv6 host has colons of its own, so the port is looked for only after the closing bracket.
  // The brackets stay in the host.
  if (authority.starts_with('[')) {
    const size_t close = authority.find(']');
    if (close == authority.npos) return std::nullopt;
    host = authority.substr(0, close + 1);
    const std::string_view after = authority.substr(close + 1);
    if (!after.empty() && !after.starts_with(':')) return std::nullopt;
    if (!after.empty()) port = after.substr(1);
  } else if (const size_t colon = authority.find(':'); colon != authority.npos) {
    // Split at the first colon: in "a:b:1" the port would be "b:1", which ReadPort refuses.
    host = authority.substr(0, colon);
    port = authority.substr(colon + 1);
  }
  if (host.empty() || host == "[]" || host.find_first_of("<>\\^`{|}\"") != host.npos) return std::nullopt;
  const std::optional<int> portNumber = ReadPort(port, schemePort);
  if (!portNumber) return std::nullopt;
  url.host = host;
  url.port = *portNumber;

  std::string_view target = rest.substr(authorityEnd);
  // The fragment goes first, so a "?" inside it does not start a query.
  target = target.substr(0, target.find('#'));
  const size_t mark = target.find('?');
  // Without a "?" mark is npos, and substr then takes the whole target.
  url.path = WithoutDotSteps(target.substr(0, mark).empty() ? "/" : target.substr(0, mark));
  if (mark != target.npos) url.query = target.substr(mark + 1);
  return url;
}

std::string Url::Escape(std::string_view text) {
  std::string escaped;
  escaped.reserve(text.size());
  for (const char c : text) {
    if (IsUnreserved(c)) {
      escaped += c;
    } else {
      // Without the cast, a byte above 127 could be negative where char is signed; as unsigned,
      // 0xC3 gives "%C3".
      escaped += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
  }
  return escaped;
}

std::string Url::Unescape(std::string_view text) {
  std::string plain;
  plain.reserve(text.size());
  for (size_t at = 0; at < text.size(); ++at) {
    // Both digits must lie within the text, so a "%4" at the end stays as it is. "%41" gives 4 *
    // 16 + 1 = 65, the letter A.
    const int high = at + 2 < text.size() && text[at] == '%' ? HexValue(text[at + 1]) : -1;
    const int low = high >= 0 ? HexValue(text[at + 2]) : -1;
    if (low >= 0) {
      plain += static_cast<char>(high * 16 + low);
      at += 2;
    } else {
      plain += text[at];
    }
  }
  return plain;
}

std::string Url::Origin() const { return fmt::format("{}://{}:{}", scheme, host, port); }
