// The lobby's picture drawn off screen in 16 bits, and shown on a quad that fills another camera's view.
#include "ui/screen/render_texture_setter.h"

#include <gtest/gtest.h>

#include "engine/graphics/texture.h"
#include "engine/host/screenshot.h"
#include "support/engine_test.h"

namespace {

using RenderTextureSetterTest = EngineTest;

// A camera that sees nothing but its own background draws it into the lobby's texture, which the other camera shows
// over the whole screen: what reaches the screen has the few shades of five and six bits a colour.
TEST_F(RenderTextureSetterTest, TheLobbysPictureIsDrawnInSixteenBitsAndFillsTheScreen) {
  Spawn(R"(<Node>
    <Camera name="Showing" orthographic="true" orthographicSize="2" cullingMask="1" position="0 0 -10"/>
    <Quad name="Picture" component="ScaleToFitScreen" targetCamera="#Showing" targetRenderer="."/>
    <Camera name="Game" cullingMask="0" backgroundColor="#8040C0"/>
    <RenderTextureSetter gameCamera="#Game"/>
  </Node>)");
  const Ref<RenderTexture> picture = RenderTextureSetter::LobbyRenderTexture;
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->Format(), RenderTextureFormat::RGB565);
  EXPECT_EQ(picture->depthStencilFormat, DepthStencilFormat::D16_UNorm);
  StepFrames(2);

  const Bitmap shot = TakeScreenshot();
  for (const auto [x, y] :
       {std::pair(20, 20), std::pair(shot.width / 2, shot.height / 2), std::pair(shot.width - 20, shot.height - 20)}) {
    const uint32_t pixel = shot.At(x, y);
    const int red = (pixel >> 16) & 0xFF, blue = pixel & 0xFF;
    // In eight bits a colour these would read 128 and 192.
    EXPECT_NEAR(red, 132, 1) << x << "," << y;
    EXPECT_NEAR(blue, 189, 1) << x << "," << y;
  }
}

}  // namespace
