// While the lobby, or a window over it, rests, the pictures of her speech box and of the hint to tap are made at each
// step of scale that the screen may draw them at, and her lines are laid out, so that her line's first frames make
// none of them.
#include "app/g.h"
#include "app/game_support.h"
#include "data/config/game_config.h"
#include "data/db/db_service.h"
#include "data/save/cloud_save_data.h"
#include "data/save/cloud_save_handler.h"
#include "data/save/user_data.h"
#include "drive/lessons_met.h"
#include "drive/lessons_told.h"
#include "drive/on_screen.h"
#include "drive/start_at.h"
#include "engine/core/date_time.h"
#include "engine/graphics/screen.h"
#include "engine/graphics/sprite.h"
#include "engine/host/screenshot.h"
#include "engine/ui/glyph_cache.h"
#include "engine/ui/image.h"
#include "engine/ui/screen_space.h"
#include "engine/ui/text.h"
#include "engine/ui/text_shaper.h"
#include "framework/copy/copy_manager.h"
#include "framework/zoq.h"
#include "presentation/dialog/dialog_ui.h"
#include "services/tracking/tracking_handler.h"
#include "simulation/level_events/dialog_event.h"
#include "simulation/level_events/dialog_ui_factory.h"
#include "simulation/tutorials/tutorial_actions.h"
#include "simulation/tutorials/tutorial_service.h"
#include "social/social_handler.h"
#include "support/game_test.h"
#include "support/lesson_at_level.h"

namespace {

// What a lesson's line made for itself, drawn as a player's game draws every frame: the texts that its frames laid out
// from its start until its hint had shown half a second, and the glyphs that its first frame and the frame that first
// showed the hint rasterised.
struct Made {
  int64_t layouts = 0, firstGlyphs = 0, hintGlyphs = 0;
};

// The screen goes back to its own size for the tests that follow in the process.
class LessonPicturesAheadTest : public GameTest {
 protected:
  ~LessonPicturesAheadTest() override { Screen::Resize(Screen::kDefaultWidth, Screen::kDefaultHeight); }

  // A game at that level in that language, with those lessons yet to come.
  void StartWithLessonsToCome(int level, LangSupport language, std::initializer_list<TutorialType> toCome) {
    StartAt(game, level);
    Zoq::Copy()->ChangeLanguage(language);
    for (const TutorialType lesson : toCome) G::userData->Tutorial.ResetTutorial(lesson);
  }

