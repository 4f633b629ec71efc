// While the lobby rests with a chest full, the chest's claim window is filled in, hidden, for that chest, and what its
// opening would lay out and rasterise is made ahead. The player sees none of it: the window opens as one filled in as
// it opens, for whichever chest it opens for, and the fill leaves nothing that she or her save could tell.
#include "meta/saga/map_chest_claim_ahead.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <functional>

#include <fmt/ranges.h>

#include "commerce/currency/player_currency_service.h"
#include "data/config/game_config.h"
#include "data/save/user_data.h"
#include "drive/lessons_told.h"
#include "drive/on_screen.h"
#include "drive/start_at.h"
#include "engine/core/json.h"
#include "engine/graphics/screen.h"
#include "engine/graphics/sprite.h"
#include "engine/host/screenshot.h"
#include "engine/input/input.h"
#include "engine/ui/glyph_cache.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/text_shaper.h"
#include "framework/copy/copy_manager.h"
#include "framework/zoq.h"
#include "meta/saga/saga_map_chest_claim.h"
#include "meta/saga/saga_map_handler.h"
#include "meta/saga/saga_map_service.h"
#include "meta/saga/saga_map_window.h"
#include "simulation/tutorials/tutorial_agent_registry.h"
#include "support/game_test.h"
#include "support/parts_shown.h"
#include "support/told_through_a_claim.h"
#include "support/windows_made_ahead.h"
#include "ui/animation/ui_animation_view.h"
#include "ui/hub/ui_root.h"
#include "ui/lobby/lobby_ui.h"
#include "ui/lobby/window_templates_ahead.h"
#include "ui/prelevel/pre_level_window_adapter.h"

namespace {

// The made-up save at the first holds the first chest's keys; at the second, the chests' keys of a late map.
constexpr int kFirstChestsLevel = 8, kLateLevel = 130;

class MapChestClaimAheadTest : public MapClaimAheadTest {
 protected:
  static Ref<SagaMapChestClaim> Window() { return G::uiRoot->MapChestClaim.IfLoaded(); }
  // The lobby at the first chest, full and not yet claimed, as the chest's lesson finds it.
  int AtTheFirstChest() {
    StartAt(game, kFirstChestsLevel);
    Play("until playButton\nwait 3");
    AsBeforeTheFirstChest();
    EXPECT_EQ(G::lobbyUI->ChestWhoseClaimComesNext(), 1) << "the first chest's claim does not come next";
    return 1;
  }
  // The rewards that the window lists, hidden or shown: their pictures and amounts.
  static std::vector<std::string> RewardsListed() {
    std::vector<std::string> listed;
    const Ref<SceneObject> window = Window() ? Window()->Owner() : nullptr;
    if (!window) return listed;
    const auto inTheRewards = [](const Component& part) {
      return part.Owner()->Path().find("/Rewards/") != std::string::npos;
    };
    for (const auto& image : window->GetComponentsInChildren<Image>(true)) {
      if (inTheRewards(*image) && image->sprite) listed.push_back(image->sprite->name);
    }
    for (const auto& text : window->GetComponentsInChildren<Text>(true)) {
      if (inTheRewards(*text)) listed.push_back(text->PlainText());
    }
    return listed;
  }
  // The rewards that the claim of the chest after it lists, of the first chest after it that opens a window.
  static std::vector<CurrencyDisplayData> RewardsOfAnotherChestThan(int chest) {
    for (int other = chest + 1;; ++other) {
      if (auto rewards = SagaMapHandler::ChestClaimViewOf(other); rewards && !rewards->empty()) return *rewards;
    }
  }
  // The chest opens in its window, its lid springs and its rewards come out; all stand at rest two seconds in.
  static constexpr int kFramesUntilAtRest = 120;
  // What the claim's opening makes until it rests, each frame drawn, as the player's tap on the chest opens it. The map
  // behind is not the window's: its pins' numbers are left out of the count.
  FramesMade MadeAsTheClaimOpens(int chest) {
    const FramesMade made =
        MadeAsItOpens([chest] { Detach(G::sagaMapHandler->TryMapChestClaimFlow(chest)); }, kFramesUntilAtRest);
    EXPECT_TRUE(G::uiRoot->MapChestClaim.IsOpen()) << "the claim never opened";
    return made;
  }
  // The pictures that the claim's closing frames rasterise as they draw, each frame drawn, from the tap on its button
  // until its rewards have flown to their counters and sparkled on them, and the chest's flow brings the window of the
  // level after it, which is Play's; the lobby's rests meanwhile make that window ahead. The map behind, which moves on
  // to the pins that the claim opens, is left out. So are the counters' texts: the flights draw none, and the counters
  // count up to what the claim paid, laying out a number a frame and rasterising the digits that they have not drawn
  // yet at their size, the count's own work.
  int64_t PicturesAsTheClaimCloses() {
    constexpr int kFramesUntilLanded = 150;
    int64_t drawn = 0;
    const std::optional<Vec2> claim = OnScreen::TouchPoint(OnScreen::Find("MapChestClaim/claimButton"));
    if (!claim) throw std::runtime_error("the claim's button cannot be tapped");
    Input::InjectPointerDown(*claim);
    Input::InjectPointerUp(*claim);
    G::sagaMapWindow->Owner()->SetActive(false);
    for (int frame = 0; frame < kFramesUntilLanded && !G::uiRoot->PreLevelAdapterUI.IsOpen(); ++frame) {
      game.Step();
      const int64_t before = Sprite::PicturesRasterised();
      DrawOffscreen();
      drawn += Sprite::PicturesRasterised() - before;
    }
    EXPECT_FALSE(G::uiRoot->MapChestClaim.IsOpen()) << "the claim never closed";
    EXPECT_FALSE(G::uiRoot->UIAnimationView.GetWindow()->HasFlightsInTheAir()) << "the rewards are still flying";
    G::sagaMapWindow->Owner()->SetActive(true);
    return drawn;
  }
  // The lobby at the first chest has rested in that language on that screen, what it showed drawn as a player's game
  // draws it.
  int RestAtTheFirstChest(LangSupport language, Vec2 screen) {
    const Connection drawing = DrawEveryEighthFrame();
    const int chest = AtTheFirstChest();
    RestInTheLook(language, screen);
    drawing.Disconnect();
    return chest;
  }
  void EndTheGame() {
    game.Quit();
    std::filesystem::remove_all(game.Options().dataFolder);
  }
};

// What the player or her save could tell of the window and its claim, beside what it shows.
struct Told {
  int claimed = 0;
  std::vector<int64_t> held;
  // As the lessons ask it: a window not copied yet is not open either.
  bool lessonsSeeItOpen = false;

