// A window grows in from the first frame that shows it, whether it is shown at a frame's start or from within a frame,
// after the animators' pass: the window before a level filled in ahead opens inside the frame of Play's tap, and it
// stood there whole and opaque for one frame before it jumped back to the small start of its opening.
#include <gmock/gmock.h>

#include <algorithm>
#include <functional>

#include "commerce/currency/currency_type.h"
#include "data/config/game_config.h"
#include "drive/start_at.h"
#include "engine/ui/screen_space.h"
#include "support/game_test.h"
#include "ui/animation/currency_tweens.h"
#include "ui/hub/ui_root.h"
#include "ui/lobby/window_templates_ahead.h"
#include "ui/prelevel/pre_level_upgrade_popup.h"
#include "ui/prelevel/pre_level_window_adapter.h"

namespace {

constexpr int kRegularLevel = 13;

class WindowFirstFrameTest : public GameTest {
 protected:
  // What the lobby's rest would do, all at once: the window before a level copied and filled in, cards and all.
  void FillTheWindowBeforeALevelAhead() {
    constexpr int kMostPieces = 400, kMostFrames = 60 * 5;
    const auto counting = [] {
      return G::currencyTweens->GetOrCreateDisplayValue(CurrencyType::Coins).AnimatedNow.Value() ||
             G::currencyTweens->GetOrCreateDisplayValue(CurrencyType::Gems).AnimatedNow.Value();
    };
    for (int frame = 0; counting() && frame < kMostFrames; ++frame) game.Step();
    G::uiRoot->PreLevelAdapterUI.CloneAhead();
    int pieces = 0;
    for (int frame = 0; frame < kMostFrames; ++frame) {
      while (pieces < kMostPieces && WindowTemplatesAhead::FillWindowsAhead()) ++pieces;
      const Ref<PreLevelWindowAdapter> window = G::uiRoot->PreLevelAdapterUI.IfLoaded();
      if (!window || !window->preLevelUpgradePopup || !window->preLevelUpgradePopup->FillingAhead()) break;
      game.Step();
    }
  }
};

struct Opening {
  const char* window;
  bool upgradesBeforeLevels;
  bool filledAhead;
  // What the player did before, from the lobby at rest.
  const char* before;
  const char* tap;
  // The part of the window that grows in, once it is shown.
  std::function<Ref<SceneObject>()> growing;
};

Ref<SceneObject> ClassicCard() {
  const Ref<PreLevelWindowAdapter> window = G::uiRoot->PreLevelAdapterUI.IfLoaded();
  const Ref<SceneObject> classic = window ? window->Owner()->FindDescendant("Classic") : nullptr;
  return classic ? classic->FindDescendant("Card") : nullptr;
}

Ref<SceneObject> UpgradeScreenCard() {
  const Ref<PreLevelWindowAdapter> window = G::uiRoot->PreLevelAdapterUI.IfLoaded();
  return window && window->preLevelUpgradePopup ? window->preLevelUpgradePopup->Owner()->FindDescendant("Card")
                                                : nullptr;
}

TEST_F(WindowFirstFrameTest, EachWindowsFirstDrawnFrameIsItsOpeningsFirstPoseAndItGrowsFrameByFrame) {
  constexpr int kMostFrames = 60, kFramesSeen = 4;
  const Opening openings[] = {
      {"the classic window before a level, filled ahead", false, true, "", "tap playButton", ClassicCard},
      {"the classic window before a level, set up cold", false, false, "", "tap playButton", ClassicCard},
      {"the upgrade screen, filled ahead", true, true, "", "tap playButton", UpgradeScreenCard},
      {"the upgrade screen, set up cold", true, false, "", "tap playButton", UpgradeScreenCard},
      // Its cards are kept, so the screen reopens from within the frame of the tap.
      {"the upgrade screen, reopened", true, false, "tap playButton\nwait 1.5\ntap closeButton\nwait 1.5",
       "tap playButton", UpgradeScreenCard},
  };
  for (const Opening& opening : openings) {
    SCOPED_TRACE(opening.window);
    StartAt(game, kRegularLevel);
    G::gameConfig->abTestConfig.preLevelUpgradeFlag = opening.upgradesBeforeLevels;
    Play("until playButton\nwait 3");
    if (opening.filledAhead) {
      FillTheWindowBeforeALevelAhead();
    } else if (const Ref<PreLevelWindowAdapter> window = G::uiRoot->PreLevelAdapterUI.IfLoaded()) {
      Destroy(window->Owner());
      game.Step();
    }
    if (*opening.before) Play(opening.before);
    Play(opening.tap);
    const auto shown = [&] {
      const Ref<SceneObject> growing = opening.growing();
      return growing && growing->ActiveInHierarchy() ? growing : nullptr;
    };
    for (int frame = 0; frame < kMostFrames && !shown(); ++frame) game.Step();
    const Ref<SceneObject> growing = shown();
    ASSERT_TRUE(growing) << "it never showed";
    // How wide it stands in each frame from the first that shows it, as the frame draws it.
    std::vector<int> widths;
    for (int frame = 0; frame < kFramesSeen; ++frame) {
      widths.push_back(RoundToInt(ScreenSpace::RectOf(growing).Width()));
      game.Step();
    }
    EXPECT_TRUE(std::ranges::adjacent_find(widths, std::greater_equal{}) == widths.end())
        << "it grows in as " << testing::PrintToString(widths);
  }
}

}  // namespace
