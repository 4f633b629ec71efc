// In the variant whose window before a level carries the spa's upgrades, the screen that Play brings is filled in,
// hidden, while the lobby rests, its cards drawn and what its first frame would lay out and rasterise made ahead. The
// player sees none of it: the screen opens as one set up cold, the fill leaves nothing that she or her save could
// tell, and the screen opened for the upgrades alone shows what the last level that it opened for left on it.
#include "ui/lobby/window_templates_ahead.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <functional>

#include "commerce/currency/currency_operation_context.h"
#include "commerce/currency/player_currency_service.h"
#include "data/config/game_config.h"
#include "data/save/user_data.h"
#include "drive/start_at.h"
#include "engine/audio/audio_source.h"
#include "engine/core/json.h"
#include "engine/graphics/screen.h"
#include "engine/graphics/sprite.h"
#include "engine/host/screenshot.h"
#include "engine/ui/glyph_cache.h"
#include "engine/ui/image.h"
#include "engine/ui/screen_space.h"
#include "engine/ui/text.h"
#include "engine/ui/text_shaper.h"
#include "events/dollar_dash/dollar_dash_manager.h"
#include "framework/audio/audio_player.h"
#include "framework/copy/copy_manager.h"
#include "framework/zoq.h"
#include "meta/saga/saga_map_service.h"
#include "meta/saga/saga_map_window.h"
#include "meta/upgrades/opened_from.h"
#include "meta/upgrades/upgrade_service.h"
#include "simulation/level/level_data_service.h"
#include "simulation/tutorials/tutorial_agent_registry.h"
#include "simulation/tutorials/tutorial_service.h"
#include "support/level_window_ahead.h"
#include "support/parts_shown.h"
#include "ui/animation/currency_tweens.h"
#include "ui/hub/ui_root.h"
#include "ui/lobby/lobby_ui.h"
#include "ui/prelevel/pre_level_upgrade_popup.h"
#include "ui/prelevel/pre_level_window_adapter.h"

namespace {

// The upgrades open before level 8; level 12's runs beside the cash race, which comes from level 11 on.
constexpr int kRegularLevel = 13, kHardLevel = 15, kRaceLevel = 12, kBeforeTheRace = 9;

class UpgradeScreenAheadTest : public LevelWindowAheadTest {
 protected:
  // The lobby comes to rest on that level, where its rests fill the screen in as they may.
  void RestAt(int level) {
    StartAt(game, level);
    G::gameConfig->abTestConfig.preLevelUpgradeFlag = true;
    Play("until playButton\nwait 3");
  }
  // The lobby waits as long under its settings, where it does not rest and nothing is filled ahead.
  void WaitWithoutRestAt(int level) {
    StartAt(game, level);
    G::gameConfig->abTestConfig.preLevelUpgradeFlag = true;
    Play("until playButton\ntap settingsButton\nuntil Settings\nwait 3");
  }
  // What the lobby's rest would do, all at once: the screen copied, filled in, its cards drawn in their frames, and
  // what it draws made ahead piece by piece.
  int FillAheadNow() {
    constexpr int kMostPieces = 400, kMostFrames = 120;
    UntilTheCountersRest();
    G::uiRoot->PreLevelAdapterUI.CloneAhead();
    int pieces = 0;
    for (int frame = 0; frame < kMostFrames; ++frame) {
      while (pieces < kMostPieces && WindowTemplatesAhead::FillWindowsAhead()) ++pieces;
      if (!UpgradeScreen() || !UpgradeScreen()->FillingAhead()) break;
      game.Step();
    }
    while (pieces < kMostPieces && WindowTemplatesAhead::FillWindowsAhead()) ++pieces;
    return pieces;
  }
  // Coins and gems given count up on the counters first, and nothing is filled ahead meanwhile.
  void UntilTheCountersRest() {
    constexpr int kMostFrames = 60 * 5;
    const auto counting = [] {
      return G::currencyTweens->GetOrCreateDisplayValue(CurrencyType::Coins).AnimatedNow.Value() ||
             G::currencyTweens->GetOrCreateDisplayValue(CurrencyType::Gems).AnimatedNow.Value();
    };
    for (int frame = 0; counting() && frame < kMostFrames; ++frame) game.Step();
    ASSERT_FALSE(counting());
  }
  static Ref<PreLevelUpgradePopup> UpgradeScreen() { return Window() ? Window()->preLevelUpgradePopup : nullptr; }
  // The title that the hidden screen holds.
  static std::string TitleAhead() {
    const Ref<SceneObject> title = UpgradeScreen() ? UpgradeScreen()->Owner()->FindDescendant("titleText") : nullptr;
    return title ? title->GetComponent<Text>()->GetText() : "";
  }
  void OpenForPlaysLevel() {
    Detach(G::uiRoot->OpenPreLevelPopup({PlaysLevel(), Boost::None}, true, false, {}, {}));
    Play("until UpgradeScreen/playButton\nwait 1.5");
  }
  void OpenForTheUpgradesAlone() {
    Detach(G::uiRoot->OpenUpgradePopup(OpenedFrom::Lobby, G::sagaMapService->levelInfoData.Location));
    Play("until UpgradeScreen/BuyUpgradeButton\nwait 1.5");
  }
  void Close() { Play("tap UpgradeScreen/closeButton\nuntil-gone UpgradeScreen\nwait 0.5"); }
};

// What the player or her save could tell of the screen's opening, beside what it shows.
struct Told {
  ToldOfTheOpening opening;
  int reminderIgnored = 0;
  // The sounds that play, as the reminder's as it shows.
  std::vector<std::string> heard;

