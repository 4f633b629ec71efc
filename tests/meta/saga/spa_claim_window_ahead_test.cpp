// While the lobby rests before a new spa's claim, the claim's window is filled in, hidden, for that spa, and what its
// first frame would lay out and rasterise is made ahead. The player sees none of it: the window opens as one filled in
// as it opens, for whichever spa it opens for, and the fill leaves nothing that she or her save could tell.
#include "meta/saga/spa_claim_window_ahead.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <functional>
#include <regex>

#include <fmt/ranges.h>

#include "commerce/currency/player_currency_service.h"
#include "data/db/db_service.h"
#include "data/save/user_data.h"
#include "drive/lessons_told.h"
#include "drive/start_at.h"
#include "engine/core/json.h"
#include "engine/graphics/screen.h"
#include "engine/graphics/sprite.h"
#include "engine/host/screenshot.h"
#include "engine/motion/particle_system.h"
#include "engine/ui/glyph_cache.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/text_shaper.h"
#include "framework/copy/copy_manager.h"
#include "framework/zoq.h"
#include "meta/saga/saga_map_handler.h"
#include "meta/saga/saga_map_service.h"
#include "meta/saga/saga_map_spa_location_claim.h"
#include "meta/saga/saga_map_spa_view.h"
#include "meta/saga/saga_map_window.h"
#include "simulation/level_events/dialog_ui_factory.h"
#include "simulation/tutorials/tutorial_actions.h"
#include "simulation/tutorials/tutorial_agent_registry.h"
#include "simulation/tutorials/tutorial_service.h"
#include "simulation/tutorials/tutorial_type.h"
#include "support/game_test.h"
#include "support/parts_shown.h"
#include "support/windows_made_ahead.h"
#include "ui/animation/ui_animation_view.h"
#include "ui/hub/ui_root.h"
#include "ui/lobby/lobby_ui.h"
#include "ui/lobby/window_templates_ahead.h"

namespace {

// The made-up saves at these levels have just claimed the second spa and the third.
constexpr int kSecondSpasFirstLevel = 16, kThirdSpasFirstLevel = 41;

// The looks in which what flies and lands as the claim closes is held to be made ahead: the smallest screen of the
// wide ones in English, and the largest in Japanese, whose glyphs are the most to make.
struct Look {
  LangSupport language;
  Vec2 screen;

