// While the lobby rests, the window that Play brings is filled in, hidden, for the level that Play brings, and what its
// first frame would lay out and rasterise is made ahead. The player sees none of it: the window opens as one filled in
// at its opening, and the fill leaves nothing that she or her save could tell.
#include "ui/lobby/window_templates_ahead.h"

#include <gmock/gmock.h>

#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "app/signals/f.h"
#include "commerce/currency/currency_operation_context.h"
#include "commerce/currency/player_currency_service.h"
#include "data/config/game_config.h"
#include "data/db/db_service.h"
#include "data/save/user_data.h"
#include "drive/lessons_told.h"
#include "drive/start_at.h"
#include "engine/core/json.h"
#include "engine/graphics/device.h"
#include "engine/graphics/screen.h"
#include "engine/graphics/sprite.h"
#include "engine/host/screenshot.h"
#include "engine/ui/glyph_cache.h"
#include "engine/ui/image.h"
#include "engine/ui/screen_space.h"
#include "engine/ui/text.h"
#include "engine/ui/text_shaper.h"
#include "events/dollar_dash/dollar_dash_manager.h"
#include "framework/copy/copy_manager.h"
#include "framework/zoq.h"
#include "meta/collection_book/collection_book_hud.h"
#include "meta/collection_book/collection_book_manager.h"
#include "meta/saga/saga_map_service.h"
#include "meta/saga/saga_map_window.h"
#include "meta/upgrades/upgrade_service.h"
#include "simulation/customers/customer_status_manager.h"
#include "simulation/level/level_data_service.h"
#include "simulation/level_events/dialog_ui_factory.h"
#include "simulation/tutorials/tutorial_actions.h"
#include "simulation/tutorials/tutorial_agent_registry.h"
#include "simulation/tutorials/tutorial_service.h"
#include "support/level_window_ahead.h"
#include "support/parts_shown.h"
#include "support/road_looks.h"
#include "ui/hub/ui_root.h"
#include "ui/lobby/lobby_queue.h"
#include "ui/lobby/lobby_ui.h"
#include "ui/prelevel/pre_level_window_adapter.h"
#include "ui/prelevel/prelevel_window.h"

namespace {

constexpr int kRegularLevel = 13, kHardLevel = 15, kSuperHardLevel = 30, kManagersLevel = 40;
// The cash race runs from level 11 on, a couple of seconds after the lobby shows.
constexpr int kRaceLevel = 12, kBeforeTheRace = 10;

struct BeforeTheInvitation;

class PrelevelWindowAheadTest : public LevelWindowAheadTest {
 protected:
  // What the lobby's rest would do, all at once: the window copied, then filled in and made ahead piece by piece.
  static int FillAheadNow() {
    constexpr int kMostPieces = 400;
    G::uiRoot->PreLevelAdapterUI.CloneAhead();
    int pieces = 0;
    while (pieces < kMostPieces && WindowTemplatesAhead::FillWindowsAhead()) ++pieces;
    return pieces;
  }
  // The title that the hidden window holds.
  static std::string TitleAhead() {
    const Ref<SceneObject> title = Window() ? Window()->Owner()->FindDescendant("titleText") : nullptr;
    return title ? title->GetComponent<Text>()->GetText() : "";
  }
  // The reminder to tap Play shows once the lobby has stood idle long enough, where the remote settings let it come
  // before the levels where it no longer does. The lobby stands idle with its settings closed, and rests meanwhile.
  void AsTheReminderToTapPlayShows() {
    G::gameConfig->generalConfig.preLevelPopupLevelLimit = 1;
    Play("tap Settings/closeButton\nuntil-gone Settings");
    G::lobbyUI->CheckTapToPlayReminder();
    for (int frame = 0; !G::lobbyUI->IsPlayButtonReminderShown() && frame < 60 * 30; ++frame) game.Step();
    ASSERT_TRUE(G::lobbyUI->IsPlayButtonReminderShown());
    Play("tap settingsButton\nuntil Settings");
  }

  // The spa rating is open and her streak has just reached a milestone: the window's medal plays it once, as it opens.
  static void AsTheRatingsMilestoneIsJustReached() {
    OpenTheSpaRating();
    G::customerStatusManager->justReachedWinStreakMilestone = true;
    G::customerStatusManager->hasShownMedalAnimationInPreLevelWindow = false;
  }

  struct Counted {
    int64_t layouts = 0, glyphs = 0;
  };

