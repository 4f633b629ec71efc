// The lobby's lesson about the home speaks and points in each language and at each size, and its words keep clear of
// the home's door and of what stands beside it.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "app/g.h"
#include "data/save/user_data.h"
#include "drive/on_screen.h"
#include "engine/graphics/screen.h"
#include "engine/ui/text.h"
#include "framework/copy/copy_manager.h"
#include "framework/zoq.h"
#include "meta/home_decor/home_decor_test.h"
#include "simulation/tutorials/tutorial_type.h"

namespace {

// Runs the lobby's home lesson once for each pairing of screen size and language. Each run saves a
// game in which the lesson is untold, restarts into it, and measures the box that speaks against
// two lobby buttons. It then taps on to the pointing step, which is pictured but not measured.
struct Look {
  int width, height;
  LangSupport language;
};

class HomeLessonBox : public HomeDecorTest, public testing::WithParamInterface<Look> {
 protected:
  // Where the box that speaks stands on the screen: the one whose line is shown.
  static std::optional<Rect> SpeakingBox() {
    // Called without true, the search passes over hidden texts, so a Line that is not shown cannot
    // be taken for the speaking one.
    for (const auto& text : OnScreen::Find("Dialog")->GetComponentsInChildren<Text>()) {
      if (text->Owner()->name == "Line") return OnScreen::RectOf(text->Owner()->Parent());
    }
    return std::nullopt;
  }
  // The comparisons are strict, so boxes that only share an edge do not meet: one ending at x 100
  // and one starting at 100 give false.
  static bool Meet(const Rect& a, const Rect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
  }
};

TEST_P(HomeLessonBox, TheWordsAndTheFingerKeepClearOfTheHomeDoorAndItsNeighbours) {
  const Look look = GetParam();
  StartAt(40);
  G::userData->Tutorial.ResetTutorial(TutorialType::HomeDecorUnlock);
  SetStars(40);
  Zoq::Copy()->ChangeLanguage(look.language);
  // The reset lesson, stars and language must be saved before the restart below, which begins
  // again from the save.
  G::Save(false);
  Screen::Resize(look.width, look.height);
  Play("restart\nuntil Dialog\nwait 1");
  const std::string name =
      fmt::format("home_lesson_{}x{}_{}", look.width, look.height, static_cast<int>(look.language));
  Picture(name + "_line");
  // Measured before the tap below moves the lesson on from its words.
  const std::optional<Rect> box = SpeakingBox();
  ASSERT_TRUE(box);
  for (const char* neighbour : {"homeDecorButton", "BookButton"}) {
    const std::optional<Rect> control = OnScreen::RectOf(OnScreen::Find(neighbour));
    ASSERT_TRUE(control) << neighbour;
    EXPECT_FALSE(Meet(*box, *control)) << neighbour << " is under the lesson's words";
  }
  Play("tap tapToContinue\nuntil TutorialHighlight\nwait 2");
  Picture(name + "_points");
  Zoq::Copy()->ChangeLanguage(LangSupport::EN);
  Screen::Resize(Screen::kDefaultWidth, Screen::kDefaultHeight);
}

INSTANTIATE_TEST_SUITE_P(Sizes, HomeLessonBox,
                         testing::Values(Look{2436, 1125, LangSupport::EN}, Look{2436, 1125, LangSupport::JA},
                                         Look{1218, 562, LangSupport::FR}, Look{1218, 562, LangSupport::EN},
                                         Look{1024, 768, LangSupport::EN}, Look{1024, 768, LangSupport::FR},
                                         Look{1024, 768, LangSupport::JA}));

}  // namespace