  std::string Said() const {
    return fmt::format("at {}x{} in language {}", screen.x, screen.y, static_cast<int>(language));
  }
};
constexpr Look kLooks[] = {{LangSupport::EN, {1218, 562}}, {LangSupport::JA, {2436, 1125}}};

class SpaClaimWindowAheadTest : public MapClaimAheadTest {
 protected:
  // A player's lobby before the claim of the spa whose first level the made-up save stands at, which that save has
  // claimed already: the full chest whose keys earn the spa is still to claim, as the lobby leaves it to the player's
  // tap, and the spa's claim comes in its flow.
  static int AsBeforeItsClaim() {
    auto& progress = G::userData->Progress;
    const int spa = progress.SageLocationClaimedId;
    progress.SageLocationClaimedId = spa - 1;
    progress.SagaChestClaimedId -= 1;
    G::sagaMapWindow->RefreshAllPins(progress.SageLocationClaimedId, progress.SagaChestClaimedId);
    G::sagaMapWindow->RefreshChestViews();
    EXPECT_TRUE(G::sagaMapService->IsCurrentChestClaimable()) << "the chest is not full";
    EXPECT_EQ(G::lobbyUI->SpaWhoseClaimComesNext(), spa) << "the spa's claim is not the one that comes next";
    return spa;
  }
  static Ref<SagaMapSpaLocationClaim> Window() { return G::uiRoot->SpaLocationClaim.IfLoaded(); }
  static std::string NameOf(int spa) { return Zoq::Copy()->GetCopy(fmt::format("name_chapter_{}", spa - 1)); }
  // The spa's name that the hidden window holds.
  static std::string SpaAhead() {
    const Ref<SceneObject> window = Window() ? Window()->Owner() : nullptr;
    for (const auto& text : window ? window->GetComponentsInChildren<Text>(true) : std::vector<Ref<Text>>{}) {
      for (int spa = 1; spa <= G::sagaMapService->GetMaxSpaId(); ++spa)
        if (text->PlainText() == NameOf(spa)) return text->PlainText();
    }
    return "";
  }
  // Opened as the claim's flow opens it, and at rest.
  void OpenTheClaimOf(int spa) {
    Detach(G::sagaMapHandler->OpenSpaLocationClaim(spa));
    Play("until MapSpaLocationClaim\nwait 2");
  }
  // Its gifts grow in from nothing once its curtain has opened, 1.1 s in, and stand at rest from 1.4 s on.
  static constexpr int kFramesBeforeTheGifts = 60, kFramesUntilAtRest = 150;
  // What the claim's opening makes in so many frames, each drawn. The map behind is not the window's: its pins'
  // numbers are left out of the count.
  FramesMade MadeAsTheClaimOpens(int spa, int frames = kFramesBeforeTheGifts) {
    return MadeAsItOpens([spa] { Detach(G::sagaMapHandler->OpenSpaLocationClaim(spa)); }, frames);
  }
  // The lobby has rested before the claim in that language on that screen, with what it showed drawn as a player's
  // game draws it.
  int RestBeforeTheClaim(LangSupport language, Vec2 screen) {
    const Connection drawing = DrawEveryEighthFrame();
    StartAt(game, kSecondSpasFirstLevel);
    Play("until playButton\nwait 3");
    const int spa = AsBeforeItsClaim();
    RestInTheLook(language, screen);
    drawing.Disconnect();
    return spa;
  }
  // The player taps the full chest, and the spa's claim once it has opened and rested, and her line on the new spa is
  // told as the claim closes. What its frames made, each drawn, from the one that begins it until its hint has shown
  // half a second.
  FramesMade MadeUnderHerLineAsTheClaimCloses() {
    G::userData->Tutorial.ResetTutorial(TutorialType::NewSpaIntro);
    ClaimsTheNewSpa player;
    FramesMade before;
    constexpr int kFramesToTheLine = 1200;
    for (int frame = 0; frame < kFramesToTheLine && G::tutorialService->ActiveTutorial != "new_spa_intro"; ++frame) {
      player.Tap();
      before = FramesMade::SoFar();
      game.Step();
      DrawOffscreen();
    }
    EXPECT_EQ(G::tutorialService->ActiveTutorial, "new_spa_intro") << "the chest's flow never told her lesson";
    constexpr int kFramesOfTheHint = 30, kMostFrames = 600;
    for (int frame = 0, hint = 0; frame < kMostFrames && hint < kFramesOfTheHint; ++frame) {
      game.Step();
      DrawOffscreen();
      if (hint > 0 || Sees("tapToContinue")) ++hint;
    }
    EXPECT_TRUE(Sees("tapToContinue")) << "her hint never showed";
    return FramesMade::SoFar() - before;
  }
  int RestBeforeTheClaimInJapaneseOnTheLargestScreen() { return RestBeforeTheClaim(LangSupport::JA, {2436, 1125}); }
};

// What the player or her save could tell of the window and its claim, beside what it shows.
struct Told {
  int claimed = 0;
  std::vector<int64_t> held;
  std::vector<TutorialEntry::State> marks;
  std::string lesson;
  std::optional<bool> lessonsSeeItOpen;

