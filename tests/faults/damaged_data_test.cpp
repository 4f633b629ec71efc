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

// What the fuzzer has found, as the reader and the input that it was given.
struct Finding {
  std::string_view reader;
  std::string_view input;
};
constexpr Finding kFindings[] = {
    // The empty input, which every fuzzing run gives each reader first, and under whose name the leaks of the
    // program's own exit were once filed.
    {"payload", ""},  {"save", ""},  {"config", ""}, {"header", ""},
    {"template", ""}, {"store", ""}, {"log", ""},    {"server", ""},
};

TEST_F(DamagedDataTest, WhatTheFuzzerFoundIsRefusedOrCopedWith) {
  const std::vector<FuzzTarget> targets = FuzzTargets(game);
  for (const auto& [reader, input] : kFindings) {
    const auto target = std::ranges::find(targets, reader, &FuzzTarget::name);
    ASSERT_NE(target, targets.end()) << reader;
    EXPECT_NO_THROW(target->read(input)) << reader << ": " << input;
  }
}

}  // namespace
