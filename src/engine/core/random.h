// The game's one source of chance. With the same seed a run repeats exactly.
#pragma once

#include <cstdint>
#include <string>

namespace Random {

void Seed(uint64_t seed);
uint64_t Next();
float Value();                         // From 0 up to, but not including, 1.
int Range(int min, int maxExclusive);  // min when the range is empty.
float Range(float min, float max);
std::string Guid();  // Follows the seed, so it is no secret.
// For the ids that only reports carry, such as an analytics session's. They follow the seed on a stream of their own,
// so that making one changes no chance in the game.
std::string ReportGuid();

}  // namespace Random
