/*
 * Makes random secrets with OpenSSL and hashes secrets with SHA-256, writing both in hexadecimal.
 * Device marks and social user ids build on the same Digest, so changing it changes them too.
 */
#include "platform/connection/secrets.h"

#include <fmt/ranges.h>
#include <openssl/crypto.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <array>
#include <cstdint>
#include <stdexcept>

std::string NewSecret() {
  std::array<uint8_t, 16> bytes;
  if (RAND_bytes(bytes.data(), bytes.size()) != 1) throw std::runtime_error("The system has no randomness to give");
  return fmt::format("{:02x}", fmt::join(bytes, ""));
}

std::string Digest(std::string_view secret) {
  std::array<uint8_t, SHA256_DIGEST_LENGTH> bytes;
  SHA256(reinterpret_cast<const uint8_t*>(secret.data()), secret.size(), bytes.data());
  return fmt::format("{:02x}", fmt::join(bytes, ""));
}

std::string DeviceMark(std::string_view login) { return Digest(fmt::format("device:{}", login)); }

bool SameSecret(std::string_view a, std::string_view b) {
  // The sizes must be compared first, because CRYPTO_memcmp reads a.size() bytes from both.
  return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

// A number of 15 digits, as the network's own ids are.
std::string SocialUserIdOf(std::string_view accessToken) {
  constexpr size_t kHexDigits = 12;
  constexpr uint64_t kLeast = 100'000'000'000'000;
  const std::string digest = Digest(accessToken.substr(0, accessToken.find(':')));
  // Twelve hex digits are 48 bits, which fit the integer. The remainder is below 9 * kLeast, so
  // the sum runs from 100000000000000 to 999999999999999.
  return std::to_string(kLeast + std::stoull(digest.substr(0, kHexDigits), nullptr, 16) % (9 * kLeast));
}
