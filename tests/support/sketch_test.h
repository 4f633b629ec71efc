// The fixture of tests that draw through the offscreen context and look at the pixels: a screen 100 pixels square
// whose camera shows one metre as ten of them, and overlays that draw whatever a test writes into their list.
#pragma once

#include <functional>

#include "engine/graphics/camera.h"
#include "engine/graphics/draw_list.h"
#include "engine/graphics/screen.h"
#include "engine/host/screenshot.h"
#include "support/engine_test.h"

inline constexpr uint32_t kRed = 0xFFFF0000, kGreen = 0xFF00FF00, kBlue = 0xFF0000FF, kBlack = 0xFF000000;

struct Sketch : Drawable {
  DrawPlacement Placement() const override { return {DrawPlacement::Space::Overlay}; }
  void Draw(DrawList& list) override { draw(list); }
  bool DrawsRenderersBelow() const override { return true; }

  std::function<void(DrawList&)> draw;
};

class SketchTest : public EngineTest {
 protected:
  SketchTest() { Screen::Resize(100, 100); }
  ~SketchTest() override { Screen::Resize(formerSize_.x, formerSize_.y); }

  static Ref<SceneObject> AddOverlay(std::function<void(DrawList&)> draw) {
    const auto object = SceneObject::Create("Sketch");
    object->AddComponent<Sketch>()->draw = std::move(draw);
    return object;
  }
  static uint32_t PixelAt(const Bitmap& picture, int x, int y) { return picture.At(x, Screen::Height() - 1 - y); }
  static uint32_t PixelAt(int x, int y) { return PixelAt(TakeScreenshot(), x, y); }

  const Ref<SceneObject> camera = Spawn(R"(<Camera position="5 5 -10" orthographic="true" backgroundColor="#000"/>)");

 private:
  const Vec2 formerSize_ = Screen::Size();
};