  // The lobby has rested on the largest screen, in Japanese, with what it showed drawn as a player's game draws it.
  void RestInJapaneseOnTheLargestScreen(int level, const std::function<void()>& make) {
    int frames = 0;
    const Connection drawing = game.afterFrame.Add([&] {
      if (++frames % 8 == 0) DrawOffscreen();
    });
    StartAt(game, level);
    Play("until playButton\nwait 3");
    make();
    Zoq::Copy()->ChangeLanguage(LangSupport::JA);
    Screen::Resize(2436, 1125);
    Play("wait 2");
    DrawOffscreen();
    drawing.Disconnect();
  }

  // What the window's opening under the invitation's line made, from its first frame until it has grown in, and what
  // it shows once at rest: filled ahead as the lobby stood, or copied anew as it opens.
  struct UnderTheInvitation {
    Counted first;
    int64_t pictures = 0;
    int details = 0;
    std::vector<std::string> shown;
  };
  UnderTheInvitation OpenedUnderTheInvitationsLine(const BeforeTheInvitation& row, bool upgradeScreen,
                                                   bool filledAhead);
  // On the classic window, the upgrade screen or both.
  void ExpectMadeAheadUnderTheInvitationsLine(std::span<const BeforeTheInvitation> rows,
                                              std::initializer_list<bool> upgradeScreens = {false, true});

  // What the window's first frame lays out and rasterises, opened as Play opens it once the map has come to the level.
  // The map behind is not the window's: as the window opens over it, two of its pins lay out and rasterise their
  // numbers, so it is left out of the count.
  Counted FirstFrameOfTheWindow() {
    G::sagaMapWindow->Owner()->SetActive(false);
    const int64_t layouts = TextLayoutsBuilt(), glyphs = GlyphsRasterised();
    Detach(G::uiRoot->OpenPreLevelPopup({PlaysLevel(), Boost::None}, true, false, {}, {}));
    game.Step();
    DrawOffscreen();
    EXPECT_TRUE(G::uiRoot->PreLevelAdapterUI.IsOpen());
    return {TextLayoutsBuilt() - layouts, GlyphsRasterised() - glyphs};
  }
};

// What the player or her save could tell of the window's opening, beside what it shows.
struct Told {
  ToldOfTheOpening opening;
  bool tapToPlayReminder = false;
  bool medalShownItsMilestone = false;