  static Told Now() {
    Told now{.claimed = G::userData->Progress.SagaChestClaimedId,
             .lessonsSeeItOpen = G::tutorialAgentRegistry->IsOpen(SagaMapChestClaim::windowAddress).value_or(false)};
    for (const CurrencyType type : {CurrencyType::Coins, CurrencyType::Gems, CurrencyType::BoostCoins})
      now.held.push_back(G::playerCurrencyService->GetCount(type));
    return now;
  }
  bool operator==(const Told&) const = default;
  std::string Said() const {
    return fmt::format("chest {} claimed, holding {}, the lessons see it {}", claimed, held,
                       lessonsSeeItOpen ? "open" : "shut");
  }
};

// The window as the claim finds it: filled ahead for its chest, filled for another, or copied anew and never filled, as
// it was before anything was filled ahead.
enum class Found { FilledForItsChest, FilledForAnother, NeverFilled };

// Each opens as one never filled or filled for another chest, in each language: the same texts, pictures and parts in
// sight, the same that the lessons see, and once the player taps its button, the same claim paid.
TEST_F(MapChestClaimAheadTest, AClaimFilledAheadOpensAsOneNeverFilledOrFilledForAnotherChestAndPaysTheSame) {
  for (const LangSupport language : {LangSupport::EN, LangSupport::FR, LangSupport::JA}) {
    SCOPED_TRACE(static_cast<int>(language));
    const auto opened = [&](Found found) {
      const int chest = AtTheFirstChest();
      Zoq::Copy()->ChangeLanguage(language);
      Play("wait 3");
      FillWindowsAheadNow();
      EXPECT_FALSE(RewardsListed().empty()) << "nothing was filled ahead";
      if (found == Found::FilledForAnother) Window()->Fill(RewardsOfAnotherChestThan(chest), false);
      if (found == Found::NeverFilled) {
        Destroy(Window()->Owner());
        game.Step();
        EXPECT_FALSE(Window()) << "the copy filled ahead is still there";
      }
      Detach(G::sagaMapHandler->TryMapChestClaimFlow(chest));
      Play("until MapChestClaim\nwait 2");
      auto told = ToldThroughItsClaim<Told>(PartsShown(Window()->Owner()), [&] {
        Play("tap MapChestClaim/claimButton\nuntil-gone MapChestClaim\nwait 2");
      });
      EndTheGame();
      return told;
    };
    const auto ahead = opened(Found::FilledForItsChest);
    EXPECT_EQ(std::get<2>(ahead).claimed, 1) << "the chest was not claimed";
    for (const Found other : {Found::FilledForAnother, Found::NeverFilled}) {
      SCOPED_TRACE(other == Found::NeverFilled ? "never filled" : "filled for another chest");
      ExpectOpenedTheSame(ahead, opened(other));
    }
  }
}

// Filled ahead, the window claims nothing, pays nothing, shows nothing and registers with no lesson, and saves nothing:
// the save's record is as it was to the letter.
TEST_F(MapChestClaimAheadTest, TheFillLeavesNothingThatThePlayerOrHerSaveCouldTell) {
  StartAt(game, kFirstChestsLevel);
  // The lobby does not rest under its settings: what the state tells is read before any fill.
  Play("until playButton\ntap settingsButton\nuntil Settings");
  AsBeforeTheFirstChest();
  const std::string saved = ToJson(*G::userData);
  const Told before = Told::Now();
  ASSERT_GT(FillWindowsAheadNow(), 0);
  ASSERT_FALSE(RewardsListed().empty()) << "nothing was filled ahead";
  game.Step();  // what a fill would start runs on from the end of its frame
  EXPECT_EQ(Told::Now().Said(), before.Said());
  EXPECT_TRUE(ToJson(*G::userData) == saved) << "the save's record changed";
  EXPECT_FALSE(G::uiRoot->MapChestClaim.IsOpen());
  EXPECT_FALSE(Sees("MapChestClaim"));
  EXPECT_FALSE(G::tutorialAgentRegistry->IsOpenForAny(SagaMapChestClaim::windowAddress)) << "the lessons see it open";
}

// The looks that the lobby rests in at the full chest, and a change of one of them a second before the claim.
struct RestingLook {
  const char* look;
  LangSupport language;
  Vec2 screen;
  std::function<void()> change = [] {};
};
const RestingLook kRestingLooks[] = {
    {"in English at 1218x562", LangSupport::EN, {1218, 562}},
    {"in Japanese at 2436x1125", LangSupport::JA, {2436, 1125}},
    {"in French, the screen turned since", LangSupport::FR, {2436, 1125}, [] { Screen::Resize(1024, 768); }},
    {"Japanese chosen since", LangSupport::EN, {1218, 562}, [] { Zoq::Copy()->ChangeLanguage(LangSupport::JA); }},
};

// After a rest at the full chest, the claim's window opens at the tap on the chest on its texts laid out and its
// pictures and glyphs made, in each look and after a change of it, a second before: until it rests, its frames lay out
// and rasterise nothing, where its first laid out 6 texts and rasterised 10 to 19 glyphs and 3 pictures.
TEST_F(MapChestClaimAheadTest, TheClaimOpensAfterARestOnWhatItDrawsMadeAhead) {
  for (const RestingLook& row : kRestingLooks) {
    SCOPED_TRACE(row.look);
    const int chest = RestAtTheFirstChest(row.language, row.screen);
    ASSERT_FALSE(RewardsListed().empty()) << "nothing was filled ahead";
    const Connection drawing = DrawEveryEighthFrame();
    row.change();
    Play("wait 1");
    DrawOffscreen();
    drawing.Disconnect();
    EXPECT_EQ(MadeAsTheClaimOpens(chest).Said(), FramesMade{}.Said());
    EndTheGame();
  }
}

// And it closes on its rewards' flights made ahead with it: their particles, the booster's among them, and their
// sparkles on the counters as they land, where its closing frames rasterised 4 pictures, one or two a frame.
TEST_F(MapChestClaimAheadTest, TheClaimClosesAfterARestOnItsRewardsFlightsMadeAhead) {
  for (const RestingLook& row : kRestingLooks) {
    SCOPED_TRACE(row.look);
    const int chest = RestAtTheFirstChest(row.language, row.screen);
    const Connection drawing = DrawEveryEighthFrame();
    row.change();
    Play("wait 1");
    DrawOffscreen();
    drawing.Disconnect();
    MadeAsTheClaimOpens(chest);
    EXPECT_EQ(PicturesAsTheClaimCloses(), 0);
    EndTheGame();
  }
}

// Claimed since the fill, the chest before leaves the next one full: the next rest fills the window in again for that
// one, with its rewards, and its opening lists them as one filled in as it opens does, on what was made for them, and
// its closing flies them on what was made for their flights.
TEST_F(MapChestClaimAheadTest, ARestAfterTheChestBeforeIsClaimedFillsTheClaimInForTheNextChest) {
  const Connection drawing = DrawEveryEighthFrame();
  StartAt(game, kLateLevel);
  Play("until playButton\nwait 3");
  // Two chests of the save full, neither claimed, which list different rewards: the first of them comes first.
  auto& progress = G::userData->Progress;
  int chest = progress.SagaChestClaimedId - 1;
  const auto differ = [](int first) {
    const auto one = SagaMapHandler::ChestClaimViewOf(first), other = SagaMapHandler::ChestClaimViewOf(first + 1);
    return one && other && *one != *other;
  };
  while (chest > 1 && !differ(chest)) --chest;
  ASSERT_TRUE(differ(chest)) << "no two chests after another list different rewards";
  progress.SagaChestClaimedId = chest - 1;
  G::sagaMapWindow->RefreshChestViews();
  ASSERT_EQ(G::lobbyUI->ChestWhoseClaimComesNext(), chest);
  Play("wait 3");
  const std::vector<std::string> first = RewardsListed();
  ASSERT_FALSE(first.empty()) << "the first chest's claim was not filled ahead";
  G::sagaMapHandler->ClaimChest(chest);
  G::sagaMapWindow->RefreshChestViews();
  ASSERT_EQ(G::lobbyUI->ChestWhoseClaimComesNext(), chest + 1) << "the next chest is not full";
  Play("wait 3");
  DrawOffscreen();
  drawing.Disconnect();
  const std::vector<std::string> next = RewardsListed();
  EXPECT_NE(next, first) << "the fill was not redone for the next chest";
  EXPECT_EQ(MadeAsTheClaimOpens(chest + 1).Said(), FramesMade{}.Said());
  EXPECT_EQ(RewardsListed(), next) << "the claim lists what was not filled ahead";
  EXPECT_EQ(PicturesAsTheClaimCloses(), 0) << "the flights of the next chest's rewards were not made ahead";
}

// The chest's flow opens the window of the level after it as the claim closes, with no rest between: where the upgrades
// fill it, its first frames rasterised 42 pictures on a screen that never showed it, after a second's rest that made
// the claim's flights first. That window is made before them, and its first frames rasterise no picture, as before the
// flights were made ahead at all. (They lay out 11 texts and rasterise 2 glyphs either way, as they did before.)
TEST_F(MapChestClaimAheadTest, TheLevelsWindowThatTheChestsFlowOpensIsMadeBeforeTheRewardsFlights) {
  constexpr float kSecondsOfRest = 1;
  constexpr int kFramesOpen = 10;
  const Connection drawing = DrawEveryEighthFrame();
  const int chest = AtTheFirstChest();
  G::gameConfig->abTestConfig.preLevelUpgradeFlag = true;
  Zoq::Copy()->ChangeLanguage(LangSupport::EN);
  Screen::Resize(2436, 1125);
  Play(fmt::format("wait {}", kSecondsOfRest));
  drawing.Disconnect();
  MadeAsTheClaimOpens(chest);
  const Connection each = game.afterFrame.Add([] { DrawOffscreen(); });
  Play("tap MapChestClaim/claimButton\nuntil-gone MapChestClaim");
  int open = 0;
  FramesMade made;
  for (int frame = 0; frame < 600 && open < kFramesOpen; ++frame) {
    G::sagaMapWindow->Owner()->SetActive(false);
    const FramesMade before = FramesMade::SoFar();
    game.Step();
    if (G::uiRoot->PreLevelAdapterUI.IsOpen() && open++ < kFramesOpen) {
      const FramesMade frameMade = FramesMade::SoFar() - before;
      made = {made.layouts + frameMade.layouts, made.glyphs + frameMade.glyphs, made.pictures + frameMade.pictures};
    }
  }
  G::sagaMapWindow->Owner()->SetActive(true);
  EXPECT_EQ(open, kFramesOpen) << "the level's window never came";
  EXPECT_EQ(made.pictures, 0) << made.Said();
}

}  // namespace
