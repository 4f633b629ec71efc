/*
 * Exercises small components spawned from markup: a button's click sound, an image with a loader,
 * the main canvas's scaling and curved text. The tests that load named assets boot the game first,
 * while the others need only the engine.
 */
#include "engine/audio/audio_source.h"
#include "engine/graphics/screen.h"
#include "engine/graphics/sprite.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/text.h"
#include "support/game_test.h"
#include "ui/widgets/custom_button.h"
#include "ui/widgets/loader_image.h"

namespace {

using SmallComponentsTest = EngineTest;
using AssetWidgetsTest = GameTest;

TEST_F(AssetWidgetsTest, AButtonPlaysItsClipOnceHoweverOftenItWasShown) {
  Boot();
  const auto button = Spawn(R"(<CustomButton component="ButtonClickAudio" audioClip="BGM_lobby"/>)");
  button->SetActive(false);
  button->SetActive(true);
  // Playing the clip adds one AudioSource, so a click handler registered again on the second
  // enabling would show up as two.
  const size_t before = Scene::FindAll<AudioSource>().size();
  button->GetComponent<Button>()->onClick();
  EXPECT_EQ(Scene::FindAll<AudioSource>().size(), before + 1);
}

TEST_F(AssetWidgetsTest, ALoaderImageFallsBackOnThePlainSprite) {
  Boot();
  const auto root = Spawn(R"(<Node><Image component="LoaderImage" image="." size="100"/></Node>)");
  const auto loader = root->GetComponentInChildren<LoaderImage>();
  loader->SetImage("rate_star", {}, 3);
  StepSeconds(1);
  EXPECT_TRUE(loader->image->Enabled());
  EXPECT_EQ(loader->image->sprite->name, "rate_star");
  EXPECT_FALSE(loader->loaderObject);

  Await(loader->SetLoader(true, {}));
  EXPECT_EQ(loader->loaderObject->Size(), Vec2(100));
  // This token reports itself cancelled from the start, so the call must leave neither the picture
  // nor the loader showing.
  loader->SetImage("rate_star", CancellationToken([] { return true; }));
  EXPECT_FALSE(loader->image->Enabled() || loader->loaderObject->ActiveSelf());
}

TEST_F(SmallComponentsTest, TheMainCanvasFollowsTheWindow) {
  const Vec2 original = Screen::Size();
  Spawn(R"(<Camera tag="MainCamera"/>)");
  const auto root =
      Spawn(R"(<Canvas component="CanvasScaler WZKCanvasScaler"><LayoutElement field="_sections"/></Canvas>)");
  // The section's width is the window's width in canvas units: 1920 / 0.7882 is about 2436.
  for (const auto& [width, scale, section] : {std::tuple(2400, 0.96f, 2500.26f), std::tuple(1920, 0.7882f, 2436.0f)}) {
    Screen::Resize(width, 1080);
    StepFrames();
    EXPECT_NEAR(root->GetComponent<Canvas>()->ScaleFactor(), scale, 0.0001f);
    EXPECT_NEAR(root->GetComponentInChildren<LayoutElement>()->PreferredWidth(), section, 0.01f);
  }
  // The screen size outlives this test, so it is put back for those that follow.
  Screen::Resize(original.x, original.y);
}

TEST_F(SmallComponentsTest, CurvedTextLiftsCharactersAndTurnsThemOnSlopes) {
  const auto text =
      Spawn(R"(<Text component="CurvedText" textComponent="." text="Welcome" size="600 100"/>)")->GetComponent<Text>();
  // Warps a character ten units wide, centred at a fraction of the text's width, and returns the
  // heights of its bottom left and bottom right corners.
  const auto bottomEdgeAt = [&](float along) {
    const float x = text->TextBounds().min.x + text->TextBounds().Width() * along;
    CharacterQuad character{{{{x - 5, 0}, {x - 5, 10}, {x + 5, 10}, {x + 5, 0}}}, 0};
    text->warp(character);
    return Vec2(character.corners[0].y, character.corners[3].y);
  };
  EXPECT_LT(glm::distance(bottomEdgeAt(0), Vec2(0)), 0.01f);
  // A quarter of the way along, the curve peaks at 2 and is level, so both corners rise equally.
  // On the way up, at an eighth, the right corner is higher; on the way down, at three eighths, it
  // is lower.
  EXPECT_LT(glm::distance(bottomEdgeAt(0.25f), Vec2(2)), 0.01f);
  EXPECT_GT(bottomEdgeAt(0.125f).y, bottomEdgeAt(0.125f).x + 0.1f);
  EXPECT_LT(bottomEdgeAt(0.375f).y, bottomEdgeAt(0.375f).x - 0.1f);
}

}  // namespace