  // Tells the lesson from its first line, as what calls for it does within a frame.
  Made TellTheLine(const Ref<TutorialActions>& lesson) {
    // The window in front drawn, as it was in every frame before: it has laid its texts out and drawn their glyphs.
    DrawOffscreen();
    std::vector<int64_t> glyphs;
    int64_t glyphsBefore = 0;
    int hintsFrame = -1;
    const Connection before = game.beforeFrame.Add([&] { glyphsBefore = GlyphsRasterised(); });
    const Connection after = game.afterFrame.Add([&] {
      DrawOffscreen();
      glyphs.push_back(GlyphsRasterised() - glyphsBefore);
      if (hintsFrame < 0 && Sees("tapToContinue")) hintsFrame = static_cast<int>(glyphs.size()) - 1;
    });
    const int64_t layoutsBefore = TextLayoutsBuilt();
    std::optional<Task<int>> told;
    Post([&] { told = G::tutorialService->ShowTutorial(lesson, {}, FirstLineStep(*lesson)); });
    Play("until Dialog\nuntil tapToContinue\nwait 0.5");
    before.Disconnect();
    after.Disconnect();
    return {TextLayoutsBuilt() - layoutsBefore, glyphs.at(0), glyphs.at(hintsFrame)};
  }
};

// Those that her box and the hint draw, and at how many pixels to a unit of the dialog: her box, its fill and its
// tail at her box's own size and shrunk to half as her words make room; the hint's pointer likewise.
struct Drawn {
  const char* sprite;
  float atItsOwnSize;
};
constexpr Drawn kDrawn[] = {{"kit_bubble", 1}, {"kit_round", 1}, {"kit_bubble_tail", 1.357f}, {"kit_down", 0.8125f}};
constexpr float kBoxScales[] = {1, 0.8f, 0.63f, 0.5f};

Ref<Sprite> SpriteOfTheDialog(std::string_view name) {
  for (const Ref<Image>& image : G::dialogUiFactory->Prefab()->Owner()->GetComponentsInChildren<Image>(true)) {
    if (image->sprite && image->sprite->name == name) return image->sprite;
  }
  throw std::runtime_error(fmt::format("the dialog draws no {}", name));
}

// The pictures that a frame drawing the dialog now would still have to make.
std::vector<std::string> LeftToMake() {
  const Ref<SceneObject> dialogs = G::dialogUiFactory->Owner();
  const float perUnit = ScreenSpace::RectOf(dialogs).Width() / dialogs->Size().x;
  std::vector<std::string> left;
  for (const Drawn& drawn : kDrawn) {
    for (const float scale : kBoxScales) {
      // Asked as a frame would ask: making it now is what the frame would have had to do.
      if (SpriteOfTheDialog(drawn.sprite)->MakeAhead(perUnit * drawn.atItsOwnSize * scale))
        left.push_back(fmt::format("{} at {}", drawn.sprite, scale));
    }
  }
  return left;
}

TEST_F(LessonPicturesAheadTest, TheRestingLobbyOrWindowMakesHerBoxsPicturesForItsScreenAndAgainForAnother) {
  StartAt(game, 6);
  Play("until playButton\nwait 2");
  EXPECT_THAT(LeftToMake(), testing::IsEmpty()) << "in the lobby";
  Screen::Resize(2436, 1125);
  Play("wait 2");
  EXPECT_THAT(LeftToMake(), testing::IsEmpty()) << "in the lobby, once the screen grew";
  Screen::Resize(1024, 768);
  Play("tap playButton\nuntil Classic/playButton\nwait 2");
  EXPECT_THAT(LeftToMake(), testing::IsEmpty()) << "over the level's window";
}

// The lines of the lessons that the player may yet be told, and the hint to tap, are laid out while the lobby, or a
// window over it, rests, in the language in use, and their glyphs drawn at each size that her box may take on the
// screen: from such a line's start until her hint has shown, its frames lay out no text, where they laid out her words
// at each width that her staging tried, and the hint as it showed; and neither its first frame nor the hint's
// rasterises a glyph, where they drew her words, her name and the hint's label. A lesson that the player has had is
// left out, and its line, told all the same, lays its words out itself.
TEST_F(LessonPicturesAheadTest, TheRestingLobbyOrWindowLaysOutTheLinesOfTheLessonsToComeInTheLanguageInUse) {
  constexpr const char* kUpgradeScreen = "tap playButton\nuntil UpgradeScreen/playButton\nwait 2";
  const struct {
    LessonAtLevel at;
    bool had;
    LangSupport language;
  } rows[] = {
      {{"upgrade_intro", 8, "wait 2"}, false, LangSupport::FR},
      {{"upgrade_intro", 8, "wait 2"}, true, LangSupport::FR},
      {{"pre_level_upgrade_intro", 12, kUpgradeScreen}, false, LangSupport::FR},
      {{"pre_level_upgrade_intro", 12, kUpgradeScreen}, false, LangSupport::JA},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(fmt::format("{}, {}, {}", row.at.lesson, row.had ? "had" : "to come", static_cast<int>(row.language)));
    StartAt(game, row.at.level);
    G::gameConfig->abTestConfig.preLevelUpgradeFlag = true;
    Play("until playButton\nwait 3");
    const Ref<TutorialActions>& lesson = LessonNamed(row.at.lesson);
    if (!row.had) G::userData->Tutorial.ResetTutorial(lesson->type);
    Zoq::Copy()->ChangeLanguage(row.language);
    Play(row.at.open);
    const Made made = TellTheLine(lesson);
    if (row.had) {
      EXPECT_GT(made.layouts, 0);
      continue;
    }
    EXPECT_EQ(made.layouts, 0);
    EXPECT_EQ(made.firstGlyphs, 0) << "in the line's first frame";
    EXPECT_EQ(made.hintGlyphs, 0) << "in the hint's frame";
  }
}

// A Japanese player with every lesson yet to come needs more glyphs than the cache keeps made ahead, at 2436 x 1125 the
// most: the lines are walked soonest first, those of the lessons due where she stands, so that what is kept serves
// the lesson that comes next, in the lobby or over the window that she opens from it; and the glyphs of a lesson had
// give way to those of lessons to come.
TEST_F(LessonPicturesAheadTest, WithEveryLessonYetToComeTheOneThatComesNextIsMadeFirst) {
  constexpr const char* kLevelWindow = "tap playButton\nuntil Classic/playButton\nwait 2";
  const LessonAtLevel rows[] = {
      {"key_intro", 6, "wait 0.1"},
      {"prelevel_tutorial", 6, kLevelWindow},
      {"upgrade_intro", 8, "wait 0.1"},
      {"booster_premium_services", 15, kLevelWindow},
      {"collection_book_vip_intro", 23, "wait 0.1"},
      {"collection_book_vip_invite", 24, "wait 0.1"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(fmt::format("{} before level {}", row.lesson, row.level));
    Screen::Resize(2436, 1125);
    StartAt(game, row.level);
    Play("until playButton\nwait 1");
    Zoq::Copy()->ChangeLanguage(LangSupport::JA);
    for (TutorialEntry& entry : G::userData->Tutorial.Entries) entry.StateNow = TutorialEntry::State::None;
    Play("wait 6");
    Play(row.open);
    ASSERT_FALSE(G::tutorialService->IsRunning()) << G::tutorialService->ActiveTutorial << " was told by itself";
    const Made made = TellTheLine(LessonNamed(row.lesson));
    EXPECT_EQ(made.layouts, 0);
    EXPECT_EQ(made.firstGlyphs, 0) << "in the line's first frame";
    EXPECT_EQ(made.hintGlyphs, 0) << "in the hint's frame";
  }
}

// The lobby tells the endless level's lesson as soon as the level that unlocks it is reached, while its event runs, a
// second after the player turned her screen to another size or chose another language. Her next line's words are made
// before the windows that the lobby brings after it are filled in for the new screen: filled first, frame after frame,
// they left her line seven frames of rest, two of them its turns beside her box's pictures and the staging, and its
// first frame and the hint's rasterised 3 to 8 and 4 to 19 glyphs of her words, her name and the hint in English, 23
// and 15 in Japanese.
TEST_F(LessonPicturesAheadTest, HerNextLineIsMadeBeforeTheWindowsThatTheLobbyFillsInForTheNewScreen) {
  const auto endless = std::ranges::find_if(kLobbyLessonsMet, &LessonMet::whileTheEndlessLevelRuns);
  ASSERT_NE(endless, std::end(kLobbyLessonsMet));
  const struct {
    int width, height;
    LangSupport language;
  } looks[] = {{2436, 1125, LangSupport::EN},
               {1218, 562, LangSupport::EN},
               {1024, 768, LangSupport::EN},
               {2436, 1125, LangSupport::JA}};
  for (const auto& look : looks) {
    SCOPED_TRACE(fmt::format("{}x{} in language {}", look.width, look.height, static_cast<int>(look.language)));
    WallClock::UseVirtualTime(DayToMeet(*endless));
    StartAt(game, endless->level, SaveOf(*endless));
    // Every eighth frame drawn before her line, as the lobby is drawn between its windows' openings, which rests once
    // its own flows have run, the book's announcements among them.
    int frames = 0;
    const Connection drawing = game.afterFrame.Add([&] {
      if (++frames % 8 == 0) DrawOffscreen();
    });
    const TheRowsLobby lobby(game, *endless);
    const Ref<TutorialActions>& lesson = LessonNamed(endless->tutorial);
    G::userData->Tutorial.ResetTutorial(lesson->type);
    Zoq::Copy()->ChangeLanguage(look.language);
    Screen::Resize(look.width, look.height);
    Play("wait 1");
    drawing.Disconnect();
    ASSERT_FALSE(G::tutorialService->IsRunning()) << G::tutorialService->ActiveTutorial << " was told by itself";
    const Made made = TellTheLine(lesson);
    EXPECT_EQ(made.layouts, 0);
    EXPECT_EQ(made.firstGlyphs, 0) << "in the line's first frame";
    EXPECT_EQ(made.hintGlyphs, 0) << "in the hint's frame";
  }
}

// The glyphs of the labels that the dialog shows now that a frame drawing it would still have to make, at the size it
// would draw them: asked as the frame would ask, so that making them now is what the frame would have had to do.
int64_t HerGlyphsLeftToMake() {
  int64_t left = 0;
  for (const Ref<Text>& label : OnScreen::Find("Dialog")->GetComponentsInChildren<Text>()) {
    if (!label->Owner()->ActiveInHierarchy()) continue;
    const Rect unit = ScreenSpace::RectOf(label->Owner(), Rect{{0, 0}, {1, 1}});
    left += label->MakeGlyphsAhead(std::max(unit.Width(), unit.Height()), std::numeric_limits<int>::max());
  }
  return left;
}

// A new player's first lobby after level 5, where the lobby's queue shows what the level earned and then its pass
// tells the replay's lesson and, right after it, the keys' lesson: a quick player taps each line away, and what it
// points at, a fraction of a second after it shows, so that the keys' line begins in the frame that ends the replay's.
// Neither line lays out a text, and neither's first frame makes a glyph of her words, where the queue's flows left no
// rest in which her box was copied ahead, and nothing was laid out.
TEST_F(LessonPicturesAheadTest, LessonsToldOneRightAfterAnotherInTheFirstLobbyFindTheirLinesMade) {
  for (const LangSupport language : {LangSupport::EN, LangSupport::JA}) {
    SCOPED_TRACE(static_cast<int>(language));
    StartWithLessonsToCome(5, language, {TutorialType::ReplayLevel, TutorialType::KeyIntro});
    Play("play-to 6");
    // For each lesson, the texts laid out in the frames that showed its line and the glyphs left at its first.
    std::map<std::string, std::pair<int64_t, int64_t>> made;
    std::string telling;
    int64_t layoutsAtFrame = 0, layoutsBefore = 0;
    const Connection before = game.beforeFrame.Add([&] { layoutsAtFrame = TextLayoutsBuilt(); });
    const Connection after = game.afterFrame.Add([&] {
      const std::string& now = G::tutorialService->ActiveTutorial;
      if (!Sees("Dialog")) {
        telling.clear();
      } else if (now != telling) {
        telling = now;
        layoutsBefore = layoutsAtFrame;
        made[now].second = HerGlyphsLeftToMake();
      }
      if (!telling.empty()) made[telling].first = TextLayoutsBuilt() - layoutsBefore;
      DrawOffscreen();
    });
    Play(
        "until Dialog\nwait 0.3\ntap Dialog\nuntil TutorialHighlight\nwait 0.3\ntap Level3/button\nuntil Dialog\n"
        "wait 0.3\ntap Dialog\nwait 1");
    before.Disconnect();
    after.Disconnect();
    for (const char* lesson : {"replay_level", "key_intro"}) {
      ASSERT_TRUE(made.contains(lesson)) << lesson << " was not told";
      EXPECT_EQ(made[lesson].first, 0) << lesson << "'s texts laid out over its line";
      EXPECT_EQ(made[lesson].second, 0) << lesson << "'s glyphs left to make in its first frame";
    }
  }
}

// A lesson whose first step waits for its window is under way from the moment the lobby's pass begins it, and the
// player may look around the lobby for a while before she opens that window: its line, told once the window is open,
// is still to come, the soonest of all. The walks over the lines that the lobby's rest makes meanwhile keep what was
// made for it, and its first frame and the hint's rasterise none of her words, where the glyphs made for it before it
// began were let go as the next walk, which passed it over as begun, came to its end.
TEST_F(LessonPicturesAheadTest, TheLineOfALessonUnderWayIsKeptUntilItIsTold) {
  for (const LangSupport language : {LangSupport::EN, LangSupport::JA}) {
    SCOPED_TRACE(static_cast<int>(language));
    StartWithLessonsToCome(6, language, {TutorialType::PreLevel});
    Play("until playButton\nwait 3");
    // Begun as the lobby's pass begins a lesson, from its first step.
    const Ref<TutorialActions>& lesson = LessonNamed("prelevel_tutorial");
    std::optional<Task<int>> told;
    Post([&] {
      G::tutorialService->ActiveTutorial = lesson->tutorial;
      told = G::tutorialService->ShowTutorial(lesson);
    });
    Play("wait 3");
    ASSERT_EQ(G::tutorialService->ActiveTutorial, "prelevel_tutorial");
    ASSERT_FALSE(Sees("Dialog"));
    std::vector<int64_t> glyphs;
    int64_t glyphsBefore = 0;
    int firstFrame = -1, hintsFrame = -1;
    const Connection before = game.beforeFrame.Add([&] { glyphsBefore = GlyphsRasterised(); });
    const Connection after = game.afterFrame.Add([&] {
      DrawOffscreen();
      glyphs.push_back(GlyphsRasterised() - glyphsBefore);
      const int now = static_cast<int>(glyphs.size()) - 1;
      if (firstFrame < 0 && Sees("Dialog")) firstFrame = now;
      if (firstFrame >= 0 && hintsFrame < 0 && Sees("tapToContinue")) hintsFrame = now;
    });
    // The window's own frames draw the window's texts: only those of her line are counted.
    Play("tap playButton\nuntil Classic/playButton\nuntil Dialog\nuntil tapToContinue\nwait 0.5");
    before.Disconnect();
    after.Disconnect();
    ASSERT_GE(hintsFrame, 0);
    EXPECT_EQ(glyphs.at(firstFrame), 0) << "in the line's first frame";
    EXPECT_EQ(glyphs.at(hintsFrame), 0) << "in the hint's frame";
    Play("tap Dialog\nwait 1");
    G::tutorialService->Reset();
  }
}

// What is made ahead is made again wherever what was made may be gone or the lessons to come may be others, as the
// player changes the language, the screen takes another size, a lesson is had or reset, a restored save brings other
// marks, or the shaper forgot what it set as its memory filled with a level's texts: once the lobby has rested after
// that, the line's frames lay out nothing and its first frame and the hint's draw no new glyph. Each cause comes after
// a first walk over the lines has ended.
TEST_F(LessonPicturesAheadTest, TheLinesAreLaidOutAgainOnceTheLanguageTheLessonsMarksOrTheShapersMemoryChange) {
  using Change = std::function<void(const TutorialActions&)>;
  const struct {
    const char* cause;
    bool hadAtFirst;
    Change change;
    // What the first walk meets, where it is not the game as it starts.
    std::function<void()> first;
  } rows[] = {
      {"the language changed", false, [](const TutorialActions&) { Zoq::Copy()->ChangeLanguage(LangSupport::FR); }},
      {"the screen took another size", false, [](const TutorialActions&) { Screen::Resize(2436, 1125); }},
      // A Japanese player with every lesson yet to come: the walk for the smaller screen fills what the glyph cache
      // keeps made ahead, which must be let go for the larger one to make its own.
      {"the screen took another size once the glyphs kept ahead were full", false,
       [](const TutorialActions&) { Screen::Resize(2436, 1125); },
       [] {
         Zoq::Copy()->ChangeLanguage(LangSupport::JA);
         Screen::Resize(1218, 562);
         for (TutorialEntry& entry : G::userData->Tutorial.Entries) entry.StateNow = TutorialEntry::State::None;
       }},
      {"the lesson's mark came off", true,
       [](const TutorialActions& lesson) { G::userData->Tutorial.ResetTutorial(lesson.type); }},
      {"a restored save had it yet to come", true,
       [](const TutorialActions& lesson) {
         CloudSaveData restored{*G::userData, *G::gameSupport->trackingHandler->trackingData};
         restored.userData.Tutorial.ResetTutorial(lesson.type);
         G::gameSupport->socialHandler->cloudSaveHandler->SetUserDataFromCloudSave(restored);
       }},
      {"the shaper's memory filled", false,
       [](const TutorialActions&) {
         const int64_t forgotten = TextSettingsForgotten();
         for (int width = 1; TextSettingsForgotten() == forgotten; ++width)
           ShapeText({.text = "Spa", .fontSize = 44, .width = static_cast<float>(width)});
       }},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.cause);
    Screen::Resize(Screen::kDefaultWidth, Screen::kDefaultHeight);
    StartAt(game, 8);
    Play("until playButton\nwait 3");
    const auto& all = G::dbService->tutorialActions;
    const auto record = std::ranges::find_if(all, [](const auto& r) { return r && r->tutorial == "upgrade_intro"; });
    ASSERT_NE(record, all.end());
    if (!row.hadAtFirst) G::userData->Tutorial.ResetTutorial((*record)->type);
    if (row.first) row.first();
    Play("wait 2");
    row.change(**record);
    Play("wait 2");
    const Made made = TellTheLine(*record);
    EXPECT_EQ(made.layouts, 0);
    EXPECT_EQ(made.firstGlyphs, 0) << "in the line's first frame";
    EXPECT_EQ(made.hintGlyphs, 0) << "in the hint's frame";
  }
}

}  // namespace