  static Told Now(LevelInfoData level) {
    const Ref<PreLevelWindowAdapter> window = G::uiRoot->PreLevelAdapterUI.IfLoaded();
    return {.opening = ToldOfTheOpening::Now(
                level, window ? window->preLevelUpgradePopup->SelectedBoosters() : std::vector<Boost>{}),
            .reminderIgnored = G::userData->Stats.UpgradeReminderIgnored,
            .heard = Heard()};
  }
  static std::vector<std::string> Heard() {
    std::vector<std::string> heard;
    for (const auto& source : G::audioPlayer->Owner()->GetComponentsInChildren<AudioSource>(true)) {
      if (source->group == MixerGroup::SoundEffects && source->clip) heard.push_back(source->clip->name);
    }
    return heard;
  }
};

void ExpectSame(const Told& ahead, const Told& cold) {
  ExpectSame(ahead.opening, cold.opening);
  EXPECT_EQ(ahead.reminderIgnored, cold.reminderIgnored) << "the reminders to upgrade passed by";
  EXPECT_EQ(ahead.heard, cold.heard) << "the sounds that play";
}

void Give(CurrencyType type, int64_t count) {
  G::playerCurrencyService->TryDeposit(PlayerCurrency(type, count), CurrencyOperationContext::Iap("test"));
}

// After a loss, with upgrades within her coins, the screen reminds her to upgrade.
void AsAfterALoss() {
  Give(CurrencyType::Coins, 5000);
  G::upgradeService->forceAdvertiseUpgradeOnLevel = G::lobbyUI->LevelWhoseWindowComesNext().value_or(LevelInfoData{});
}

// The screen as Play finds it: filled ahead for the level that Play brings, still drawing its cards for it, or copied
// anew and never filled, as it was before anything was filled ahead.
enum class Found { FilledForItsLevel, StillDrawingItsCards, NeverFilled };

TEST_F(UpgradeScreenAheadTest, AScreenFilledAheadOpensAsOneSetUpColdAndTellsTheSame) {
  const int hintLevel = FirstLevelThatRecommendsABooster(kRegularLevel);
  const WindowState rows[] = {
      {"no upgrade within her coins", kRegularLevel},
      {"upgrades within her coins", kRegularLevel, [] { Give(CurrencyType::Coins, 5000); }, "BuyUpgradeButton"},
      {"a hard level", kHardLevel, {}, "hardLevelRibbon"},
      {"the booster hint due", hintLevel, AsTheBoosterHintIsDue, "BoosterHint"},
      {"the reminder to upgrade after a loss", kRegularLevel, AsAfterALoss},
      {"the cash race's badge", kRaceLevel, {}, "dollarDashBadge"},
      {"a booster's lesson under way", kRegularLevel,
       [] { G::tutorialService->ActiveTutorial = "booster_quick_shoes"; }, "tutorialDialogueText"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.state);
    const auto opened = [&](Found found) {
      RestAt(row.level);
      if (row.make) row.make();
      const LevelInfoData level = PlaysLevel();
      if (found == Found::FilledForItsLevel) {
        FillAheadNow();
        EXPECT_EQ(TitleAhead(), G::levelDataService->GetLevelTitle(level)) << "nothing was filled ahead";
      } else {
        if (Window()) Destroy(Window()->Owner());
        game.Step();
        EXPECT_FALSE(Window()) << "the copy filled ahead is still there";
      }
      if (found == Found::StillDrawingItsCards) {
        UntilTheCountersRest();
        G::uiRoot->PreLevelAdapterUI.CloneAhead();
        EXPECT_TRUE(WindowTemplatesAhead::FillWindowsAhead());
        EXPECT_TRUE(UpgradeScreen()->FillingAhead()) << "the cards were drawn at once";
      }
      OpenForPlaysLevel();
      if (row.sees) EXPECT_TRUE(Sees(row.sees)) << "the screen shows no " << row.sees;
      auto told = Told::Now(level);
      auto shown = PartsAndColoursShown(Window()->Owner());
      // Her way on from the screen: the revenue tab, and the screen opened again.
      Play("tap itemTabButton\nwait 1.5");
      Close();
      OpenForPlaysLevel();
      const auto again = PartsAndColoursShown(Window()->Owner());
      shown.insert(shown.end(), again.begin(), again.end());
      G::tutorialService->ActiveTutorial.clear();
      return std::pair(shown, told);
    };
    ExpectOpensAsFoundOtherwise(
        Found::FilledForItsLevel,
        {{Found::StillDrawingItsCards, "still drawing its cards"}, {Found::NeverFilled, "never filled"}}, opened);
  }
}

// The race's badge on the screen keeps the points that its first set-up showed, to count on from, and that set-up is
// the opening's: a fill ahead dresses the badge as the opening will and leaves what it keeps to it. Cash counted
// before the screen's first opening shows on it, and cash counted after it, as a level won counts it, does not,
// filled ahead or not.
TEST_F(UpgradeScreenAheadTest, TheRacesBadgeShowsThePointsOfItsFirstOpeningWhetherFilledAheadOrNot) {
  constexpr int kCash = 120;
  const auto countCash = [](bool withALevelWon) {
    G::userData->dollarDashData.currentEventPoint += kCash;
    if (withALevelWon) G::sagaMapService->CompleteLevel(G::sagaMapService->GetMaxCompletedLevel());
  };
  const auto pointsShown = [] {
    const Ref<SceneObject> badge = UpgradeScreen()->Owner()->FindDescendant("dollarDashBadge");
    const Ref<SceneObject> progress = badge ? badge->FindDescendant("progress") : nullptr;
    return progress ? progress->GetComponent<Text>()->GetText() : "no badge";
  };
  const struct {
    const char* state;
    bool openedBefore;
  } rows[] = {{"cash counted before its first opening", false}, {"cash counted after its first opening", true}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.state);
    std::string before, after;
    const auto opened = [&](bool ahead) {
      RestAt(kRaceLevel);
      if (row.openedBefore) {
        OpenForPlaysLevel();
        Play("tap UpgradeScreen/closeButton\nuntil-gone UpgradeScreen");
      } else if (!ahead) {
        if (Window()) Destroy(Window()->Owner());
        game.Step();
      }
      before = G::DollarDashManager->GetProgressText();
      countCash(row.openedBefore);
      after = G::DollarDashManager->GetProgressText();
      // Cold, the screen opens before the lobby has rested again.
      if (ahead) FillAheadNow();
      OpenForPlaysLevel();
      return pointsShown();
    };
    const std::string ahead = opened(true);
    EXPECT_EQ(ahead, opened(false));
    EXPECT_EQ(ahead, row.openedBefore ? before : after);
    EXPECT_NE(before, after);
  }
}

