/*
 * Draws pseudo-random numbers from two 64-bit Mersenne Twister generators, one for the game and
 * one for report ids. Each starts from the system's random device on first use, and Seed restarts
 * both. Every draw moves its generator on, so the order of calls is part of what a seed repeats.
 */
#include "engine/core/random.h"

#include <random>

namespace Random {
namespace {

std::mt19937_64& Generator() {
  static std::mt19937_64 generator(uint64_t{std::random_device()()} << 32 | std::random_device()());
  return generator;
}

std::mt19937_64& ReportGenerator() {
  static std::mt19937_64 generator(uint64_t{std::random_device()()} << 32 | std::random_device()());
  return generator;
}

std::string FormatGuid(uint64_t high, uint64_t low) {
  // The fixed 4 and the bit set by 0x8000 mark a version 4 UUID, which leaves 122 random bits.
  return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:012x}", high >> 32, high >> 16 & 0xFFFF, high & 0xFFF,
                     (low >> 48 & 0x3FFF) | 0x8000, low & 0xFFFF'FFFF'FFFF);
}

// Any odd constant gives the report stream a start of its own from the same seed.
constexpr uint64_t kReportStreamSalt = 0x9E37'79B9'7F4A'7C15;

}  // namespace

void Seed(uint64_t seed) {
  Generator().seed(seed);
  ReportGenerator().seed(seed ^ kReportStreamSalt);
}

uint64_t Next() { return Generator()(); }

float Value() {
  // Keeps the top 24 bits, as many as a float holds exactly, so the conversion cannot round up to
  // 1.
  constexpr int kFloatBits = std::numeric_limits<float>::digits;
  return std::ldexp(static_cast<float>(Next() >> (64 - kFloatBits)), -kFloatBits);
}

int Range(int min, int maxExclusive) {
  if (maxExclusive <= min) return min;
  // Works in 64 bits because the span may exceed an int. Range(2, 5) with a draw of 7 gives 2 + 7
  // % 3 = 3.
  return static_cast<int>(min + static_cast<int64_t>(Next() % (int64_t{maxExclusive} - min)));
}

float Range(float min, float max) { return min + (max - min) * Value(); }

std::string Guid() {
  // Separate statements fix which draw comes first; as arguments of one call their order would be
  // unspecified.
  const uint64_t high = Next();
  const uint64_t low = Next();
  return FormatGuid(high, low);
}

std::string ReportGuid() {
  const uint64_t high = ReportGenerator()();
  const uint64_t low = ReportGenerator()();
  return FormatGuid(high, low);
}

}  // namespace Random