  static Told Now(LevelInfoData level) {
    const Ref<PreLevelWindowAdapter> window = G::uiRoot->PreLevelAdapterUI.IfLoaded();
    return {.opening = ToldOfTheOpening::Now(
                level, window ? window->preLevelWindow->SelectedBoosters() : std::vector<Boost>{}),
            .tapToPlayReminder = G::lobbyUI->IsPlayButtonReminderShown(),
            .medalShownItsMilestone = G::customerStatusManager->hasShownMedalAnimationInPreLevelWindow};
  }
};

void ExpectSame(const Told& ahead, const Told& cold) {
  ExpectSame(ahead.opening, cold.opening);
  EXPECT_EQ(ahead.tapToPlayReminder, cold.tapToPlayReminder) << "the reminder to tap Play";
  EXPECT_EQ(ahead.medalShownItsMilestone, cold.medalShownItsMilestone) << "the medal's milestone shown";
}

// After a loss with an upgrade within her coins, the window reminds her to upgrade and tells the lesson of it.
void AsAfterALoss() {
  UserData& user = *G::userData;
  user.Tutorial.ResetTutorial(TutorialType::UpgradeReminder);
  user.justFailedLevel = true;
  user.lastFailedLevelLocation = G::sagaMapService->levelInfoData.Location;
  for (int given = 0; !G::tutorialService->CanShowUpgradeReminder() && given < 1'000'000; given += 50)
    G::playerCurrencyService->TryDeposit(PlayerCurrency::Coins(50), CurrencyOperationContext::Iap("test"));
  ASSERT_TRUE(G::tutorialService->CanShowUpgradeReminder());
  G::upgradeService->forceAdvertiseUpgradeOnLevel = G::lobbyUI->LevelWhoseWindowComesNext().value_or(LevelInfoData{});
}

// The window as Play finds it: filled ahead for the level that Play brings, filled for another, or copied anew and
// never filled, as it was before anything was filled ahead.
enum class Found { FilledForItsLevel, FilledForAnother, NeverFilled };

TEST_F(PrelevelWindowAheadTest, AWindowFilledAheadForItsLevelOpensAsOneNeverFilledOrFilledForAnotherAndTellsTheSame) {
  const int hintLevel = FirstLevelThatRecommendsABooster(kRegularLevel);
  const struct {
    const char* state;
    int level;
    std::function<void()> make = [] {};
    // What the state shows on the window, so that a row shows what it is for.
    const char* sees = nullptr;
    bool retry = false;
  } rows[] = {
      {"a regular level", kRegularLevel},
      {"a hard level", kHardLevel, {}, "hardLevelRibbon"},
      {"a super hard level", kSuperHardLevel, {}, "glowObject"},
      {"the booster hint due", hintLevel, AsTheBoosterHintIsDue, "BoosterHint"},
      {"the reminder to upgrade after a loss", kRegularLevel, AsAfterALoss, "UpgradeHint"},
      {"the cash race's panel", kRaceLevel, [] {}, "dollarDashLO"},
      {"the manager on offer", kManagersLevel, {}, "managerRoot"},
      {"a retry", kRegularLevel, {}, nullptr, true},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.state);
    const auto opened = [&](Found found) {
      StartAt(game, row.level);
      Play("until playButton\nwait 3");
      if (row.make) row.make();
      const LevelInfoData level = PlaysLevel();
      // The lobby's rest has filled the window in already; filled for the level after, or let go and copied anew
      // as it opens, it must show this one all the same.
      FillAheadNow();
      EXPECT_EQ(TitleAhead(), G::levelDataService->GetLevelTitle(level)) << "nothing was filled ahead";
      const LevelInfoData next =
          G::sagaMapService->ConvertToLevelInfoData(G::sagaMapService->ConvertToLevelIndex(level) + 1);
      if (found == Found::FilledForAnother) EXPECT_TRUE(Window()->FillAhead({next, Boost::None}));
      if (found == Found::NeverFilled) {
        Destroy(Window()->Owner());
        game.Step();
        EXPECT_FALSE(Window()) << "the copy filled ahead is still there";
      }
      Detach(G::uiRoot->OpenPreLevelPopup({level, Boost::None}, true, row.retry, {}, {}));
      Play("until Classic/playButton\nwait 1");
      if (row.sees) EXPECT_TRUE(Sees(row.sees)) << "the window shows no " << row.sees;
      return std::pair(PartsShown(Window()->Owner()), Told::Now(level));
    };
    ExpectOpensAsFoundOtherwise(
        Found::FilledForItsLevel,
        {{Found::FilledForAnother, "filled for another level"}, {Found::NeverFilled, "never filled"}}, opened);
  }
}

// The fill is redone for what holds when the lobby rests again: for the next level once this one is won, in the
// language chosen since, with the boosters bought since, without the note of a booster's lesson ended since. Play's
// opening then shows what the window shows where nothing was filled ahead, and finds the texts that it sets laid out.
TEST_F(PrelevelWindowAheadTest, AFillForWhatNoLongerHoldsIsRedoneAndItsOpeningShowsWhatHoldsNow) {
  const struct {
    const char* change;
    std::function<void()> make;
    // The lesson under way as the window is filled ahead, in the moment of rest before her line holds the lobby.
    const char* lessonAtTheFill = "";
  } rows[] = {
      {"the level won", [] { G::sagaMapService->CompleteLevel(G::sagaMapService->GetMaxCompletedLevel()); }},
      {"French chosen", [] { Zoq::Copy()->ChangeLanguage(LangSupport::FR); }},
      {"boosters bought",
       [] {
         G::playerCurrencyService->TryDeposit(PlayerCurrency::BoostAssistantSpeed(3),
                                              CurrencyOperationContext::Iap("test"));
       }},
      // A booster's lesson leaves its note on the window, where another lesson leaves none.
      {"a booster's lesson begun", [] { G::tutorialService->ActiveTutorial = "booster_quick_shoes"; }},
      {"a booster's lesson ended", [] { G::tutorialService->ActiveTutorial.clear(); }, "booster_quick_shoes"},
      {"the map's lesson ended", [] { G::tutorialService->ActiveTutorial.clear(); }, "map_chest"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.change);
    // Where nothing is filled ahead, the lobby waits as long under its settings, where it does not rest, and the
    // window opens as soon as they close. Before the cash race, which the settings would hold back.
    const auto opened = [&](bool ahead) {
      StartAt(game, kBeforeTheRace);
      Play("until playButton");
      if (!ahead) Play("tap settingsButton\nuntil Settings");
      Play("wait 3");
      if (ahead) EXPECT_EQ(TitleAhead(), G::levelDataService->GetLevelTitle(PlaysLevel())) << "nothing was filled";
      G::tutorialService->ActiveTutorial = row.lessonAtTheFill;
      if (ahead && *row.lessonAtTheFill) FillAheadNow();
      row.make();
      Play("wait 2");
      if (!ahead) Play("tap Settings/closeButton\nuntil-gone Settings");
      if (!ahead) EXPECT_FALSE(Window()) << "the window was copied while the lobby waited under its settings";
      if (ahead) EXPECT_EQ(TitleAhead(), G::levelDataService->GetLevelTitle(PlaysLevel())) << "the fill was not redone";
      const int64_t layouts = TextLayoutsBuilt();
      Detach(G::uiRoot->OpenPreLevelPopup({PlaysLevel(), Boost::None}, true, false, {}, {}));
      game.Step();
      if (ahead) EXPECT_EQ(TextLayoutsBuilt() - layouts, 0) << "the opening laid out texts of its own";
      Play("until Classic/playButton\nwait 1");
      return PartsShown(Window()->Owner());
    };
    EXPECT_THAT(opened(true), testing::ContainerEq(opened(false)));
    G::tutorialService->ActiveTutorial.clear();
  }
}

