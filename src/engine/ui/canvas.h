// The root of a piece of interface, which it sizes and places; or, nested in another, a layer with its own sort order.
#pragma once

#include "engine/graphics/drawable.h"

// An overlay's world units are screen pixels. A camera canvas stands in front of its camera and fills its view.
ENUM(RenderMode, Overlay, Camera, World);

class Canvas final : public Drawable {
 public:
  // A nested canvas takes these from its root.
  RenderMode renderMode = RenderMode::Overlay;
  OptionalRef<Camera> worldCamera;  // The main camera when empty.
  float planeDistance = 5;
  float referencePixelsPerUnit = 100;

  // Higher is in front. It counts for a nested canvas only with overrideSorting, which also lifts it out of masks.
  int sortingOrder = 0;
  bool overrideSorting = false;

  // Raised each frame before canvases are placed and laid out.
  static Signal<>& WillRender();
  // Places every canvas and brings every layout up to date now, instead of at the end of the frame.
  static void ForceUpdateAll();
  // The root canvas above an object, or null.
  static Ref<Canvas> RootOf(const Ref<SceneObject>& object);
  // The root canvases that are running.
  static std::vector<Ref<Canvas>> Roots();

  bool IsRoot() const;
  // The camera through which it is seen; null for an overlay.
  Ref<Camera> ViewCamera() const;
  // Screen pixels per unit.
  float ScaleFactor() const;
  void SetScaleFactor(float factor);
  Rect PixelRect() const;

  // Whether it is drawn and hit as a layer of its own, not as a part of the canvas above.
  bool IsLayer() const { return overrideSorting || IsRoot(); }
  DrawPlacement Placement() const override;
  void Draw(DrawList& list) override;
  bool DrawsRenderersBelow() const override { return true; }

 protected:
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  void Place();

  float scaleFactor = 1;
  FIELDS(renderMode, worldCamera, planeDistance, referencePixelsPerUnit, sortingOrder, overrideSorting, scaleFactor)
};
