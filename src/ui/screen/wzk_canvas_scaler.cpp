/*
 * Sets the main canvas's scale from the screen's size, and its sections' width from the main
 * camera's aspect, at creation and on each resize. The aspect's result is kept in a static, so a
 * call without a main camera reuses the last one.
 */
#include "ui/screen/wzk_canvas_scaler.h"

#include "engine/core/class_registry.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/screen.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/layout_element.h"

REGISTER_CLASS(WZKCanvasScaler, Component);
REGISTER_CLASS(CanvasReference, Component);

namespace {

// 1 until a main camera has been seen, so that the sections keep the reference width.
double _diff = 1;
const ResetHook kReset = ResetHook::For(_diff, CanvasReference::Instance);

float CustomRound(double value) {
  // Keeps four decimals: 2.16533 becomes 3.1653 here, and 2.1653 once the 1 is taken off.
  constexpr double kFourDecimals = 1e4;
  return static_cast<float>(std::nearbyint((value + 1) * kFourDecimals) / kFourDecimals) - 1;
}

}  // namespace

void WZKCanvasScaler::OnCreated() {
  Init();
  Screen::resized.Add(this, &WZKCanvasScaler::Init);
}

void WZKCanvasScaler::Init() {
  if (!_scaler) _scaler = GetComponent<CanvasScaler>();
  _scaler->scaleFactor = GetScale();
  _scaler->scaleMode = ScaleMode::ConstantPixelSize;
  _scaler->referencePixelsPerUnit = _referencePixelsPerUnit;

  const float width = CustomRound(_referenceResolution.x / GetDiff());
  for (const auto& section : _sections) section->SetPreferredWidth(width);
}

float WZKCanvasScaler::GetScale() const {
  const Vec2 ratio = Screen::Size() / _referenceResolution;
  // The smaller ratio fits both ways: 2436 by 1500 gives 1 and 1.33, so 1.
  return std::min(ratio.x, ratio.y);
}

double WZKCanvasScaler::GetDiff() {
  // An aspect of 2.4 gives 0.9021 and sections about 2700 wide; 16:9 gives 1.2178, which is capped
  // at 1 and keeps 2436.
  if (const auto camera = Camera::Main()) _diff = std::min(CustomRound(Asp19V9 / CustomRound(camera->Aspect())), 1.0f);
  return _diff;
}
