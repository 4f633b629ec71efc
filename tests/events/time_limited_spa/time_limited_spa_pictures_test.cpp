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

  void Sized(const std::string& name) {
    for (const auto& [width, height] : {std::pair{2436, 1125}, std::pair{1024, 768}}) {
      Screen::Resize(width, height);
      Play("wait 1");
      Picture(fmt::format("{}_{}_{}x{}", name, GetParam(), width, height));
    }
    Screen::Resize(Screen::kDefaultWidth, Screen::kDefaultHeight);
  }
};

TEST_P(TlsPictures, TheMapPreLevelLevelResultAndIntroOfATheme) {
  StartAt(kUnlockedLevel);
  G::timeLimitedSpaManager->DEBUGStartTLS(GetParam(), 7 * 86400);
  Play("wait 3");
  ASSERT_EQ(Saved().bundleId, GetParam());
  EnterEvent();
  Sized("map");
  Play("tap tlsSagaMapWindow/Level1\nuntil TimeLimitedSpaPreLevelPopup/btnPlay\nwait 1");
  Sized("pre_level");
  Play("tap TimeLimitedSpaPreLevelPopup/btnPlay\nuntil LevelIntro\ntap LevelIntro\nuntil PauseButton\nplay-for 40");
  Sized("level");
  Play("tap PauseButton/button\nwait 2");
  G::uiRoot->ShowTLSInfoPopup();
  Play("wait 2");
  Sized("info");
}

INSTANTIATE_TEST_SUITE_P(Themes, TlsPictures, testing::Values("Thanksgiving", "Christmas"));

}  // namespace