// The fill is redone for what holds when the lobby rests again: after an upgrade bought, coins given, the level won,
// another language or another screen. Play's opening then shows what the screen shows where nothing was filled ahead,
// and finds the texts that it sets laid out.
TEST_F(UpgradeScreenAheadTest, AFillForWhatNoLongerHoldsIsRedoneAndItsOpeningShowsWhatHoldsNow) {
  const struct {
    const char* change;
    std::function<void()> make;
  } rows[] = {
      {"an upgrade bought",
       [this] {
         OpenForTheUpgradesAlone();
         Play("tap UpgradeScreen/BuyUpgradeButton\nwait 1.5");
         Close();
       }},
      {"coins given", [] { Give(CurrencyType::Coins, 400); }},
      {"the level won", [] { G::sagaMapService->CompleteLevel(G::sagaMapService->GetMaxCompletedLevel()); }},
      {"French chosen", [] { Zoq::Copy()->ChangeLanguage(LangSupport::FR); }},
      {"the screen resized", [] { Screen::Resize(2436, 1125); }},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.change);
    const auto opened = [&](bool ahead) {
      if (ahead) {
        RestAt(kBeforeTheRace);
        Give(CurrencyType::Coins, 1000);
        FillAheadNow();
      } else {
        WaitWithoutRestAt(kBeforeTheRace);
        Give(CurrencyType::Coins, 1000);
      }
      row.make();
      // The lobby's own rests fill the screen in again, as its counters count up to what was given.
      Play("wait 3");
      if (!ahead) Play("tap Settings/closeButton\nuntil-gone Settings");
      if (ahead) EXPECT_EQ(TitleAhead(), G::levelDataService->GetLevelTitle(PlaysLevel())) << "the fill was not redone";
      const int64_t layouts = TextLayoutsBuilt();
      Detach(G::uiRoot->OpenPreLevelPopup({PlaysLevel(), Boost::None}, true, false, {}, {}));
      game.Step();
      if (ahead) EXPECT_EQ(TextLayoutsBuilt() - layouts, 0) << "the opening laid out texts of its own";
      Play("until UpgradeScreen/playButton\nwait 1.5");
      return PartsAndColoursShown(Window()->Owner());
    };
    const auto ahead = opened(true);
    EXPECT_THAT(ahead, testing::ContainerEq(opened(false)));
  }
}