// Filled ahead, the window counts no hint as shown, offers none, tells no lesson, marks no lesson's target, works out
// no target for a level not yet opened, though it shows the one that its opening will work out, leaves the reminder to
// tap Play as it was and saves nothing: the save's record is as it was to the letter.
TEST_F(PrelevelWindowAheadTest, TheFillLeavesNothingThatThePlayerOrHerSaveCouldTell) {
  const int hintLevel = FirstLevelThatRecommendsABooster(kRegularLevel);
  const WindowState rows[] = {
      {"the booster hint due", hintLevel, AsTheBoosterHintIsDue},
      {"the reminder to upgrade due", kRegularLevel, AsAfterALoss},
      {"the reminder to tap Play showing", kRegularLevel, [this] { AsTheReminderToTapPlayShows(); }},
      {"the medal's milestone to show", kRegularLevel, AsTheRatingsMilestoneIsJustReached}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.state);
    StartAt(game, row.level);
    // The lobby does not rest under its settings: what the state tells is read before any fill, so that a trace of a
    // fill that stays once made, as the lobby's own rest would have left it, is not in what the fill is held against.
    Play("until playButton\ntap settingsButton\nuntil Settings");
    row.make();
    const LevelInfoData level = PlaysLevel();
    const std::string title = G::levelDataService->GetLevelTitle(level);
    // A level not yet opened, whose target of coins its first opening works out.
    G::sagaMapService->ResetDynamicTargetAmount(level);
    // Something that the window shows changes, so that a window that the lobby's rest filled already is filled again.
    G::playerCurrencyService->TryDeposit(PlayerCurrency::Coins(10), CurrencyOperationContext::Iap("test"));
    const std::string saved = ToJson(*G::userData);
    const Told before = Told::Now(level);
    ASSERT_GT(FillAheadNow(), 0);
    ASSERT_EQ(TitleAhead(), title) << "nothing was filled ahead";
    game.Step();  // what a fill would start runs on from the end of its frame
    ExpectSame(Told::Now(level), before);
    EXPECT_EQ(ToJson(*G::userData), saved);
    EXPECT_FALSE(G::uiRoot->PreLevelAdapterUI.IsOpen());
    EXPECT_FALSE(Sees("PreLevelWindowAdapter"));
  }
}

