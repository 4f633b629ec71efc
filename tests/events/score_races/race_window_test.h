// The fixture of the race windows' tests: each runs in English, French and Japanese, and with SPA_TEST_PICTURES
// naming a folder it pictures what is open there at 2436 x 1125 and 1024 x 768.
#pragma once

#include "engine/graphics/screen.h"
#include "framework/copy/copy_manager.h"
#include "framework/zoq.h"
#include "support/english_left_over.h"
#include "support/game_test.h"

class RaceWindowTest : public GameTest, public testing::WithParamInterface<LangSupport> {
 protected:
  // Into the lobby at that level, in the language of the run.
  void StartInLobby(int level) {
    StartAt(game, level);
    Play("until playButton\nwait 3");
    Zoq::Copy()->ChangeLanguage(GetParam(), false);
  }
  void TearDown() override {
    Zoq::Copy()->ChangeLanguage(LangSupport::EN, false);
    Screen::Resize(Screen::kDefaultWidth, Screen::kDefaultHeight);
  }

  void Picture(const std::string& name) {
    const auto english = leftOver.Find();
    EXPECT_TRUE(english.empty()) << name << ", still in English:\n  " << fmt::format("{}", fmt::join(english, "\n  "));
    const char* folder = std::getenv("SPA_TEST_PICTURES");
    if (!folder || !*folder) return;
    struct Size {
      int width, height;
    };
    for (const Size size : {Size{2436, 1125}, Size{1024, 768}}) {
      Screen::Resize(size.width, size.height);
      Play(fmt::format("wait 0.5\nshot {}/{}_{}_{}x{}.png", folder, name, ToLower(EnumName(GetParam())), size.width,
                       size.height));
    }
    Screen::Resize(Screen::kDefaultWidth, Screen::kDefaultHeight);
  }

  EnglishLeftOver leftOver;
};

#define INSTANTIATE_RACE_WINDOW_TEST(Suite)                                                                      \
  INSTANTIATE_TEST_SUITE_P(Languages, Suite, testing::Values(LangSupport::EN, LangSupport::FR, LangSupport::JA), \
                           [](const auto& language) { return std::string(EnumName(language.param)); })
