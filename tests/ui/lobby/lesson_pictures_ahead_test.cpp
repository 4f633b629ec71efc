// While the lobby, or a window over it, rests, the pictures of her speech box and of the hint to tap are made at each
// step of scale that the screen may draw them at, so that her line's first frame makes none of them.
#include "app/g.h"
#include "drive/start_at.h"
#include "engine/graphics/screen.h"
#include "engine/graphics/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/screen_space.h"
#include "presentation/dialog/dialog_ui.h"
#include "simulation/level_events/dialog_ui_factory.h"
#include "support/game_test.h"

namespace {

// The screen goes back to its own size for the tests that follow in the process.
class LessonPicturesAheadTest : public GameTest {
 protected:
  ~LessonPicturesAheadTest() override { Screen::Resize(Screen::kDefaultWidth, Screen::kDefaultHeight); }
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

}  // namespace