// A player's game rests in the lobby after she lost the level and taps Play: the window's first frame, which is also
// the first of her reminder's line, lays out none of the window's texts and rasterises none of its glyphs, on the
// largest screen, in Japanese, where it laid out 6 and rasterised 19 to 35, nor, where no event's panel grows in with
// it, any of its pictures, where it rasterised 16. The cash race's panel grows in from nothing as the window opens,
// and its pictures are rasterised in that frame at their least size.
TEST_F(PrelevelWindowAheadTest, PlaysFrameAfterARestLaysOutAndRasterisesNothingOfTheWindow) {
  int frames = 0;
  bool counting = false;
  game.afterFrame.Add([&] {
    if (!counting && ++frames % 8 == 0) DrawOffscreen();  // what the lobby showed is drawn, as a player's game draws it
  });
  const struct {
    const char* state;
    int level;
    bool noPictures;
  } rows[] = {{"with the cash race's panel", kRegularLevel, false}, {"before the cash race", kBeforeTheRace, true}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.state);
    counting = false;
    StartAt(game, row.level);
    Play("until playButton\nwait 3");
    AsAfterALoss();
    Zoq::Copy()->ChangeLanguage(LangSupport::JA);
    Screen::Resize(2436, 1125);
    Play("wait 2");
    DrawOffscreen();
    counting = true;
    // Opened as Play opens it once the map has come to the level. The map behind is not the window's: as the window
    // opens over it, two of its pins lay out and rasterise their numbers, so it is left out of the count.
    G::sagaMapWindow->Owner()->SetActive(false);
    const int64_t layouts = TextLayoutsBuilt(), glyphs = GlyphsRasterised(), pictures = Sprite::PicturesRasterised();
    Detach(G::uiRoot->OpenPreLevelPopup({PlaysLevel(), Boost::None}, true, false, {}, {}));
    game.Step();
    DrawOffscreen();
    ASSERT_TRUE(G::uiRoot->PreLevelAdapterUI.IsOpen());
    EXPECT_TRUE(G::tutorialService->IsRunning()) << "the reminder's lesson did not begin";
    EXPECT_EQ(TextLayoutsBuilt() - layouts, 0);
    EXPECT_EQ(GlyphsRasterised() - glyphs, 0);
    if (row.noPictures) EXPECT_EQ(Sprite::PicturesRasterised() - pictures, 0);
  }
}

// A window dragged to another size passes through the sizes between, a few frames apart, and a player's game draws
// each frame. The level's window is filled in again for the last size as the lobby comes to rest, and her box's
// pictures are made again for it in the same rests: what was made for the window stays made whichever of them comes
// first, and its first frame lays out and rasterises nothing.
TEST_F(PrelevelWindowAheadTest, AfterTheScreenIsDraggedToAnotherSizeTheWindowOpensOnWhatWasMadeForIt) {
  constexpr glm::ivec2 kOnTheWay{1600, 740};
  const struct {
    const char* change;
    glm::ivec2 screen;
  } rows[] = {{"grown", {2436, 1125}}, {"turned", {1024, 768}}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.change);
    int frames = 0;
    Connection drawing = game.afterFrame.Add([&] {
      if (++frames % 8 == 0) DrawOffscreen();
    });
    StartAt(game, kRegularLevel);
    Play("until playButton\nwait 3");
    drawing.Disconnect();
    drawing = game.afterFrame.Add([] { DrawOffscreen(); });
    for (const glm::ivec2& screen : {kOnTheWay, row.screen}) {
      Screen::Resize(screen.x, screen.y);
      Play("wait 0.1");
    }
    Play("wait 3");
    drawing.Disconnect();
    const Counted counted = FirstFrameOfTheWindow();
    EXPECT_EQ(counted.layouts, 0);
    EXPECT_EQ(counted.glyphs, 0);
  }
}

// The map's chest lesson begins in the lobby, which rests a moment before her line shows, and the window comes under
// her line once the chest is claimed. A lesson that leaves no note on the window keeps what was made ahead for it:
// filled again in that moment, it let go of its glyphs, and its first frame rasterised all of them.
TEST_F(PrelevelWindowAheadTest, ALessonThatLeavesTheWindowNoNoteKeepsWhatWasMadeAheadForIt) {
  RestInJapaneseOnTheLargestScreen(kRegularLevel, [] {});
  G::tutorialService->ActiveTutorial = "map_chest";
  EXPECT_FALSE(WindowTemplatesAhead::FillWindowsAhead()) << "the window was filled in again";
  const Counted counted = FirstFrameOfTheWindow();
  G::tutorialService->ActiveTutorial.clear();
  EXPECT_EQ(counted.layouts, 0);
  EXPECT_EQ(counted.glyphs, 0);
}

// The lobby's queue runs a flow that waits until it is let go, as its claims and its lessons keep it under way from
// the lobby's entry after a level to the tap on Play.
bool flowHeld = false;
Task<bool> HeldFlow() {
  co_await Until([] { return !flowHeld; });
  co_return true;
}
void HoldTheLobbysFlows() {
  flowHeld = true;
  G::lobbyQueue->queue.push_back({"held", HeldFlow});
  Detach(G::lobbyQueue->DequeueItem());
}

Ref<TutorialActions> Lesson(std::string_view name) {
  const auto& all = G::dbService->tutorialActions;
  const auto record = std::ranges::find_if(all, [&](const auto& r) { return r && r->tutorial == name; });
  EXPECT_NE(record, all.end()) << "no lesson " << name;
  return record == all.end() ? nullptr : *record;
}

// A look that a player may give the game: a language and a screen.
struct Look {
  LangSupport language;
  int width, height;

