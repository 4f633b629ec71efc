// Small components that fit parts of the scene to the screen's shape, cut-outs and density.
#pragma once

#include "engine/scene/component.h"

class Canvas;

// Keeps areas clear of the cut-outs at the left, right and top.
class SafeAreaAdjuster : public Component {
 public:
  void ApplySafeArea() const;

 private:
  void OnStart() override { ApplySafeArea(); }

  Ref<Canvas> _canvas;
  std::vector<Ref<SceneObject>> _areasToAdjust;
  FIELDS(_canvas, _areasToAdjust)
};

// Keeps a world object in line with the interface on a screen that is taller than the reference.
class AltObjectAspectAdjuster : public Component {
 private:
  void OnStart() override;

  bool _ignoreSafeArea = false;
  Vec3 _defaultScale{1};  // On the reference screen.
  FIELDS(_ignoreSafeArea, _defaultScale)
};

// Scales a root canvas by both the screen's size and its pixel density.
class ResolutionAndSizeCanvasScaler : public Component {
 private:
  void OnEnabled() override;
  void OnDisabled() override;
  void Handle();

  float dpiScale = 2;
  Vec2 referenceResolution{800, 600};
  float referenceDpi = 150;
  OptionalRef<Canvas> canvas;
  FIELDS(dpiScale, referenceResolution, referenceDpi, canvas)
};
