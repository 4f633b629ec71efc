/*
 * Runs window checks in the language that the test is parameterised with, over every size that
 * PictureSizes gives. StartAt brings the game to the lobby and switches the language, the checks
 * resize the screen and let it settle before looking, and TearDown restores both.
 */
#include "support/window_pictures.h"

#include <cstdlib>

#include "engine/graphics/screen.h"
#include "framework/copy/copy_manager.h"
#include "framework/zoq.h"

void WindowPicturesTest::StartAt(int level) {
  Play(fmt::format("start-at {}\nuntil playButton\nwait 1", level));
  Zoq::Copy()->ChangeLanguage(GetParam(), false);
  Play("wait 1");
}

// Language and screen size outlive a single test, so the next one would otherwise start with what
// this one left.
void WindowPicturesTest::TearDown() {
  Zoq::Copy()->ChangeLanguage(LangSupport::EN, false);
  Screen::Resize(Screen::kDefaultWidth, Screen::kDefaultHeight);
}

void WindowPicturesTest::Pictured(const std::string& name, std::initializer_list<std::string_view> whole) {
  // Text left in English is looked for once, before any resizing, since it hangs on the language
  // and not on the size.
  const auto english = leftOver.Find();
  EXPECT_TRUE(english.empty()) << name << ", still in English:\n  " << fmt::format("{}", fmt::join(english, "\n  "));
  const char* folder = std::getenv("SPA_TEST_PICTURES");
  for (const auto& [width, height] : PictureSizes()) {
    Screen::Resize(width, height);
    Play("wait 0.5");
    for (const std::string_view part : whole)
      EXPECT_TRUE(SeesWhole(part)) << name << ": " << part << " at " << width << "x" << height;
    // Pictures are written only when the variable names a folder; the checks above run either way.
    // Language and size are part of the file name, so the shots of one window do not overwrite
    // each other.
    if (folder && *folder)
      Play(fmt::format("shot {}/{}_{}_{}x{}.png", folder, name, EnumName(GetParam()), width, height));
  }
  // The test goes on from here at the default size, after a moment for the layout to follow.
  Screen::Resize(Screen::kDefaultWidth, Screen::kDefaultHeight);
  Play("wait 0.2");
}

std::string WindowPicturesTest::LanguageName(const testing::TestParamInfo<LangSupport>& language) {
  return std::string(EnumName(language.param));
}

void WindowPicturesTest::AlertKeepsOff(std::string_view part) {
  // With no alert up there would be nothing to overlap, and the loop below would prove nothing.
  // One of the two kinds is enough.
  ASSERT_TRUE(Sees("NormalAlert") || Sees("ErrorAlert")) << "no alert over " << part;
  for (const auto& [width, height] : PictureSizes()) {
    Screen::Resize(width, height);
    Play("wait 0.5");
    for (const std::string_view alert : {"NormalAlert", "ErrorAlert"})
      EXPECT_FALSE(Overlap(alert, part)) << alert << " over " << part << " at " << width << "x" << height;
  }
  Screen::Resize(Screen::kDefaultWidth, Screen::kDefaultHeight);
}
