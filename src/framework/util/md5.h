// The MD5 digest of some bytes. It only tells records apart; it is no protection against anyone.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

std::array<uint8_t, 16> Md5(std::string_view bytes);
