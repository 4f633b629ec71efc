// A view of the world along its object's forward axis. Cameras draw in order of depth, the lowest first.
#pragma once

#include "engine/graphics/texture.h"
#include "engine/scene/component.h"

class Camera : public Component {
 public:
  // The active camera tagged "MainCamera", or else the first that draws on the screen. Null when there is none.
  static Ref<Camera> Main();
  // The active ones, in drawing order.
  static std::vector<Ref<Camera>> All();

  Vec2 PixelSize() const;
  float Aspect() const { return PixelSize().x / PixelSize().y; }
  // Half the height of what is seen at that distance.
  float HalfHeightAt(float distance) const;
  Mat4 View() const;
  Mat4 Projection() const;
  bool Sees(Layer layer) const { return (cullingMask & MaskOf(layer)) != 0; }

  // In all of these z is the distance in front of the camera. A viewport runs from 0 to 1.
  Vec3 WorldToViewportPoint(Vec3 world) const;
  Vec3 ViewportToWorldPoint(Vec3 viewport) const;
  Vec3 WorldToScreenPoint(Vec3 world) const { return WorldToViewportPoint(world) * Vec3(PixelSize(), 1); }
  Vec3 ScreenToWorldPoint(Vec3 screen) const { return ViewportToWorldPoint(screen / Vec3(PixelSize(), 1)); }
  // From the near plane, with a direction of length 1.
  Ray ScreenPointToRay(Vec2 screen) const;

  bool orthographic = false;
  float orthographicSize = 5;  // Half the view's height.
  float fieldOfView = 60;      // Vertical.
  float nearClip = 0.3f, farClip = 1000;
  float depth = 0;
  LayerMask cullingMask = kAllLayers;
  bool clears = true;  // False draws over the cameras before it.
  Color backgroundColor{1, 0.965f, 0.925f};
  OptionalRef<RenderTexture> targetTexture;
  FIELDS(orthographic, orthographicSize, fieldOfView, nearClip, farClip, depth, cullingMask, clears, backgroundColor,
         targetTexture)

 protected:
  void OnEnabled() override;
  void OnDisabled() override;
};