  static Told Now() {
    Told now{.claimed = G::userData->Progress.SageLocationClaimedId,
             .marks = G::userData->Tutorial.Marks(),
             .lesson = G::tutorialService->ActiveTutorial,
             .lessonsSeeItOpen = G::tutorialAgentRegistry->IsOpen(SagaMapSpaLocationClaim::windowAddress)};
    for (const CurrencyType type : {CurrencyType::Coins, CurrencyType::Gems})
      now.held.push_back(G::playerCurrencyService->GetCount(type));
    return now;
  }
  bool operator==(const Told&) const = default;
  // For a message.
  std::string Said() const {
    return fmt::format("spa {} claimed, holding {}, lesson '{}', {} marks, the lessons {}", claimed, held, lesson,
                       marks.size(),
                       lessonsSeeItOpen ? (*lessonsSeeItOpen ? "see it open" : "see it shut") : "miss it");
  }
};

// The window as the claim finds it: filled ahead for its spa, filled for another, or copied anew and never filled, as
// it was before anything was filled ahead.
enum class Found { FilledForItsSpa, FilledForAnother, NeverFilled };

// Each opens as one never filled or filled for another spa, in each language, and for a spa claimed already, whose
// button claims nothing: the same texts, pictures and parts in sight, the same lesson's mark and, once the player taps
// its button, the same claim paid.
TEST_F(SpaClaimWindowAheadTest, AClaimFilledAheadOpensAsOneNeverFilledOrFilledForAnotherSpaAndClaimsTheSame) {
  const struct {
    const char* state;
    int level;
    LangSupport language = LangSupport::EN;
    bool claimedAlready = false;
  } rows[] = {
      {"the second spa", kSecondSpasFirstLevel},
      {"the third spa", kThirdSpasFirstLevel},
      {"the second spa in French", kSecondSpasFirstLevel, LangSupport::FR},
      {"the second spa in Japanese", kSecondSpasFirstLevel, LangSupport::JA},
      {"the second spa claimed already", kSecondSpasFirstLevel, LangSupport::EN, true},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.state);
    const auto opened = [&](Found found) {
      StartAt(game, row.level);
      Play("until playButton");
      const int spa = AsBeforeItsClaim();
      Zoq::Copy()->ChangeLanguage(row.language);
      // The lobby's rest has filled the window in already; filled for another spa since, or let go and copied anew
      // as it opens, it must show this one all the same.
      Play("wait 3");
      FillWindowsAheadNow();
      EXPECT_EQ(SpaAhead(), NameOf(spa)) << "nothing was filled ahead";
      if (found == Found::FilledForAnother) Window()->Fill(SagaMapHandler::SpaClaimViewOf(spa + 1));
      if (found == Found::NeverFilled) {
        Destroy(Window()->Owner());
        game.Step();
        EXPECT_FALSE(Window()) << "the copy filled ahead is still there";
      }
      if (row.claimedAlready) G::sagaMapHandler->ClaimSpaLocation(spa);
      OpenTheClaimOf(spa);
      const std::vector<std::string> shown = PartsShown(Window()->Owner());
      const Told toldAtRest = Told::Now();
      Play("tap claimBtn\nuntil-gone MapSpaLocationClaim\nwait 1");
      return std::tuple(shown, toldAtRest, Told::Now());
    };
    const auto [ahead, restingAhead, claimedAhead] = opened(Found::FilledForItsSpa);
    EXPECT_EQ(claimedAhead.claimed, restingAhead.claimed + (row.claimedAlready ? 0 : 1)) << "no spa was claimed";
    for (const Found other : {Found::FilledForAnother, Found::NeverFilled}) {
      SCOPED_TRACE(other == Found::NeverFilled ? "never filled" : "filled for another spa");
      const auto [cold, restingCold, claimedCold] = opened(other);
      EXPECT_THAT(ahead, testing::ContainerEq(cold));
      EXPECT_EQ(restingAhead.Said(), restingCold.Said()) << "what the open window tells";
      EXPECT_TRUE(restingAhead == restingCold) << "the lessons' marks as the window is open";
      EXPECT_EQ(claimedAhead.Said(), claimedCold.Said()) << "what its claim paid and marked";
      EXPECT_TRUE(claimedAhead == claimedCold) << "the lessons' marks after the claim";
    }
  }
}

// The fill is redone for what holds when the lobby rests again: in the language chosen since, on the screen turned
// since. The claim's opening then shows what it shows where nothing was filled
// ahead, and finds the texts that it sets laid out.
TEST_F(SpaClaimWindowAheadTest, AFillForWhatNoLongerHoldsIsRedoneAndItsOpeningShowsWhatHoldsNow) {
  const struct {
    const char* change;
    std::function<void()> make;
  } rows[] = {
      {"French chosen", [] { Zoq::Copy()->ChangeLanguage(LangSupport::FR); }},
      {"the screen turned", [] { Screen::Resize(1024, 768); }},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.change);
    // Where nothing is filled ahead, the lobby waits as long under its settings, where it does not rest.
    const auto opened = [&](bool ahead) {
      StartAt(game, kSecondSpasFirstLevel);
      Play("until playButton");
      AsBeforeItsClaim();
      if (!ahead) Play("tap settingsButton\nuntil Settings");
      Play("wait 3");
      if (ahead) EXPECT_EQ(SpaAhead(), NameOf(G::userData->Progress.SageLocationClaimedId + 1)) << "nothing was filled";
      row.make();
      const std::optional<int> spa = G::lobbyUI->SpaWhoseClaimComesNext();
      EXPECT_TRUE(spa) << "no claim comes";
      Play("wait 2");
      if (!ahead) Play("tap Settings/closeButton\nuntil-gone Settings");
      if (!ahead) EXPECT_FALSE(Window()) << "the window was copied while the lobby waited under its settings";
      if (ahead) EXPECT_EQ(SpaAhead(), NameOf(spa.value_or(0))) << "the fill was not redone";
      const int64_t layouts = TextLayoutsBuilt();
      Detach(G::sagaMapHandler->OpenSpaLocationClaim(spa.value_or(0)));
      game.Step();
      if (ahead) EXPECT_EQ(TextLayoutsBuilt() - layouts, 0) << "the opening laid out texts of its own";
      Play("until MapSpaLocationClaim\nwait 2");
      return PartsShown(Window()->Owner());
    };
    EXPECT_THAT(opened(true), testing::ContainerEq(opened(false)));
  }
}