  void Take() const {
    Zoq::Copy()->ChangeLanguage(language);
    Screen::Resize(width, height);
  }
};
constexpr Look kJapaneseOnTheLargestScreen{LangSupport::JA, 2436, 1125};
// Where the window's growing in overshoots its rest, its models are drawn a detail finer for a frame or two.
constexpr Look kFrenchOnTheSquarestScreen{LangSupport::FR, 1024, 768};

// At level 30 the lobby tells the VIP's invitation right after the managers' lesson, whose finger is on Play: a quick
// player taps that lesson's line and then Play, and the window comes under the invitation's line a few frames into
// it. The lobby stands so before: at a level, in a look, for a while, and then something changes, a while before the
// managers' line (a second, unless said), as its flows run or not.
constexpr int kInvitationsLevel = 30;
struct BeforeTheInvitation {
  std::string state;
  int level = kInvitationsLevel;
  Look begunIn = kJapaneseOnTheLargestScreen;
  std::function<void()> change = [] {};
  const char* before = kJustBegun;
  bool flowsRun = false;  // from the change on
  const char* after = "wait 1";
  // From the change on, the lobby's frames drawn each, as a player's game draws them, where every eighth is elsewhere:
  // after a change of screen, each of the first notes the pictures that the lobby lacks, and what waits for a rest
  // waits for them.
  bool eachFrameDrawn = false;

  // A game just begun rests some 3 seconds before the look changes, and the window is copied within the second after;
  // the lobby's flows run after a level, where the window is copied and filled in before.
  static constexpr const char* kJustBegun = "until playButton\nwait 3";
  static constexpr const char* kFilledBefore = "until playButton\nwait 6";
};

PrelevelWindowAheadTest::UnderTheInvitation PrelevelWindowAheadTest::OpenedUnderTheInvitationsLine(
    const BeforeTheInvitation& row, bool upgradeScreen, bool filledAhead) {
  constexpr int kFramesToCome = 600, kFramesGrowingIn = 30;
  constexpr const char *kManagers = "purchase_premium_manager", *kInvitation = "collection_book_vip_invite";
  UnderTheInvitation opened;
  int frames = 0;
  bool changed = false;
  const Connection drawing = game.afterFrame.Add([&] {
    // What the lobby shows is drawn, as a player's game draws it.
    if (++frames % 8 == 0 || (changed && row.eachFrameDrawn)) DrawOffscreen();
  });
  StartAt(game, row.level);
  G::gameConfig->abTestConfig.preLevelUpgradeFlag = upgradeScreen;
  row.begunIn.Take();
  Play(row.before);
  if (row.before == BeforeTheInvitation::kFilledBefore && !upgradeScreen)
    EXPECT_EQ(TitleAhead(), G::levelDataService->GetLevelTitle(PlaysLevel()));
  if (row.flowsRun) HoldTheLobbysFlows();
  row.change();
  changed = true;
  Play(row.after);
  EXPECT_EQ(G::sagaMapService->ConvertToLevelIndex(PlaysLevel()) + 1, kInvitationsLevel);
  EXPECT_EQ(G::lobbyQueue->queueActive, row.flowsRun);
  drawing.Disconnect();
  if (!filledAhead && Window()) Destroy(Window()->Owner());
  for (const char* lesson : {kManagers, kInvitation}) G::userData->Tutorial.ResetTutorial(Lesson(lesson)->type);
  // From the managers' line on, every frame is drawn, as the player looks at each.
  QuickTaps taps(kManagers);
  const Connection tapping = game.beforeFrame.Add([&] { taps.Tap(); });
  const Task<> told = TellInTurn(Lesson(kManagers), Lesson(kInvitation));
  for (int frame = 0; !G::uiRoot->PreLevelAdapterUI.IsOpen() && frame < kFramesToCome; ++frame) {
    const int64_t layouts = TextLayoutsBuilt(), glyphs = GlyphsRasterised(), pictures = Sprite::PicturesRasterised();
    Device::TakeDetailsMade();
    // The map behind is not the window's: as the window opens over it, a pin of it lays out and rasterises its
    // number, so it is hidden from Play's tap on, as the map comes to the level.
    if (G::lobbyUI->PlayIsUnderWay()) G::sagaMapWindow->Owner()->SetActive(false);
    game.Step();
    DrawOffscreen();
    opened.first = {TextLayoutsBuilt() - layouts, GlyphsRasterised() - glyphs};
    opened.pictures = Sprite::PicturesRasterised() - pictures;
    opened.details = Device::TakeDetailsMade();
  }
  // The window's panels pop in as it grows in: the heroine's bust on the cash race's panel was tessellated in its
  // second frame, and waited for.
  for (int frame = 0; frame < kFramesGrowingIn; ++frame) {
    game.Step();
    DrawOffscreen();
    opened.details += Device::TakeDetailsMade();
  }
  tapping.Disconnect();
  flowHeld = false;
  EXPECT_TRUE(G::uiRoot->PreLevelAdapterUI.IsOpen()) << "the window never came";
  EXPECT_EQ(G::tutorialService->ActiveTutorial, kInvitation);
  EXPECT_GT(G::dialogUiFactory->DialogCountNow(), 0) << "the window came after her line";
  Play(upgradeScreen ? "until UpgradeScreen/playButton\nwait 2.5" : "until Classic/playButton\nwait 1");
  if (Window()) opened.shown = PartsShown(Window()->Owner());
  return opened;
}

