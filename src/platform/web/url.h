// The parts of a web address.
#pragma once

#include <optional>
#include <string>

struct Url {
  std::string scheme;
  std::string host;
  int port = 0;       // The scheme's own when the address names none.
  std::string path;   // Still escaped; at least "/".
  std::string query;  // Without the question mark.

  static std::optional<Url> Parse(const std::string& text);
  static std::string Escape(std::string_view text);
  std::string Origin() const;  // "http://host:port"
};