// A turn of the screen or another language after the fill leaves what was made for it of no use to the claim's
// window: the next rest fills it in again, so that it opens on what it draws made for the screen and the language
// that it opens in, as it does after a rest that nothing changed since, within a second of the change.
TEST_F(SpaClaimWindowAheadTest, ARestAfterTheScreenOrTheLanguageChangedMakesAheadWhatTheClaimDrawsNow) {
  const struct {
    const char* change;
    std::function<void()> make;
    // How long the lobby rests after the change before the claim opens.
    const char* after = "wait 3";
  } rows[] = {
      {"nothing changed", [] {}},
      {"the screen turned", [] { Screen::Resize(1024, 768); }},
      {"the screen grown", [] { Screen::Resize(2436, 1125); }},
      {"French chosen", [] { Zoq::Copy()->ChangeLanguage(LangSupport::FR); }},
      {"Japanese chosen and the screen grown a second before",
       [] {
         Zoq::Copy()->ChangeLanguage(LangSupport::JA);
         Screen::Resize(2436, 1125);
       },
       "wait 1"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.change);
    const Connection drawing = DrawEveryEighthFrame();
    StartAt(game, kSecondSpasFirstLevel);
    Play("until playButton\nwait 3");
    const int spa = AsBeforeItsClaim();
    Play("wait 3");
    ASSERT_EQ(SpaAhead(), NameOf(spa)) << "nothing was filled ahead";
    row.make();
    Play(row.after);
    DrawOffscreen();
    drawing.Disconnect();
    EXPECT_EQ(MadeAsTheClaimOpens(spa).Said(), FramesMade{}.Said());
    game.Quit();
    std::filesystem::remove_all(game.Options().dataFolder);
  }
}

// A window dragged to another size passes through the sizes between, a few frames apart, and a player's game draws
// each frame. The claim is filled in again for the last size as the lobby comes to rest, and her box's pictures are
// made again for it in the same rests: what was made for the claim stays made whichever of them comes first, and its
// opening rasterises nothing, where it rasterised 17 glyphs at 2436x1125 and 7 at 1024x768, its words made ahead for
// the new size and let go with what was made for her box before it.
TEST_F(SpaClaimWindowAheadTest, AfterTheScreenIsDraggedToAnotherSizeTheClaimOpensOnWhatWasMadeForIt) {
  constexpr Vec2 kOnTheWay{1600, 740};
  const struct {
    const char* change;
    Vec2 screen;
  } rows[] = {{"grown", {2436, 1125}}, {"turned", {1024, 768}}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.change);
    const int spa = RestBeforeTheClaim(LangSupport::EN, {1218, 562});
    ASSERT_EQ(SpaAhead(), NameOf(spa)) << "nothing was filled ahead";
    const Connection drawing = game.afterFrame.Add([] { DrawOffscreen(); });
    for (const Vec2& screen : {kOnTheWay, row.screen}) {
      Screen::Resize(static_cast<int>(screen.x), static_cast<int>(screen.y));
      Play("wait 0.1");
    }
    Play("wait 3");
    drawing.Disconnect();
    EXPECT_EQ(MadeAsTheClaimOpens(spa).Said(), FramesMade{}.Said());
    game.Quit();
    std::filesystem::remove_all(game.Options().dataFolder);
  }
}

