/*
 * Derives anchors, a world object's scale and position, and a canvas's scale factor from the
 * screen's measures. The first two adjusters do so at start, whereas the canvas scaler recomputes
 * before canvases render for as long as it is enabled.
 */
#include "ui/screen/screen_adjusters.h"

#include "engine/core/class_registry.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/screen.h"
#include "engine/ui/canvas.h"
#include "ui/screen/wzk_canvas_scaler.h"

REGISTER_CLASS(SafeAreaAdjuster, Component);
REGISTER_CLASS(AltObjectAspectAdjuster, Component);
REGISTER_CLASS(ResolutionAndSizeCanvasScaler, Component);

namespace {

constexpr float kReferenceHeight = 1125;
constexpr float kPixelsPerUnit = 100;

}  // namespace

void SafeAreaAdjuster::ApplySafeArea() const {
  const Rect safe = Screen::SafeArea();
  const Vec2 pixels = _canvas->PixelRect().Size();
  for (const auto& area : _areasToAdjust) {
    // Anchors are fractions of the canvas: a safe area from x 120 to 2280 on a canvas 2400 wide
    // gives 0.05 and 0.95. The lower anchor stays 0, so areas reach the bottom edge.
    if (area) area->SetAnchors({safe.min.x / pixels.x, 0}, safe.max / pixels);
  }
}

void AltObjectAspectAdjuster::OnStart() {
  const auto camera = Camera::Main();
  if (!camera) return;
  const float top = _ignoreSafeArea ? camera->PixelSize().y : Screen::SafeArea().max.y;
  // With a canvas scale of 1 and a top of 1250 this is 1125 / 1250 = 0.9, so the object grows by
  // about 1.11. CanvasReference::Instance must be set by now.
  const float share = CanvasReference::Instance->CanvasScaler->GetScale() * kReferenceHeight / top;
  Owner()->SetLocalScale(_defaultScale / share);
  // Unlike the scale, this starts from the current value, so a second run would move the object
  // again.
  Owner()->SetLocalPosition(Owner()->LocalPosition() / share);
}

void ResolutionAndSizeCanvasScaler::OnEnabled() {
  canvas = GetComponent<Canvas>();
  Handle();
  Canvas::WillRender().Add(this, &ResolutionAndSizeCanvasScaler::Handle);
}

void ResolutionAndSizeCanvasScaler::OnDisabled() { Canvas::WillRender().Remove(this); }

void ResolutionAndSizeCanvasScaler::Handle() {
  if (!canvas || !canvas->IsRoot()) return;
  const Vec2 ratio = canvas->PixelRect().Size() / referenceResolution;
  // At 1600 by 900 the ratios are 2 and 1.5, so 2 is taken; 300 dpi then gives 2 * (2 * 2) = 8
  // with the default fields.
  const float resolutionFactor = std::max(ratio.x, ratio.y);
  const float dpiFactor = Screen::Dpi() / referenceDpi;
  canvas->SetScaleFactor(dpiScale * (dpiFactor * resolutionFactor));
  canvas->referencePixelsPerUnit = kPixelsPerUnit;
}