// Filled ahead, the screen counts no hint as shown, tells no lesson, marks no lesson's target, reminds of nothing,
// works out no target for a level not yet opened and saves nothing: the save's record is as it was to the letter.
TEST_F(UpgradeScreenAheadTest, TheFillLeavesNothingThatThePlayerOrHerSaveCouldTell) {
  const int hintLevel = FirstLevelThatRecommendsABooster(kRegularLevel);
  const WindowState rows[] = {{"the booster hint due", hintLevel, AsTheBoosterHintIsDue},
                              {"the reminder to upgrade due", kRegularLevel, AsAfterALoss},
                              {"upgrades within her coins", kRegularLevel, [] { Give(CurrencyType::Coins, 5000); }}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.state);
    // What the state tells is read before any fill, as the lobby's own rest would have left a trace of one.
    WaitWithoutRestAt(row.level);
    row.make();
    // Coins given count up on the lobby's counters, with a sound, before anything is filled ahead.
    UntilTheCountersRest();
    Play("wait 1");
    const LevelInfoData level = PlaysLevel();
    const std::string title = G::levelDataService->GetLevelTitle(level);
    G::sagaMapService->ResetDynamicTargetAmount(level);
    const std::string saved = ToJson(*G::userData);
    const Told before = Told::Now(level);
    ASSERT_GT(FillAheadNow(), 0);
    ASSERT_EQ(TitleAhead(), title) << "nothing was filled ahead";
    Play("wait 0.3");  // what a fill would start runs on in the frames after it
    ExpectSame(Told::Now(level), before);
    EXPECT_EQ(ToJson(*G::userData), saved);
    EXPECT_FALSE(G::uiRoot->PreLevelAdapterUI.IsOpen());
    EXPECT_FALSE(Sees("UpgradeScreen"));
  }
}

