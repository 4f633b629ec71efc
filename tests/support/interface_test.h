// The fixture for tests of interface objects: a canvas of one pixel to the unit, and a finger to work it with.
#pragma once

#include "engine/graphics/screen.h"
#include "engine/input/input.h"
#include "engine/ui/screen_space.h"
#include "support/engine_test.h"

class InterfaceTest : public EngineTest {
 protected:
  static constexpr Vec2 kCenter{1218, 562.5f};

  InterfaceTest() {
    Screen::Resize(2436, 1125);
    canvas = Spawn("<Canvas component='CanvasScaler'/>");
  }
  ~InterfaceTest() override { Screen::Resize(Screen::kDefaultWidth, Screen::kDefaultHeight); }

  // Spawns on the canvas, and lets a frame lay it out.
  Ref<SceneObject> Show(std::string_view xml) const {
    const auto object = Spawn(xml, canvas);
    StepFrames();
    return object;
  }
  Ref<SceneObject> Named(std::string_view name) const { return canvas->FindDescendant(name); }
  template <class T>
  Ref<T> Named(std::string_view name) const {
    return Named(name)->GetComponent<T>();
  }
  Rect RectOf(std::string_view name) const { return ScreenSpace::RectOf(Named(name)); }

  static void Tap(Vec2 position) {
    Input::InjectPointerDown(position);
    Input::InjectPointerUp(position);
    StepFrames(2);
  }
  void Tap(std::string_view name) const { Tap(RectOf(name).Center()); }
  // Leaves the finger down.
  static void DragAndHold(Vec2 from, Vec2 to, int frames = 5) {
    Input::InjectPointerDown(from);
    StepFrames();
    for (int frame = 1; frame <= frames; ++frame) {
      Input::InjectPointerMove(glm::mix(from, to, static_cast<float>(frame) / frames));
      StepFrames();
    }
  }
  static void Release() {
    Input::InjectPointerUp(Input::PointerPosition());
    StepFrames();
  }

  Ref<SceneObject> canvas;
};
