// Scales the main canvas so that the reference screen fits both ways, and widens its full-width sections to match.
#pragma once

#include "engine/scene/component.h"

class CanvasScaler;
class LayoutElement;

class WZKCanvasScaler : public Component {
 public:
  static constexpr double Asp19V9 = 2.165;  // The aspect ratio of the reference screen.

  // Also runs whenever the window changes size.
  void Init();
  float GetScale() const;
  // How much narrower than the main camera's view the reference screen is; at most 1.
  static double GetDiff();

 private:
  void OnCreated() override;

  OptionalRef<CanvasScaler> _scaler;
  float _referencePixelsPerUnit = 55;
  Vec2 _referenceResolution{2436, 1125};
  std::vector<Ref<LayoutElement>> _sections;
  FIELDS(_scaler, _referencePixelsPerUnit, _referenceResolution, _sections)
};

// Publishes the main canvas's scaler.
class CanvasReference : public Component {
 public:
  static inline Ref<CanvasReference> Instance;

  Ref<WZKCanvasScaler> CanvasScaler;
  FIELDS(CanvasScaler)

 private:
  void OnCreated() override { Instance = this; }
};