// Opened for the upgrades alone, the screen shows the last level's leftovers that it keeps, the close button's colour
// of a hard level and the note of a booster's lesson, and the reminder of that level, whatever a fill ahead for the
// next level put on it meanwhile.
TEST_F(UpgradeScreenAheadTest, OpenedForTheUpgradesAloneItShowsWhatTheLastLevelLeftAsThoughNothingWasFilledAhead) {
  const auto opened = [&](bool ahead) {
    RestAt(kHardLevel);
    G::tutorialService->ActiveTutorial = "booster_quick_shoes";
    OpenForPlaysLevel();
    Close();
    G::tutorialService->ActiveTutorial.clear();
    G::sagaMapService->CompleteLevel(G::sagaMapService->GetMaxCompletedLevel());
    if (ahead) {
      FillAheadNow();
      EXPECT_EQ(TitleAhead(), G::levelDataService->GetLevelTitle(PlaysLevel())) << "nothing was filled ahead";
    } else {
      Play("tap settingsButton\nuntil Settings\nwait 1\ntap Settings/closeButton\nuntil-gone Settings");
    }
    OpenForTheUpgradesAlone();
    return PartsAndColoursShown(Window()->Owner());
  };
  const auto ahead = opened(true);
  EXPECT_THAT(ahead, testing::ContainerEq(opened(false)));
}

// The screen grows in from the frame that first shows it. Filled ahead, it opens inside the frame of the tap, and that
// frame drew it opaque over the darkened lobby and larger than where its growing in begins, before it shrank back and
// grew in from the next frame: from its first frame it is to grow, frame by frame, from no larger than a screen set
// up cold first stands.
TEST_F(UpgradeScreenAheadTest, TheFrameThatFirstShowsTheScreenShowsItAsItBeginsToGrowIn) {
  // How wide the screen's card stands in each frame from the first that shows it, as the frame draws it.
  const auto grownIn = [&](Found found) {
    constexpr int kMostFrames = 60, kFramesSeen = 4;
    RestAt(kRegularLevel);
    if (found == Found::FilledForItsLevel) {
      FillAheadNow();
    } else {
      if (Window()) Destroy(Window()->Owner());
      game.Step();
    }
    Play("tap playButton");
    for (int frame = 0; frame < kMostFrames && !G::uiRoot->PreLevelAdapterUI.IsOpen(); ++frame) game.Step();
    EXPECT_TRUE(G::uiRoot->PreLevelAdapterUI.IsOpen()) << "the screen never showed";
    std::vector<int> widths;
    const Ref<SceneObject> card = UpgradeScreen() ? UpgradeScreen()->Owner()->FindDescendant("Card") : nullptr;
    for (int frame = 0; card && frame < kFramesSeen; ++frame) {
      widths.push_back(RoundToInt(ScreenSpace::RectOf(card).Width()));
      game.Step();
    }
    Play("wait 1.5");
    return widths;
  };
  const std::vector<int> cold = grownIn(Found::NeverFilled), ahead = grownIn(Found::FilledForItsLevel);
  ASSERT_FALSE(cold.empty() || ahead.empty());
  EXPECT_TRUE(std::ranges::is_sorted(cold)) << testing::PrintToString(cold);
  EXPECT_TRUE(std::ranges::is_sorted(ahead)) << "filled ahead it grows in as " << testing::PrintToString(ahead)
                                             << ", set up cold as " << testing::PrintToString(cold);
  EXPECT_LE(ahead.front(), cold.front()) << "its first frame stands larger than a cold screen's first";
}

