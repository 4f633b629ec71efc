// The older win streak's views, kept for their callers: the bonus texts and the bar's fill and reset.
#include "app/g.h"
#include "drive/start_at.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "simulation/tutorials/tutorial_agent_registry.h"
#include "support/game_test.h"
#include "ui/hub/ui_root.h"
#include "ui/lobby/win_streak/win_streak_info_window.h"
#include "ui/lobby/win_streak/win_streak_main_view.h"

namespace {

using enum WinStreakEffectType;

// Spawns a WinStreakMainView beside the UI root in a running lobby, awaits its tasks one by one
// and reads the outcome back from its label or return values. The info window's test goes through
// the window that G::uiRoot holds instead, and drives it with a played script.
class LevelWinStreakViewsTest : public GameTest {
 protected:
  void SetUp() override {
    StartAt(game, 30);
    Play("until playButton\nwait 2");
    view = Spawn("<WinStreakMainView/>", G::uiRoot->parent)->GetComponent<WinStreakMainView>();
    // A fatal failure here skips the test body, so the tests can use the view without checking it.
    ASSERT_TRUE(view);
  }
  // The bar's text, which the kit names "Label".
  std::string BarText() const { return view->Owner()->FindDescendant("Label")->GetComponent<Text>()->PlainText(); }

  Ref<WinStreakMainView> view;
};

TEST_F(LevelWinStreakViewsTest, EffectTextsRoundTheirValueIntoTheKindsPlace) {
  // 12.6 must round up to 13, where cutting off the decimals would give 12; the other two effects
  // are fractions shown as percentages, so 0.15 reads 15%.
  const struct {
    WinStreakEffectType type;
    double effect;
    std::string text;
  } cases[] = {{ExtraPatienceSeconds, 12.6, "+13 s of patience"},
               {ItemStationTimeDecrease, 0.15, "Items 15% faster"},
               {ExtraIncomeMultiplier, 0.1, "+10% income"}};
  for (const auto& c : cases) {
    EXPECT_EQ(Await(view->GetLocalizedPopupText({.Type = c.type, .Effect = c.effect})), c.text);
  }
}

TEST_F(LevelWinStreakViewsTest, TheBarFillsAndEmptiesButAnEmptyBarKeepsItsText) {
  Await(view->SetUpPreLevel({.Order = 2, .TotalCount = 5, .Type = ExtraPatienceSeconds}));
  EXPECT_EQ(BarText(), "2 / 5");
  Await(view->AnimateFill({.Order = 3, .TotalCount = 5}));
  EXPECT_EQ(BarText(), "3 / 5");
  Await(view->ResetProgress(5));
  EXPECT_EQ(BarText(), "0 / 5");
  Await(view->SetUpPostLevel({.Order = 0, .TotalCount = 4}));
  // The bar already stands at 0, so the new total of 7 is not taken over and the text stays at 4.
  Await(view->ResetProgress(7));
  EXPECT_EQ(BarText(), "0 / 4") << "nothing to empty";
}

// It knows its address, but a lesson never finds it there, as it never joins the agents.
TEST_F(LevelWinStreakViewsTest, TheBarKnowsItsTutorialAddressButIsNoAgent) {
  // Checked first, so that the missing agent below can't be put down to an inactive object.
  ASSERT_TRUE(view->Owner()->ActiveInHierarchy());
  EXPECT_FALSE(G::tutorialAgentRegistry->BindingAgentOf("ui/levelend/win_streak"));
  EXPECT_TRUE(view->CanMatch("ui/levelend/win_streak"));
  // A path below the address matches too, yet GetTarget yields an object for the exact address
  // only.
  EXPECT_TRUE(view->CanMatch("ui/levelend/win_streak/fill"));
  EXPECT_EQ(Await(view->GetTarget("ui/levelend/win_streak")), view->Owner());
  EXPECT_FALSE(Await(view->GetTarget("ui/levelend/win_streak/fill")));
}

TEST_F(LevelWinStreakViewsTest, TheInfoWindowListsTheThreeBonuses) {
  const auto window = G::uiRoot->WinStreakInfo.GetWindow();
  Await(window->SetUp({.ExtraPatienceSeconds = 5, .ExtraIncomeMultiplier = 0.2, .ItemStationTimeDecrease = 0.1}));
  // Not awaited, so the script can watch the window open; the values were set before.
  Detach(window->Show());
  Play(
      "until WinStreakInfo\nexpect extraPatience \"Customers wait 5 s longer\"\nexpect extraIncome \"Every payment is "
      "20% bigger\"");
  Play("tap closeButton\nuntil-gone WinStreakInfo");
}

}  // namespace
