// The event spa's windows at the widest and the squarest screen, in two themes, for a look; and the basic promise of
// each that its window opens without a missing part.
#include <gmock/gmock.h>

#include "app/g.h"
#include "data/save/user_data.h"
#include "engine/graphics/screen.h"
#include "events/time_limited_spa/time_limited_spa_manager.h"
#include "events/time_limited_spa/time_limited_spa_test.h"
#include "ui/hub/ui_root.h"

namespace {

class TlsPictures : public TimeLimitedSpaTest, public testing::WithParamInterface<const char*> {
 protected:
  void TearDown() override { Screen::Resize(Screen::kDefaultWidth, Screen::kDefaultHeight); }
};

TEST_P(TlsPictures, TheMapPreLevelLevelResultAndIntroOfATheme) {
  StartAt(kUnlockedLevel);
  G::timeLimitedSpaManager->DEBUGStartTLS(GetParam(), 7 * 86400);
  Play("wait 3");
  ASSERT_EQ(Saved().bundleId, GetParam());
  EnterEvent();
  Sized(fmt::format("map_{}", GetParam()));
  Play("tap tlsSagaMapWindow/Level1\nuntil TimeLimitedSpaPreLevelPopup/btnPlay\nwait 1");
  Sized(fmt::format("pre_level_{}", GetParam()));
  Play("tap TimeLimitedSpaPreLevelPopup/btnPlay\nuntil LevelIntro\ntap LevelIntro\nuntil PauseButton\nplay-for 40");
  Sized(fmt::format("level_{}", GetParam()));
  Play("tap PauseButton/button\nwait 2");
  G::uiRoot->ShowTLSInfoPopup();
  Play("wait 2");
  Sized(fmt::format("info_{}", GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Themes, TlsPictures, testing::Values("Thanksgiving", "Christmas"));

}  // namespace