// A player's game rests in the lobby and she taps Play: the screen's first frame lays out none of its texts and
// rasterises none of its glyphs or pictures, on the largest screen, in Japanese. So too beside the cash race, from
// level 11 on, whose badge comes in with the screen: its points and time left were rasterised in that frame, where
// the rest of the screen's glyphs were all made ahead, and a player meets the race at most of her levels.
TEST_F(UpgradeScreenAheadTest, PlaysFrameAfterARestLaysOutAndRasterisesNothingOfTheScreen) {
  // The race's row first: the glyphs that one row rasterises are there for the next.
  const WindowState rows[] = {{"beside the cash race", kRaceLevel}, {"before the cash race", kBeforeTheRace}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.state);
    int frames = 0;
    bool counting = false;
    const Connection drawing = game.afterFrame.Add([&] {
      if (!counting && ++frames % 8 == 0)
        DrawOffscreen();  // what the lobby showed is drawn, as a player's game draws it
    });
    // The lobby waits under its settings, so that the screen is filled in all at once, in Japanese on the largest
    // screen, once they close.
    WaitWithoutRestAt(row.level);
    Zoq::Copy()->ChangeLanguage(LangSupport::JA);
    Screen::Resize(2436, 1125);
    Play("wait 2\ntap Settings/closeButton\nuntil-gone Settings");
    ASSERT_GT(FillAheadNow(), 0);
    DrawOffscreen();
    counting = true;
    // The map behind is not the screen's: as the screen opens over it, two of its pins lay out and rasterise their
    // numbers, so it is left out of the count.
    G::sagaMapWindow->Owner()->SetActive(false);
    const int64_t layouts = TextLayoutsBuilt(), glyphs = GlyphsRasterised(), pictures = Sprite::PicturesRasterised();
    Detach(G::uiRoot->OpenPreLevelPopup({PlaysLevel(), Boost::None}, true, false, {}, {}));
    // It shows from the start of the frame after the tap, as a cold one shows from the frame's start that follows its
    // cards' drawing.
    for (int frame = 0; frame < 2 && !G::uiRoot->PreLevelAdapterUI.IsOpen(); ++frame) {
      game.Step();
      DrawOffscreen();
    }
    ASSERT_TRUE(G::uiRoot->PreLevelAdapterUI.IsOpen()) << "the screen did not open in the frames after Play's";
    EXPECT_EQ(Sees("dollarDashBadge"), row.level == kRaceLevel) << "the race's badge";
    EXPECT_EQ(TextLayoutsBuilt() - layouts, 0);
    EXPECT_EQ(GlyphsRasterised() - glyphs, 0);
    EXPECT_EQ(Sprite::PicturesRasterised() - pictures, 0);
    drawing.Disconnect();
  }
}

// The lobby still rests at the end of the frame of a tap that opens the screen for the upgrades alone, while the
// opening waits for the next frame's start to show. What changed since the last fill, coins that have just counted up
// or a booster's lesson begun, is then filled in ahead for Play's level: that fill must give way to the opening, as
// every other fill does, and leave on the screen nothing of the level, neither her note nor the level's colours.
TEST_F(UpgradeScreenAheadTest, AFillBegunInTheFrameOfATapForTheUpgradesAloneGivesWayToItsOpening) {
  const struct {
    const char* change;
    std::function<void()> make;
  } rows[] = {
      {"coins given, counted up", [this] { Give(CurrencyType::Coins, 400), UntilTheCountersRest(); }},
      {"a booster's lesson begun", [] { G::tutorialService->ActiveTutorial = "booster_quick_shoes"; }},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.change);
    const auto opened = [&](bool restsInTheTapsFrame) {
      RestAt(kRegularLevel);
      FillAheadNow();
      row.make();
      Detach(G::uiRoot->OpenUpgradePopup(OpenedFrom::Lobby, G::sagaMapService->levelInfoData.Location));
      if (restsInTheTapsFrame) WindowTemplatesAhead::FillWindowsAhead();
      Play("until UpgradeScreen/BuyUpgradeButton\nwait 1.5");
      EXPECT_FALSE(UpgradeScreen()->FillingAhead()) << "a fill ahead goes on under the open screen";
      auto shown = PartsAndColoursShown(Window()->Owner());
      G::tutorialService->ActiveTutorial.clear();
      return shown;
    };
    const auto cold = opened(false);
    EXPECT_THAT(opened(true), testing::ContainerEq(cold));
  }
}

}  // namespace
