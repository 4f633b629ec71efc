// The fuzzer's targets, with a little seeded damage and with what the fuzzer has found before.
#include <random>

#include "fuzz/targets.h"
#include "support/game_test.h"

namespace {

using DamagedDataTest = GameTest;

std::string Damage(std::string text, std::mt19937& chance) {
  const std::string_view splinters[] = {"-1", "99999999999999999999", "null", "\"", "[]", "{", "<", "\xff", "1e999"};
  const size_t at = chance() % (text.size() + 1);
  const std::string_view splinter = splinters[chance() % std::size(splinters)];
  switch (chance() % 3) {
    case 0: return text.substr(0, at);
    case 1: return text.replace(at, chance() % 8, splinter);
    // In place of a digit, where the text is likely to stay well-formed.
    default: return text.replace(std::min(text.find_first_of("0123456789", at), text.size()), 1, splinter);
  }
}

TEST_F(DamagedDataTest, EveryReaderRefusesOrCopes) {
  constexpr int kInputs = 300;
  std::mt19937 chance(1);
  for (const FuzzTarget& target : FuzzTargets(game)) {
    for (int count = 0; count < kInputs; ++count) {
      const std::string input = Damage(target.seeds[chance() % target.seeds.size()], chance);
      ASSERT_NO_THROW(target.read(input)) << target.name << ": " << input;
    }
  }
}

}  // namespace
