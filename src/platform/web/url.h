// The parts of a web address.
#pragma once

#include <optional>
#include <string>
#include <string_view>

struct Url {
  std::string scheme;
  std::string host;
  int port = 0;       // The scheme's own when the address names none.
  std::string path;   // Still escaped; at least "/".
  std::string query;  // Without the question mark.

  // Only http and https addresses are read. A path's "." and ".." steps are taken, as a browser would take them.
  static std::optional<Url> Parse(const std::string& text);
  // Escapes every byte but letters, digits and "-._~".
  static std::string Escape(std::string_view text);
  // Turns each "%XX" back into its byte, and leaves any other "%" as it stands.
  static std::string Unescape(std::string_view text);
  std::string Origin() const;  // "http://host:port"
};