// Claimed since the fill, the spa before leaves the next one's claim to come: the next rest fills the window in again
// for that one, with its name, its picture and its gifts, and its opening finds them made.
TEST_F(SpaClaimWindowAheadTest, ARestAfterTheSpaBeforeIsClaimedFillsTheClaimInForTheNextSpa) {
  const Connection drawing = DrawEveryEighthFrame();
  StartAt(game, kThirdSpasFirstLevel);
  Play("until playButton\nwait 3");
  // Both spas of the save earned, neither claimed: the first of them comes first.
  auto& progress = G::userData->Progress;
  const int spa = progress.SageLocationClaimedId;
  progress.SageLocationClaimedId = spa - 2;
  G::sagaMapWindow->RefreshAllPins(progress.SageLocationClaimedId, progress.SagaChestClaimedId);
  ASSERT_EQ(G::lobbyUI->SpaWhoseClaimComesNext(), spa - 1);
  Play("wait 3");
  ASSERT_EQ(SpaAhead(), NameOf(spa - 1)) << "nothing was filled ahead";
  G::sagaMapHandler->ClaimSpaLocation(spa - 1);
  G::sagaMapWindow->RefreshAllPins(progress.SageLocationClaimedId, progress.SagaChestClaimedId);
  ASSERT_EQ(G::lobbyUI->SpaWhoseClaimComesNext(), spa);
  Play("wait 3");
  DrawOffscreen();
  drawing.Disconnect();
  EXPECT_EQ(SpaAhead(), NameOf(spa)) << "the fill was not redone for the next spa";
  EXPECT_EQ(MadeAsTheClaimOpens(spa).Said(), FramesMade{}.Said());
}

// Filled ahead, the window claims nothing, pays nothing, registers with no lesson and saves nothing:
// the save's record is as it was to the letter.
TEST_F(SpaClaimWindowAheadTest, TheFillLeavesNothingThatThePlayerOrHerSaveCouldTell) {
  StartAt(game, kSecondSpasFirstLevel);
  // The lobby does not rest under its settings: what the state tells is read before any fill.
  Play("until playButton\ntap settingsButton\nuntil Settings");
  const int spa = AsBeforeItsClaim();
  const std::string saved = ToJson(*G::userData);
  const Told before = Told::Now();
  ASSERT_GT(FillWindowsAheadNow(), 0);
  ASSERT_EQ(SpaAhead(), NameOf(spa)) << "nothing was filled ahead";
  game.Step();  // what a fill would start runs on from the end of its frame
  EXPECT_EQ(Told::Now().Said(), before.Said());
  EXPECT_TRUE(Told::Now() == before) << "the lessons' marks";
  EXPECT_EQ(ToJson(*G::userData), saved);
  EXPECT_FALSE(G::uiRoot->SpaLocationClaim.IsOpen());
  EXPECT_FALSE(Sees("MapSpaLocationClaim"));
  EXPECT_FALSE(G::tutorialAgentRegistry->IsOpenAgentOf(SagaMapSpaLocationClaim::windowAddress))
      << "the lessons find the window";
}

// After a rest before the claim, the claim's window opens, as the chest's flow brings it once the spa is celebrated,
// on its texts laid out and its pictures and glyphs made, on the largest screen, in Japanese: until its gifts grow in,
// its frames lay out and rasterise nothing, where they laid out 4 texts and rasterised 15 glyphs and 4 pictures.
TEST_F(SpaClaimWindowAheadTest, TheClaimOpensAfterARestOnWhatItDrawsMadeAhead) {
  const int spa = RestBeforeTheClaimInJapaneseOnTheLargestScreen();
  ASSERT_EQ(SpaAhead(), NameOf(spa)) << "the lobby's rest filled nothing in";
  // The map behind is not the window's: as the window opens over it, two of its pins lay out and rasterise their
  // numbers, so it is left out of the count.
  G::sagaMapWindow->Owner()->SetActive(false);
  const int64_t layouts = TextLayoutsBuilt(), glyphs = GlyphsRasterised(), pictures = Sprite::PicturesRasterised();
  Detach(G::sagaMapHandler->OpenSpaLocationClaim(spa));
  for (int frame = 0; frame < kFramesBeforeTheGifts; ++frame) {
    game.Step();
    DrawOffscreen();
  }
  ASSERT_TRUE(G::uiRoot->SpaLocationClaim.IsOpen());
  EXPECT_EQ(TextLayoutsBuilt() - layouts, 0);
  EXPECT_EQ(GlyphsRasterised() - glyphs, 0);
  EXPECT_EQ(Sprite::PicturesRasterised() - pictures, 0);
}

// Its gifts grow in 1.1 s into the opening: what they draw was made ahead with the rest, and the frames of their
// growth rasterise nothing either, where the first of them rasterised their amounts' 7 glyphs.
TEST_F(SpaClaimWindowAheadTest, TheClaimsGiftsGrowInOnWhatWasMadeAhead) {
  const int spa = RestBeforeTheClaimInJapaneseOnTheLargestScreen();
  ASSERT_EQ(SpaAhead(), NameOf(spa)) << "the lobby's rest filled nothing in";
  EXPECT_EQ(MadeAsTheClaimOpens(spa, kFramesUntilAtRest).Said(), FramesMade{}.Said());
}

