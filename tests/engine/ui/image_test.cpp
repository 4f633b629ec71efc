// Draws images on a canvas and looks at the pixels.
#include "engine/ui/image.h"

#include "engine/graphics/sprite.h"
#include "engine/host/screenshot.h"
#include "support/interface_test.h"

namespace {

using ImageTest = InterfaceTest;

TEST_F(ImageTest, ASmallPlainSpriteStretchedOverThePageFillsIt) {
  const auto white = New<Sprite>(
      R"(<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32"><path d="M0 0h32v32H0z" fill="#fff"/></svg>)");
  // The black image lies beneath the white one, so a pixel that the stretched sprite misses, or
  // covers only in part at its edge, comes out darker than full white.
  Show(R"(<Image name="Back" anchor="fill" color="#000"/>)");
  Show(R"(<Image anchor="fill" aspect="Stretch"/>)")->GetComponent<Image>()->sprite = white;
  StepFrames();
  const Bitmap shot = TakeScreenshot();
  // Two points near opposite corners and one in the middle.
  for (const auto [x, y] : {std::pair(3, 3), std::pair(1218, 562), std::pair(2430, 1120)}) {
    EXPECT_EQ(shot.At(x, y), 0xFFFFFFFFu) << x;
  }
}

}  // namespace
