#include "meta/collection_book/summon_vip_button.h"
#include "data/save/user_data.h"
#include "engine/content/bundle.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "support/game_test.h"
#include "ui/hub/ui_root.h"

namespace {

using SummonVipButtonTest = GameTest;

// Charges of ten points each, two at most: the bar shows the next one, and is full when both are held.
TEST_F(SummonVipButtonTest, ShowsItsChargesAndTheNextOnesFill) {
  Boot();
  const auto button =
      Clone(Content::Find<SceneObject>("SummonVipButton"), G::uiRoot->Owner())->GetComponent<SummonVipButton>();
  ASSERT_TRUE(button);
  const auto fill = button->Owner()->FindDescendant("fill")->GetComponent<Image>();
  const auto text = button->Owner()->FindDescendant("progressText")->GetComponent<Text>();
  const struct {
    int progress;
    const char* shown;
    float filled;
  } cases[] = {{0, "0/2", 0}, {15, "1/2", 0.5f}, {20, "2/2", 1}};
  for (const auto& [progress, shown, filled] : cases) {
    G::userData->specialCustomerUserData.vipProgress = progress;
    button->Setup();
    EXPECT_EQ(text->GetText(), shown);
    EXPECT_FLOAT_EQ(fill->fillAmount, filled);
  }
}

}  // namespace
