// Draws canvases and looks at the pixels.
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

#include "engine/graphics/sprite.h"
#include "engine/host/screenshot.h"
#include "support/interface_test.h"

namespace {

using CanvasDrawingTest = InterfaceTest;

TEST_F(CanvasDrawingTest, ASmallPlainSpriteStretchedOverThePageFillsIt) {
  const auto white = New<Sprite>(
      R"(<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32"><path d="M0 0h32v32H0z" fill="#fff"/></svg>)");
  Show(R"(<Image name="Back" anchor="fill" color="#000"/>)");
  Show(R"(<Image anchor="fill" aspect="Stretch"/>)")->GetComponent<Image>()->sprite = white;
  StepFrames();
  const Bitmap shot = TakeScreenshot();
  for (const auto [x, y] : {std::pair(3, 3), std::pair(1218, 562), std::pair(2430, 1120)}) {
    EXPECT_EQ(shot.At(x, y), 0xFFFFFFFFu) << x;
  }
}

// The level's widgets are layers of their own, below the rest of the canvas, and stop being layers while paused.
TEST_F(CanvasDrawingTest, AWindowsDimCoversTheLayersBelowWhetherTheyKeepTheirOwnOrderOrNot) {
  Show(R"(<Node name="Level" component="Canvas" overrideSorting="true" sortingOrder="-2000" anchor="fill">
    <Image anchor="fill" color="#fff"/>
    <Node name="Widget" component="Canvas" overrideSorting="true" sortingOrder="-700" anchor="fill">
      <Image anchor="fill" color="#f00"/>
    </Node>
  </Node>)");
  Show(R"(<Image anchor="fill" color="#00000080"/>)");
  const auto widget = Named<Canvas>("Widget");
  for (const bool ownOrder : {true, false}) {
    widget->overrideSorting = ownOrder;
    StepFrames();
    const uint32_t pixel = TakeScreenshot().At(1218, 562);
    EXPECT_LT(pixel >> 16 & 0xFF, 0x90) << ownOrder;
    EXPECT_GT(pixel >> 16 & 0xFF, 0x70) << ownOrder;
  }
}

// New glyphs are made in the frame's second recording; a frame that lacks only glyphs must still show its text.
TEST_F(CanvasDrawingTest, TextNewToTheAtlasShowsInItsFirstFrame) {
  Show(R"(<Image anchor="fill" color="#fff"/>)");
  StepFrames();
  TakeScreenshot();
  Show(R"(<Text text="WWWW" fontSize="400" color="#000" anchor="fill"/>)");
  StepFrames();
  const Bitmap first = TakeScreenshot();
  EXPECT_TRUE(std::ranges::any_of(first.pixels, [](uint32_t pixel) { return (pixel & 0xFF) < 0x40; }))
      << "no dark pixel of the text";
  EXPECT_EQ(TakeScreenshot().pixels, first.pixels) << "the first frame drew the glyphs otherwise than the next";
}

}  // namespace