// The spa's gifts fly to their counters from the claim's button as the claim closes, under her line on the new spa.
// Their flights' copies, hidden, and what they draw are made ahead after the claim: from the tap until they have flown
// a while, before any lands on its counter, their frames rasterise no picture, where they rasterised the flight's
// coin, gem and heart; and until the tap they are never seen.
TEST_F(SpaClaimWindowAheadTest, TheSpasGiftsTakeOffOnPicturesMadeAhead) {
  for (const Look& look : kLooks) {
    SCOPED_TRACE(look.Said());
    RestBeforeTheClaim(look.language, look.screen);
    const Ref<UIAnimationView> flights = G::uiRoot->UIAnimationView.GetWindow();
    const auto particlesShown = [&] {
      int shown = 0;
      for (const auto& system : flights->Owner()->GetComponentsInChildren<ParticleSystem>())
        shown += system->ParticleCount();
      return shown;
    };
    // Made ahead, they are never seen: hidden, as between two flights.
    EXPECT_EQ(particlesShown(), 0);
    EXPECT_EQ(flights->Owner()->GetComponentsInChildren<ParticleSystem>().size(), 0u);
    EXPECT_FALSE(flights->HasFlightsInTheAir());
    ClaimsTheNewSpa player;
    FramesMade before;
    constexpr int kFramesToTheClaim = 1200;
    for (int frame = 0; frame < kFramesToTheClaim && !flights->HasFlightsInTheAir(); ++frame) {
      player.Tap();
      before = FramesMade::SoFar();
      game.Step();
      DrawOffscreen();
    }
    ASSERT_TRUE(flights->HasFlightsInTheAir()) << "the claim never flew its gifts";
    constexpr int kFramesOfFlight = 12, kMostFrames = 120;
    for (int frame = 0, flown = 0; frame < kMostFrames && flown < kFramesOfFlight; ++frame) {
      game.Step();
      DrawOffscreen();
      if (flown > 0 || particlesShown() > 0) ++flown;
    }
    ASSERT_GT(particlesShown(), 0) << "the gifts never showed in flight";
    EXPECT_EQ((FramesMade::SoFar() - before).pictures, 0) << (FramesMade::SoFar() - before).Said();
  }
}

// The flights of the spa's gifts are made ahead one after another, in rests of their own: one of them taking off
// meanwhile, as a gift of a chest flies to the same counter, passes over none of the others, whose take-off then
// rasterises no picture, where the gift after the one in the air was passed over for the round and its flight
// rasterised its picture as it took off.
TEST_F(SpaClaimWindowAheadTest, EachGiftsFlightIsMadeAheadThoughAnotherTakesOffMeanwhile) {
  StartAt(game, kSecondSpasFirstLevel);
  // The lobby does not rest under its settings: the pieces are made here, one by one.
  Play("until playButton\ntap settingsButton\nuntil Settings\nwait 1");
  const int spa = AsBeforeItsClaim();
  DrawOffscreen();
  const Ref<UIAnimationView> flights = G::uiRoot->UIAnimationView.GetWindow();
  const auto counterOf = [&](CurrencyType type) -> Ref<SceneObject> {
    if (type == CurrencyType::Coins) return flights->coinsTargetTransform;
    if (type == CurrencyType::Gems) return flights->gemsTargetTransform;
    if (type == CurrencyType::Energy || type == CurrencyType::InfiniteEnergy) return flights->heartTargetTransform;
    return nullptr;
  };
  std::vector<CurrencyType> gifts;
  for (const CurrencyDisplayData& gift : SagaMapHandler::SpaClaimViewOf(spa).Currencies) {
    if (counterOf(gift.Currency.type)) gifts.push_back(gift.Currency.type);
  }
  ASSERT_GE(gifts.size(), 3u) << "the spa gives too few gifts that fly to a counter";
  constexpr int kMostPieces = 400;
  for (int piece = 0; piece < kMostPieces && flights->Owner()->GetComponentsInChildren<ParticleSystem>(true).empty();
       ++piece) {
    ASSERT_TRUE(WindowTemplatesAhead::FillWindowsAhead()) << "the flights were never copied ahead";
  }
  // The first gift's flight is being made ahead as a flight of the same gift takes off.
  Detach(flights->SpawnParticles(gifts[0], nullptr, counterOf(gifts[0])));
  ASSERT_TRUE(flights->HasFlightsInTheAir());
  FillWindowsAheadNow();
  DrawOffscreen();
  const FramesMade before = FramesMade::SoFar();
  for (size_t gift = 1; gift < gifts.size(); ++gift)
    Detach(flights->SpawnParticles(gifts[gift], nullptr, counterOf(gifts[gift])));
  constexpr int kFramesOfFlight = 12;
  for (int frame = 0; frame < kFramesOfFlight; ++frame) {
    game.Step();
    DrawOffscreen();
  }
  EXPECT_EQ((FramesMade::SoFar() - before).pictures, 0) << (FramesMade::SoFar() - before).Said();
}

