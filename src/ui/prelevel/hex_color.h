// The pre-level screens write their colours as bare hexadecimal, without the leading '#'.
#pragma once

#include "engine/core/math.h"

inline std::optional<Color> ParseHexColor(std::string_view hex) {
  return hex.starts_with('#') ? Color::Parse(hex) : Color::Parse("#" + std::string(hex));
}
