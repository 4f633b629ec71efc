// A lesson whose line begins while a cover between two stages hides the whole screen, as the home's teaser, which the
// game begins as the lobby comes back from level 29 with the stars in sight of the home: nothing of her line is placed
// in the frames that nobody sees but where the collection book's note, which keeps clear of her, asks where she will
// stand, and each frame that shows her line has her words where a search over what that frame shows puts them.
#include <gtest/gtest.h>

#include <ranges>

#include "app/g.h"
#include "app/scenes/splash_screen.h"
#include "data/save/user_data.h"
#include "drive/on_screen.h"
#include "drive/start_at.h"
#include "engine/graphics/screen.h"
#include "engine/motion/animator.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/screen_space.h"
#include "engine/ui/text.h"
#include "framework/copy/copy_manager.h"
#include "framework/zoq.h"
#include "meta/collection_book/collection_book_hud.h"
#include "presentation/dialog/dialog_ui.h"
#include "presentation/dialog/lesson_placement.h"
#include "simulation/tutorials/tutorial_service.h"
#include "support/game_test.h"
#include "support/lesson_words.h"
#include "support/road_looks.h"
#include "ui/alerts/fade_screen.h"
#include "ui/lobby/lobby_ui.h"

namespace {

constexpr const char* kTeaser = "home_decor_teaser";

// Whether a cover between two stages is drawn whole over the screen in the frame just drawn: read off what it draws,
// not asked of the game.
bool DrawnWhole() {
  const auto whole = [](const Ref<Component>& cover) {
    for (const auto& group : cover->Owner()->GetComponentsInChildren<CanvasGroup>()) {
      if (group->Owner()->ActiveInHierarchy() && group->alpha >= 1) return true;
    }
    return false;
  };
  return std::ranges::any_of(Scene::FindAll<FadeScreen>(), whole) ||
         std::ranges::any_of(Scene::FindAll<SplashScreen>(), whole);
}

// The words of the collection book's note beside its button: the mission that it announces, none while it shows none.
std::string TheBooksNote() {
  const auto book = G::lobbyUI ? G::lobbyUI->collectionBookHud : nullptr;
  std::vector<std::string> words = book ? OnScreen::TextsOf(book->Owner()) : std::vector<std::string>{};
  std::erase(words, "!");
  return words.empty() ? std::string() : words.front();
}

// Her figure's and her words' places searched so far.
uint64_t Searched() {
  const LessonPlacement::Searches made = LessonPlacement::SearchesMade();
  return made.figure + made.words;
}

std::string Where(const std::optional<Rect>& rect) {
  return rect ? fmt::format("{:.0f},{:.0f} {:.0f} x {:.0f}", rect->min.x, rect->min.y, rect->Width(), rect->Height())
              : "nowhere";
}

// Her teaser's line, frame by frame from its first: the searches for a place that each frame made, and, as her staging
// has placed her for the frame, where her words stand against where a staging that kept nothing from the frames before
// places them then, over the same lobby. A staging placed afresh there searches too; those searches are not counted.
struct TheTeasersFrames {
  int hidden = 0, seen = 0;
  std::vector<std::string> searchedUnder, keptElsewhere;
  int notesPlacedUnder = 0;
  // The frames, counted from the first seen, that searched before the hint to tap came, which is placed as it comes.
  std::vector<int> searchedBeforeTheHint;
};

class LessonUnderTheCoverTest : public GameTest {
 protected:
  TheTeasersFrames WatchTheTeaser(int framesSeen);
};

TheTeasersFrames LessonUnderTheCoverTest::WatchTheTeaser(int framesSeen) {
  // Her words keep their place while what they keep clear of stands within a sway of where it stood as it was found,
  // as her figure breathes and the book's count runs: a search afresh may then find them that much aside, 12 pixels
  // on the least screen's height, and her figure and the lobby are drawn larger on a larger screen.
  constexpr float kSway = 12, kLeastHeight = 562;
  TheTeasersFrames frames;
  uint64_t searches = Searched(), afresh = 0;
  std::vector<std::string> elsewhere;  // in the frame being made
  std::string shownNote;
  std::optional<Connection> staged;
  const EachFrameWatch watch(game, [&] {
    const uint64_t now = Searched();
    const uint64_t made = now - std::exchange(searches, now) - std::exchange(afresh, 0);
    const std::vector<std::string> thisFrame = std::exchange(elsewhere, {});
    if (G::tutorialService->ActiveTutorial != kTeaser || frames.seen >= framesSeen) return;
    const auto dialogs = Scene::FindAll<DialogUI>();
    if (dialogs.empty() || !dialogs.front()->Owner()->ActiveInHierarchy()) return;
    if (!staged) {
      staged = dialogs.front()->Staged.Add([&, dialog = dialogs.front()] {
        const uint64_t before = Searched();
        const std::vector<LessonStaging::Afresh> fresh = dialog->StagedAfresh();
        afresh += Searched() - before;
        const auto& slots = dialog->DialogUIPositionDatas();
        for (size_t slot = 0; slot < slots.size() && slot < fresh.size(); ++slot) {
          const Ref<SceneObject> box = slots[slot].Box();
          const std::optional<Rect> words =
              box->ActiveInHierarchy() ? std::optional(ScreenSpace::RectOf(box)) : std::nullopt;
          const float kSamePlace = kSway * static_cast<float>(Screen::Height()) / kLeastHeight;
          const bool same =
              words && fresh[slot].words
                  ? glm::all(glm::lessThanEqual(glm::abs(words->min - fresh[slot].words->min), Vec2(kSamePlace))) &&
                        glm::all(glm::lessThanEqual(glm::abs(words->max - fresh[slot].words->max), Vec2(kSamePlace)))
                  : words.has_value() == fresh[slot].words.has_value();
          if (!same)
            elsewhere.push_back(fmt::format("at {} where afresh at {}", Where(words), Where(fresh[slot].words)));
        }
      });
      return;  // her first frame was staged before the watch could look
    }
    const std::string note = TheBooksNote();
    const bool noteCame = !note.empty() && std::exchange(shownNote, note) != note;
    if (DrawnWhole()) {
      ++frames.hidden;
      frames.notesPlacedUnder += noteCame;
      if (made > 0 && !noteCame)
        frames.searchedUnder.push_back(fmt::format("hidden frame {}: {} searches", frames.hidden, made));
      return;
    }
    ++frames.seen;
    // The hint to tap comes a second and a half into her line.
    constexpr int kFramesBeforeTheHint = 60;
    if (made > 0 && frames.seen <= kFramesBeforeTheHint) frames.searchedBeforeTheHint.push_back(frames.seen);
    for (const std::string& place : thisFrame)
      frames.keptElsewhere.push_back(fmt::format("{} frames after the cover began to fade: {}", frames.seen, place));
  });
  Play("play-to 30");
  for (int frame = 0; frame < 3 * framesSeen && frames.seen < framesSeen; ++frame) game.Step();
  if (staged) staged->Disconnect();
  return frames;
}

// Coming back from level 29 the lobby comes in under the plain fade, the collection book announcing under it what the
// level moved: her words were once placed in 18 of the 33 frames that it hid, for nobody; once placed in the last of
// them and kept, beside a book's card that stood elsewhere once it showed; and the book's card, placed under the cover,
// kept clear of her where she stood unplaced. With nothing to announce, nothing moves under the cover, and once the
// place is found nothing asks for another.
TEST_F(LessonUnderTheCoverTest, HerLineIsPlacedOnlyInFramesThatShowAndWhereASearchOverThemPutsIt) {
  constexpr int kFramesSeen = 90;
  struct Row {
    const char* lobby;
    bool announces;
    int width, height;
    LangSupport language;
  };
  for (const Row& row : {Row{"the road's lobby", true, 1218, 562, LangSupport::EN},
                         Row{"the road's lobby", true, 2436, 1125, LangSupport::JA},
                         Row{"a lobby with nothing to announce", false, 1218, 562, LangSupport::EN}}) {
    SCOPED_TRACE(fmt::format("{} at {}x{} in language {}", row.lobby, row.width, row.height, int(row.language)));
    StartAt(game, 29, {.asOnTheRoad = true});
    Zoq::Copy()->ChangeLanguage(row.language);
    Screen::Resize(row.width, row.height);
    std::optional<Connection> quiet;
    if (!row.announces) {
      quiet = game.beforeFrame.Add([] {
        for (CollectionBookVIPData& vip : G::userData->collectionBookData.vips) {
          vip.recentAddedProgress = 0;
          vip.hasShownInviteNotif = true;
        }
      });
    }
    const std::optional<TheTeasersFrames> frames = WatchTheTeaser(kFramesSeen);
    if (quiet) quiet->Disconnect();
    ASSERT_GT(frames->hidden, 10) << "the teaser's line no longer begins under the cover: the test shows nothing";
    ASSERT_EQ(frames->seen, kFramesSeen) << "her line did not show for long";
    if (row.announces) EXPECT_GT(frames->notesPlacedUnder, 0) << "the book's note no longer comes under the cover";
    EXPECT_TRUE(frames->searchedUnder.empty())
        << fmt::format("her line was placed in {} of the {} frames that the cover hid:\n{}",
                       frames->searchedUnder.size(), frames->hidden, fmt::join(frames->searchedUnder, "\n"));
    EXPECT_TRUE(frames->keptElsewhere.empty()) << fmt::format(
        "her words stood where a search over the frame does not put them:\n{}", fmt::join(frames->keptElsewhere, "\n"));
    if (!row.announces) {
      EXPECT_EQ(frames->searchedBeforeTheHint, std::vector<int>{1})
          << "her line was placed in other frames than the first that showed, where nothing moved";
    }
  }
}

// Her words, where they are drawn.
std::optional<Rect> HerWords() {
  const Ref<SceneObject> dialog = OnScreen::Find("Dialog");
  if (!dialog) return std::nullopt;
  for (const auto& text : dialog->GetComponentsInChildren<Text>()) {
    if (text->Owner()->name == "Line") return OnScreen::RectOf(text->Owner()->Parent());
  }
  return std::nullopt;
}

// The collection book's note, where it shows: its card at its rest, or on its way there or back.
struct BooksNote {
  std::optional<Rect> card;
  bool atRest = false;
};

BooksNote BooksNoteNow() {
  const Ref<SceneObject> note = OnScreen::Find("Announcement");
  if (!note || !note->ActiveInHierarchy()) return {};
  return {ScreenSpace::RectOf(note), glm::all(glm::equal(Vec2(note->LocalScale()), Vec2(1)))};
}

// As the cover fades, what it lets show is the lobby that it came down over, as it was while her line was placed under
// it: the book's note, which announced under the cover what level 29 moved, shows at its rest from the first frame, and
// her words stand where they first show until the cover has gone. Where the note waited for her line's place rather
// than asking it, it came in as the cover faded, half a second late, grew in and counted in sight, and her words,
// placed in the fade's first frame over a lobby without it, stood 88 px to the left of their place for two frames at
// 1218 x 562 (153 px at 2436 x 1125) and then jumped beside it.
// And she stands where she first shows too: placed afresh in the fade's first frame, beside the lottery wheel's badge
// as it turned, she stood larger over pins 27 and 28 for 27 frames of the fade at 1218 x 562 and then shrank back to
// her place, two frames before the cover was gone, where the wheel's next angle touched her.
TEST_F(LessonUnderTheCoverTest, AsTheCoverFadesTheBooksNoteStandsAtItsRestAndSheAndHerWordsStandStill) {
  constexpr float kSamePlace = 1;
  const struct Look {
    const char* name;
    LangSupport language;
    int width, height;
  } looks[] = {{"1218x562 en", LangSupport::EN, 1218, 562},
               {"2436x1125 en", LangSupport::EN, 2436, 1125},
               {"2436x1125 ja", LangSupport::JA, 2436, 1125}};
  for (const Look& look : looks) {
    SCOPED_TRACE(look.name);
    StartAt(game, 29, {.asOnTheRoad = true});
    Zoq::Copy()->ChangeLanguage(look.language);
    Screen::Resize(look.width, look.height);
    int hidden = 0, fading = 0;
    std::optional<Rect> firstSeen, herFirstSeen;
    std::optional<BooksNote> noteFirstSeen;
    std::vector<std::string> moved, sheMoved;
    const EachFrameWatch watch(game, [&] {
      if (G::tutorialService->ActiveTutorial != kTeaser || !OnScreen::Find("Dialog")) return;
      if (DrawnWhole()) {
        ++hidden;
        return;
      }
      if (hidden == 0) return;
      const bool stillFading = std::ranges::any_of(Scene::FindAll<FadeScreen>(), [](const Ref<FadeScreen>& cover) {
        return cover->Owner()->ActiveInHierarchy();
      });
      if (!stillFading) return;
      ++fading;
      const std::optional<Rect> words = HerWords();
      if (!noteFirstSeen) noteFirstSeen = BooksNoteNow();
      const std::vector<Ref<FigurePortrait>> figures = LessonWords::ShownFigures();
      if (!figures.empty()) {
        const Rect her = ScreenSpace::RectOf(figures.front()->Owner());
        if (!herFirstSeen) herFirstSeen = her;
        if (glm::any(glm::greaterThan(glm::abs(her.min - herFirstSeen->min), Vec2(kSamePlace))) ||
            glm::any(glm::greaterThan(glm::abs(her.max - herFirstSeen->max), Vec2(kSamePlace))))
          sheMoved.push_back(fmt::format("{} frames into the fade: at {} where first seen at {}", fading, Where(her),
                                         Where(herFirstSeen)));
      }
      if (!words) return;
      if (!firstSeen) firstSeen = words;
      if (glm::any(glm::greaterThan(glm::abs(words->min - firstSeen->min), Vec2(kSamePlace))))
        moved.push_back(fmt::format("{} frames into the fade: at {} where first seen at {}", fading, Where(words),
                                    Where(firstSeen)));
    });
    Play("play-to 30");
    for (int frame = 0; frame < 180 && G::tutorialService->ActiveTutorial == kTeaser; ++frame) game.Step();
    ASSERT_GT(hidden, 10) << "the teaser's line no longer begins under the cover: the test shows nothing";
    ASSERT_GT(fading, 10) << "the cover's fade was not seen under her line";
    ASSERT_TRUE(firstSeen) << "her words never showed as the cover faded";
    EXPECT_TRUE(noteFirstSeen && noteFirstSeen->card && noteFirstSeen->atRest)
        << "the book's note, in the fade's first frame, "
        << (!noteFirstSeen || !noteFirstSeen->card ? "did not show"
                                                   : "was on its way, at " + Where(noteFirstSeen->card));
    EXPECT_TRUE(moved.empty()) << fmt::format("her words moved in {} frames as the cover faded, the first:\n{}",
                                              moved.size(), fmt::join(moved | std::views::take(3), "\n"));
    EXPECT_TRUE(sheMoved.empty()) << fmt::format("she moved in {} frames as the cover faded, the first:\n{}",
                                                 sheMoved.size(), fmt::join(sheMoved | std::views::take(3), "\n"));
  }
  Screen::Resize(Screen::kDefaultWidth, Screen::kDefaultHeight);
}

// The lottery wheel's badge turns in the lobby while a free spin waits, one whole turn after another: where her line
// stands in each frame that shows it is the same whichever angle the wheel stood at as her line was placed under the
// cover, as the player cannot know that angle. At 1218 x 562 she stood full size over pins 27 and 28 until the
// wheel's corners came round past its caption, and then smaller beside them: for 27 frames of the fade, or for none,
// or for 20, as the wheel stood.
TEST_F(LessonUnderTheCoverTest, WhereSheStandsAsHerLineShowsIsOneWhateverTheTurningWheelsAngle) {
  constexpr float kSamePlace = 1;
  constexpr float kTurnSeconds = 3;  // the wheel's one whole turn
  constexpr int kFramesSeen = 100;   // more than a whole turn
  for (const RoadLook& look : kSmallestAndLargestLooks) {
    SCOPED_TRACE(look.name);
    std::vector<std::pair<Rect, Rect>> first;
    std::vector<std::string> elsewhere;
    for (const float share : {0.0f, 0.125f, 0.25f, 0.375f, 0.5f, 0.625f, 0.75f, 0.875f}) {
      StartAt(game, 29, {.asOnTheRoad = true});
      Zoq::Copy()->ChangeLanguage(look.language);
      Screen::Resize(look.width, look.height);
      bool turned = false;
      std::vector<std::pair<Rect, Rect>> seen;  // she and her words, in each frame that shows her line
      // As her line begins, the wheel is turned on by a share of its turn, as it would stand had the lobby come a
      // moment later.
      const Connection turn = game.beforeFrame.Add([&] {
        if (turned || G::tutorialService->ActiveTutorial != kTeaser) return;
        const Ref<SceneObject> wheel = OnScreen::Find("lotteryWheelBadge");
        const Ref<SceneObject> icon = wheel ? wheel->FindDescendant("Icon") : nullptr;
        const auto animator = icon ? icon->GetComponent<Animator>() : nullptr;
        if (!animator) return;
        animator->Advance(share * kTurnSeconds);
        turned = true;
      });
      const EachFrameWatch watch(game, [&] {
        if (G::tutorialService->ActiveTutorial != kTeaser || DrawnWhole() || !turned || seen.size() >= kFramesSeen)
          return;
        const std::optional<Rect> words = HerWords();
        const std::vector<Ref<FigurePortrait>> figures = LessonWords::ShownFigures();
        if (words && !figures.empty()) seen.emplace_back(ScreenSpace::RectOf(figures.front()->Owner()), *words);
      });
      Play("play-to 30");
      for (int frame = 0; frame < 3 * kFramesSeen && seen.size() < kFramesSeen; ++frame) game.Step();
      turn.Disconnect();
      ASSERT_TRUE(turned) << "the wheel does not turn as her line begins: the test shows nothing";
      ASSERT_EQ(seen.size(), size_t{kFramesSeen}) << "her line did not show for long";
      if (first.empty()) first = seen;
      const auto same = [&](const Rect& a, const Rect& b) {
        return glm::all(glm::lessThanEqual(glm::abs(a.min - b.min), Vec2(kSamePlace))) &&
               glm::all(glm::lessThanEqual(glm::abs(a.max - b.max), Vec2(kSamePlace)));
      };
      int differing = 0;
      std::optional<size_t> firstDiffering;
      for (size_t frame = 0; frame < seen.size(); ++frame) {
        if (same(seen[frame].first, first[frame].first) && same(seen[frame].second, first[frame].second)) continue;
        ++differing;
        if (!firstDiffering) firstDiffering = frame;
      }
      if (firstDiffering)
        elsewhere.push_back(fmt::format(
            "turned on by {} of a turn: {} frames differ, the first, {} frames in: she at {}, her words at {}, where "
            "at no turn she stood at {}, her words at {}",
            share, differing, *firstDiffering, Where(seen[*firstDiffering].first), Where(seen[*firstDiffering].second),
            Where(first[*firstDiffering].first), Where(first[*firstDiffering].second)));
    }
    EXPECT_TRUE(elsewhere.empty()) << fmt::format("she stood elsewhere at another angle of the wheel:\n{}",
                                                  fmt::join(elsewhere, "\n"));
  }
  Screen::Resize(Screen::kDefaultWidth, Screen::kDefaultHeight);
}

}  // namespace