// Her line on the new spa is told by the chest's flow as the player claims the spa and its window closes: under it the
// spa's gifts fly to the counters and sparkle there as they land, the spa's pin comes to lead to its upgrades, the
// lobby's note moves on to the spa after it, and the lives that the spa gives count down. What those draw is as much
// her line's frames' as her words are, and is made ahead, as what a window that comes under a line draws is: from the
// frame that begins the line until its hint has shown half a second, no frame rasterises a picture or a glyph, where
// they rasterised the sparkles at two sizes of the counter's bounce, the pin's Upgrade button and its arrow, and the
// glyphs of the note's words, of the pin's caption and of the lives' countdown.
TEST_F(SpaClaimWindowAheadTest, HerLineAsTheClaimClosesFindsWhatFliesAndTheNoteUnderItMade) {
  for (const Look& look : kLooks) {
    SCOPED_TRACE(look.Said());
    RestBeforeTheClaim(look.language, look.screen);
    const FramesMade made = MadeUnderHerLineAsTheClaimCloses();
    EXPECT_EQ(made.pictures, 0) << made.Said();
    EXPECT_EQ(made.glyphs, 0) << made.Said();
  }
}

// Before the new spa's claim, Play leads to the last spa's level that still holds a key, and where that level is a
// hard one it shows in its hard look; the claim moves it on to the new spa's first level, and it takes its plain look
// under her line. What that look draws is made ahead with what else the claim leaves in the lobby: her line's frames
// rasterise no picture, where its fifth rasterised Play's plain picture, never drawn at that size before, on a screen
// turned as the lobby rested.
TEST_F(SpaClaimWindowAheadTest, PlayTakesItsOtherLookUnderHerLineOnWhatWasMadeAhead) {
  for (const Look& look : {Look{LangSupport::EN, {2436, 1125}}, Look{LangSupport::FR, {1218, 562}}}) {
    SCOPED_TRACE(look.Said());
    const Connection drawing = DrawEveryEighthFrame();
    StartAt(game, kSecondSpasFirstLevel, {.chestToClaim = true});
    Play("until playButton\nwait 3");
    Zoq::Copy()->ChangeLanguage(look.language);
    Screen::Resize(static_cast<int>(look.screen.x), static_cast<int>(look.screen.y));
    Play("wait 2");
    DrawOffscreen();
    drawing.Disconnect();
    const auto looks = [] {
      std::vector<std::string> shown;
      for (const auto& image : G::lobbyUI->PlayButtonObject()->GetComponentsInChildren<Image>())
        shown.push_back(image->sprite->name);
      return shown;
    };
    const std::vector<std::string> before = looks();
    ASSERT_THAT(before, testing::Contains("lobby_play_hard")) << "Play does not show its hard look";
    const FramesMade made = MadeUnderHerLineAsTheClaimCloses();
    ASSERT_THAT(looks(), testing::Contains("lobby_play")) << "Play did not take its plain look";
    EXPECT_EQ(made.pictures, 0) << made.Said();
    game.Quit();
    std::filesystem::remove_all(game.Options().dataFolder);
  }
}