// The window's first frame, and her line's as it grows in over the lobby, find what they show laid out and its
// glyphs and pictures made, and the window shows what a window copied anew shows. So for both of its screens: the
// classic one, and the upgrade screen that stands in for it for the players of that variant, who meet the same two
// lessons there.
void PrelevelWindowAheadTest::ExpectMadeAheadUnderTheInvitationsLine(std::span<const BeforeTheInvitation> rows,
                                                                     std::initializer_list<bool> upgradeScreens) {
  for (const bool upgradeScreen : upgradeScreens)
    for (const BeforeTheInvitation& row : rows) {
      SCOPED_TRACE(upgradeScreen ? "the upgrade screen" : "the classic window");
      SCOPED_TRACE(row.state);
      const UnderTheInvitation ahead = OpenedUnderTheInvitationsLine(row, upgradeScreen, true);
      EXPECT_EQ(ahead.first.layouts, 0);
      EXPECT_EQ(ahead.first.glyphs, 0);
      EXPECT_EQ(ahead.pictures, 0);
      EXPECT_EQ(ahead.details, 0);
      EXPECT_THAT(ahead.shown, testing::ContainerEq(OpenedUnderTheInvitationsLine(row, upgradeScreen, false).shown));
    }
}

// Whether the lobby rested a second in the look it shows, or only waited on its own flows meanwhile, as it does from
// its entry after a level to that tap, the window's first frame laid out 6 to 17 texts and rasterised 22 to 51 glyphs
// and 20 to 26 pictures where nothing was made ahead.
TEST_F(PrelevelWindowAheadTest, TheWindowThatComesUnderTheInvitationsLineIsMadeAheadWhetherTheLobbyRestedOrWaited) {
  const auto winTheLevelBefore = [] {
    G::sagaMapService->CompleteLevel(G::sagaMapService->GetMaxCompletedLevel());
    F::SagaMapUpdated(0, 0);
  };
  const BeforeTheInvitation rows[] = {
      {.state = "a second after the lobby settled in its look"},
      {.state = "the level before won as the lobby's flows run",
       .level = kInvitationsLevel - 1,
       .change = winTheLevelBefore,
       .before = BeforeTheInvitation::kFilledBefore,
       .flowsRun = true},
      {.state = "a second after the lobby settled, French on the squarest screen chosen",
       .change = [] { kFrenchOnTheSquarestScreen.Take(); }},
  };
  ExpectMadeAheadUnderTheInvitationsLine(rows);
}

// A player who gives the game another language or another screen a second before the managers' line meets both lines
// and the window on what was made for the look they show in. Begun in French on the squarest screen, her invitation's
// words as they grew in rasterised 9 glyphs and the tail of her box 1 picture in the frame that brought the upgrade
// screen: the pictures of her box for the new screen, made one a frame of rest, were not half made a second on. Grown
// as the lobby's flows ran, its frames each drawn, the screen's first frame rasterised 74 of its own glyphs: the rest
// that came after the lobby's frames had noted what they lacked let go of her lines' glyphs for the old screen, and of
// the window's made meanwhile for the new one with them. So a row for each moment of a change from that look to
// Japanese on the largest screen: as the lobby shows, its own flows run for a few seconds, and changed then, it
// settles in the new look and rests as long as a game just begun does in its own.
std::vector<BeforeTheInvitation> ChangedToJapaneseOnTheLargestScreen(const char* change, Look from) {
  const struct {
    const char* when;
    const char* before;
    bool flowsRun;
    const char* after = "wait 1";
  } moments[] = {
      {"as the lobby showed", "until playButton", false, "wait 4"},
      {"a second after the lobby settled", BeforeTheInvitation::kJustBegun, false},
      {"as the lobby's flows run", BeforeTheInvitation::kFilledBefore, true},
  };
  std::vector<BeforeTheInvitation> rows;
  for (const auto& moment : moments) {
    rows.push_back({.state = fmt::format("{} {}", change, moment.when),
                    .begunIn = from,
                    .change = [] { kJapaneseOnTheLargestScreen.Take(); },
                    .before = moment.before,
                    .flowsRun = moment.flowsRun,
                    .after = moment.after,
                    .eachFrameDrawn = true});
  }
  return rows;
}

