// What the device may not reorder, however few calls it would save: a model between two labels and the clear of one
// mask before the next.
#include "engine/graphics/renderer.h"
#include "engine/graphics/texture_atlas.h"
#include "support/sketch_test.h"

namespace {

class DrawOrderTest : public SketchTest {
 protected:
  const Ref<Texture> white = New<Texture>(Bitmap(4, 4, 0xFFFFFFFF)), paper = New<Texture>(Bitmap(4, 4, 0xFFFFFFFF));
};

// Her figure stands over a window between its labels: a label drawn after her, on the page of one drawn before her,
// stays over her, and she over the one before.
TEST_F(DrawOrderTest, ALabelDrawnAfterAModelStaysOverIt) {
  const auto figure = Spawn(R"(<Box position="50 50 0" size="40" color="#0f0" glow="1"/>)");
  const auto window = AddOverlay([&](DrawList& list) {
    list.AddRect({{0, 0}, {40, 100}}, {white}, {1, 0, 0});
    figure->GetComponent<Renderer>()->Draw(list);
    list.transform = Mat4(1);
    list.AddRect({{60, 0}, {100, 100}}, {white}, {0, 0, 1});
  });
  figure->SetParent(window);
  const Bitmap picture = TakeScreenshot();
  EXPECT_EQ(PixelAt(picture, 20, 50), kRed);
  EXPECT_EQ(PixelAt(picture, 35, 50), kGreen) << "the label before her came over her";
  EXPECT_EQ(PixelAt(picture, 50, 50), kGreen);
  EXPECT_EQ(PixelAt(picture, 65, 50), kBlue) << "the label after her went under her";
  EXPECT_EQ(PixelAt(picture, 80, 50), kBlue);
}

// Two lists side by side, each inside a mask of its own at the same depth of masks: what the second shows lies only
// inside its own mask, though it stands where the first one's mask let its cells show.
TEST_F(DrawOrderTest, WhatASecondMaskHoldsShowsOnlyInsideIt) {
  AddOverlay([&](DrawList& list) {
    const auto mask = [&](const Rect& shape) {
      list.BeginMask();
      list.AddRect(shape, TextureAtlas::Add(Bitmap(2, 2, kRed)), {});
      list.EndMask();
    };
    mask({{0, 0}, {50, 100}});
    list.AddRect({{0, 0}, {100, 50}}, {white}, {1, 0, 0});
    list.PopMask();
    mask({{60, 0}, {100, 100}});
    // The cell outside its mask is a batch of its own, its neighbour being on another texture: it meets nothing that
    // the second mask draws, only the first mask's clear.
    list.AddRect({{0, 50}, {40, 100}}, {white}, {0, 0, 1});
    list.AddRect({{70, 50}, {90, 100}}, {paper}, {0, 1, 0});
    list.PopMask();
  });
  const Bitmap picture = TakeScreenshot();
  EXPECT_EQ(PixelAt(picture, 20, 25), kRed);
  EXPECT_EQ(PixelAt(picture, 75, 25), kBlack);
  EXPECT_EQ(PixelAt(picture, 20, 75), kBlack) << "the second list's cell showed through the first one's mask";
  EXPECT_EQ(PixelAt(picture, 80, 75), kGreen);
}

}  // namespace