// Made ahead, what the claim leaves in the lobby as it closes shows as it would: the gifts sparkle on their
// counters as they land, and no sparkle copied ahead stays hidden there; the spa's pin leads to its upgrades in the
// plain button, the spa before it in the yellow one; the note names the spa after it, and the lives count down. Before
// the claim, what the lobby's rest made ahead for it is not seen, and the pin's hidden panel stands as it stood.
TEST_F(SpaClaimWindowAheadTest, WhatTheClaimLeavesInTheLobbyShowsAsItWouldThoughMadeAhead) {
  const auto lobbyShows = [](int spa) {
    std::vector<std::string> shown;
    for (const int pin : {spa - 1, spa})
      std::ranges::copy(PartsShown(G::sagaMapService->GetSpaButton(pin)->Owner()), std::back_inserter(shown));
    for (const char* part : {"nextSpaUnlock", "energyDisplayUI"})
      std::ranges::copy(PartsShown(G::lobbyUI->Owner()->FindDescendant(part)), std::back_inserter(shown));
    return shown;
  };
  const auto shows = [](const std::vector<std::string>& shown, std::string_view part, std::string_view what) {
    return std::ranges::any_of(shown, [&](const std::string& each) {
      return each.find(part) != std::string::npos && each.find(" unseen ") == std::string::npos && each.ends_with(what);
    });
  };
  // The pin's panel that leads to the spa's upgrades is hidden until the claim, and laid out by the frames that show
  // it: she keeps clear of it as they do.
  const auto panelAsItStands = [](int spa) {
    std::vector<std::string> parts;
    const std::function<void(const SceneObject&)> note = [&](const SceneObject& part) {
      parts.push_back(fmt::format("{} {} {} {}", part.Path(), part.LocalPosition().x, part.Size().x, part.Size().y));
      for (const Ref<SceneObject>& child : part.Children()) note(*child);
    };
    note(*G::sagaMapService->GetSpaButton(spa)->unlockedPanel);
    return parts;
  };
  StartAt(game, kSecondSpasFirstLevel);
  Play("until playButton\nwait 3");
  const int spa = AsBeforeItsClaim();
  // In another language, the hidden panel's caption is to be laid out anew.
  Zoq::Copy()->ChangeLanguage(LangSupport::JA);
  // The pins are laid out again in the frame after, before the lobby rests.
  game.Step();
  DrawOffscreen();
  const std::vector<std::string> before = lobbyShows(spa), panelBefore = panelAsItStands(spa);
  Play("wait 3");
  DrawOffscreen();
  ASSERT_EQ(SpaAhead(), NameOf(spa)) << "nothing was filled ahead";
  EXPECT_THAT(lobbyShows(spa), testing::ContainerEq(before)) << "before the claim";
  EXPECT_THAT(panelAsItStands(spa), testing::ContainerEq(panelBefore)) << "the hidden panel was laid out ahead";

  G::userData->Tutorial.ResetTutorial(TutorialType::NewSpaIntro);
  ClaimsTheNewSpa player;
  int sparkled = 0, hiddenOnACounter = 0;
  const auto landings = [&] {
    for (const auto& system : G::lobbyUI->Owner()->GetComponentsInChildren<ParticleSystem>(true)) {
      if (!system->Owner()->name.starts_with("arrival_sparkle")) continue;
      if (!system->Owner()->ActiveInHierarchy()) ++hiddenOnACounter;
      sparkled += system->ParticleCount();
    }
  };
  constexpr int kFramesToTheLine = 1200, kFramesOfTheLine = 150;
  for (int frame = 0; frame < kFramesToTheLine && G::tutorialService->ActiveTutorial != "new_spa_intro"; ++frame) {
    player.Tap();
    game.Step();
    landings();
  }
  for (int frame = 0; frame < kFramesOfTheLine; ++frame) {
    game.Step();
    landings();
  }
  ASSERT_EQ(G::tutorialService->ActiveTutorial, "new_spa_intro") << "her line is not told";
  EXPECT_GT(sparkled, 0) << "no gift sparkled on its counter";
  EXPECT_EQ(hiddenOnACounter, 0) << "sparkles stood hidden on their counters";
  DrawOffscreen();
  const std::vector<std::string> after = lobbyShows(spa);
  const auto dressed = [&](int pin, std::string_view sprite) {
    return std::ranges::any_of(after, [&](const std::string& part) {
      return part.find(fmt::format("/Spa{}/", pin)) != std::string::npos &&
             part.find("/upgradeButtonBg ") != std::string::npos && part.ends_with(fmt::format(" {}", sprite));
    });
  };
  EXPECT_TRUE(dressed(spa, "btn_upgrade_lobby")) << fmt::format("{}", after);
  EXPECT_TRUE(dressed(spa - 1, "btn_upgrade_lobby_yellow")) << fmt::format("{}", after);
  EXPECT_TRUE(shows(after, "/textNextSpaName ", NameOf(spa + 1))) << fmt::format("{}", after);
  EXPECT_TRUE(std::ranges::any_of(after, [](const std::string& part) {
    return part.find("/timerText ") != std::string::npos && std::regex_search(part, std::regex(R"( \d+\D+ \d+\D+$)"));
  })) << fmt::format("{}", after);
}

}  // namespace