TEST_F(PrelevelWindowAheadTest, AfterTheLanguageChangedTheWindowUnderTheInvitationsLineIsMadeAheadForTheNewLook) {
  ExpectMadeAheadUnderTheInvitationsLine(
      ChangedToJapaneseOnTheLargestScreen("the language changed", {LangSupport::FR, 2436, 1125}), {true});
}

TEST_F(PrelevelWindowAheadTest, AfterTheScreenGrewTheWindowUnderTheInvitationsLineIsMadeAheadForTheNewLook) {
  ExpectMadeAheadUnderTheInvitationsLine(
      ChangedToJapaneseOnTheLargestScreen("the screen grown", {LangSupport::JA, 1024, 768}), {true});
}

// The classic window, filled ahead by the same road, came through each change whole: held at the harder one.
TEST_F(PrelevelWindowAheadTest, AfterBothChangedTheWindowUnderTheInvitationsLineIsMadeAheadForTheNewLook) {
  ExpectMadeAheadUnderTheInvitationsLine(
      ChangedToJapaneseOnTheLargestScreen("both changed", kFrenchOnTheSquarestScreen));
}

}  // namespace

namespace {

// A spin of the lobby's wheel moves the royal VIP's mission, which the book announces once the lobby comes back from
// the next level: nothing that Play's window shows. A quick player who taps Play within a second of the spin finds the
// window as made while the lobby rested before it.
TEST_F(PrelevelWindowAheadTest, AMissionMovedInTheLobbyLeavesPlaysWindowAsItWasMadeAhead) {
  const struct {
    const char* when;
    const char* wait;
  } taps[] = {{"at once after the spin", "wait 0.02"},
              {"a tenth of a second after the spin", "wait 0.1"},
              {"a quarter of a second after the spin", "wait 0.25"},
              {"a second after the spin", "wait 1"}};
  for (const auto& tap : taps) {
    SCOPED_TRACE(tap.when);
    RestInJapaneseOnTheLargestScreen(kSuperHardLevel - 5, [] {});
    Play("wait 2");
    G::collectionBookManager->UpdateVIPUnlockProgress(VIPUnlockType::UseSpinWheel, 1, true);
    Play(tap.wait);
    const Counted first = FirstFrameOfTheWindow();
    EXPECT_EQ(first.layouts, 0);
    EXPECT_EQ(first.glyphs, 0);
    game.Quit();
    std::filesystem::remove_all(game.Options().dataFolder);
  }
}

}  // namespace

namespace {

// A quick player taps Play while the book still counts up what the level before moved, half a second into a card:
// the window opens on what the lobby made of it as it waited under the announcements, on the smallest screen and the
// largest.
TEST_F(PrelevelWindowAheadTest, PlayTappedWhileTheBookAnnouncesOpensTheWindowAsItWasMadeAhead) {
  constexpr int kFramesIntoTheCard = 30;
  for (const RoadLook& look : kSmallestAndLargestLooks) {
    SCOPED_TRACE(look.name);
    StartOnTheRoadIn(game, look, 26);
    Play("play-to 27");
    const Ref<SceneObject> note = G::lobbyUI->collectionBookHud->Owner()->FindDescendant("Announcement");
    int shown = 0;
    {
      const EachFrameWatch drawing(game, [&] {
        DrawOffscreen();
        shown = note->ActiveInHierarchy() ? shown + 1 : 0;
      });
      ASSERT_TRUE(game.WaitUntil([&] { return shown >= kFramesIntoTheCard; }, 10)) << "the book announced nothing";
    }
    const Counted first = FirstFrameOfTheWindow();
    EXPECT_EQ(first.layouts, 0);
    EXPECT_EQ(first.glyphs, 0);
    game.Quit();
    std::filesystem::remove_all(game.Options().dataFolder);
  }
  Screen::Resize(Screen::kDefaultWidth, Screen::kDefaultHeight);
}

}  // namespace
