// While the lobby rests, the dialog box is copied from its template, hidden, and a lesson's first line speaks from
// that copy rather than making one in the frame that shows it.
#include <algorithm>
#include <optional>

#include "data/db/db_service.h"
#include "drive/start_at.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "framework/copy/copy_manager.h"
#include "framework/zoq.h"
#include "presentation/dialog/dialog_ui.h"
#include "simulation/level_events/dialog_ui_factory.h"
#include "simulation/tutorials/tutorial_actions.h"
#include "simulation/tutorials/tutorial_service.h"
#include "support/game_test.h"
#include "support/lesson_words.h"
#include "ui/widgets/figure_portrait.h"

namespace {

class DialogCopyAheadTest : public GameTest {
 protected:
  // The boxes that stand hidden, made and not shown.
  static std::vector<Ref<DialogUI>> HiddenBoxes() {
    std::vector<Ref<DialogUI>> hidden;
    for (const Ref<DialogUI>& box : Scene::FindAll<DialogUI>(true)) {
      if (box->IsAlive() && !box->Owner()->ActiveInHierarchy()) hidden.push_back(box);
    }
    return hidden;
  }
  static std::vector<Ref<DialogUI>> ShownBoxes() {
    std::vector<Ref<DialogUI>> shown;
    for (const Ref<DialogUI>& box : Scene::FindAll<DialogUI>()) {
      if (box->IsAlive()) shown.push_back(box);
    }
    return shown;
  }
  // Tells the lobby's lesson of the upgrades, as its own pass would, and waits for her hint to tap.
  void TellTheUpgrades() {
    const auto& all = G::dbService->tutorialActions;
    const auto record = std::ranges::find_if(all, [](const auto& r) { return r && r->tutorial == "upgrade_intro"; });
    ASSERT_NE(record, all.end());
    steps_.emplace(G::tutorialService->ShowTutorial(*record));
    Play("until Dialog\nuntil tapToContinue");
  }

  std::optional<Task<int>> steps_;
};

// What each portrait of a box holds: the figures made in it, shown or not.
std::vector<Ref<SceneObject>> FiguresIn(const DialogUI& box) {
  std::vector<Ref<SceneObject>> figures;
  for (const Ref<FigurePortrait>& portrait : box.Owner()->GetComponentsInChildren<FigurePortrait>(true)) {
    for (const Ref<SceneObject>& figure : portrait->Owner()->Children()) {
      if (figure->IsAlive()) figures.push_back(figure);
    }
  }
  return figures;
}

TEST_F(DialogCopyAheadTest, ALessonSpeaksFromTheBoxCopiedWhileTheLobbyRestedAndTheNextRestCopiesAnother) {
  StartAt(game, 8);
  Play("until playButton\nwait 3");
  const std::vector<Ref<DialogUI>> ahead = HiddenBoxes();
  ASSERT_EQ(ahead.size(), 1u) << "the resting lobby kept no box in reserve, or more than one";

  TellTheUpgrades();
  const std::vector<Ref<DialogUI>> shown = ShownBoxes();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0], ahead[0]) << "her first line made a box of its own";
  EXPECT_TRUE(HiddenBoxes().empty()) << "a box was copied while hers showed";

  Play("tap Dialog\nuntil-gone Dialog\nwait 3");
  const std::vector<Ref<DialogUI>> again = HiddenBoxes();
  ASSERT_EQ(again.size(), 1u) << "the rest after her lesson kept no box in reserve";
  EXPECT_NE(again[0], ahead[0]);
}

// Her figure is made in the box kept in reserve while the lobby rests, hidden, and her first line shows that very one
// rather than make her in the frame that shows her.
TEST_F(DialogCopyAheadTest, ALessonsSpeakerIsMadeWhileTheLobbyRestsAndHerLineShowsThatFigure) {
  StartAt(game, 8);
  Play("until playButton\nwait 3");
  const std::vector<Ref<DialogUI>> ahead = HiddenBoxes();
  ASSERT_EQ(ahead.size(), 1u);
  const std::vector<Ref<SceneObject>> made = FiguresIn(*ahead[0]);
  ASSERT_EQ(made.size(), 1u) << "the resting lobby made no figure of her, or more than one";
  for (const Ref<FigurePortrait>& portrait : ahead[0]->Owner()->GetComponentsInChildren<FigurePortrait>(true))
    EXPECT_FALSE(portrait->IsShowing()) << "a figure made ahead counts as shown";
  EXPECT_FALSE(made[0]->ActiveSelf());

  TellTheUpgrades();
  const std::vector<Ref<FigurePortrait>> speaking = LessonWords::ShownFigures();
  ASSERT_EQ(speaking.size(), 1u);
  const std::vector<Ref<SceneObject>> shown = FiguresIn(*ahead[0]);
  ASSERT_EQ(shown.size(), 1u) << "her line made a figure beside the one made ahead";
  EXPECT_EQ(shown[0], made[0]);
  EXPECT_TRUE(shown[0]->ActiveInHierarchy());
  EXPECT_EQ(shown[0]->Parent(), speaking[0]->Owner());
}

// The copy is made in one language and shown in another: its hint reads in the one chosen since.
TEST_F(DialogCopyAheadTest, ABoxCopiedAheadReadsInTheLanguageChosenSince) {
  StartAt(game, 8);
  Play("until playButton\nwait 3");
  ASSERT_EQ(HiddenBoxes().size(), 1u);
  Zoq::Copy()->ChangeLanguage(LangSupport::FR);
  Play("wait 1");

  TellTheUpgrades();
  const std::string hint = Zoq::Copy()->GetCopy("HUD_Gameplay_TapToContinue");
  EXPECT_NE(hint, "Tap to continue");
  EXPECT_TRUE(Sees("\"" + hint + "\""));
  EXPECT_FALSE(Sees("\"Tap to continue\""));
}

}  // namespace
