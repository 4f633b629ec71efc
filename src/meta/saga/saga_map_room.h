// Keeps the pins, chests and spa houses of the saga's map, or of the event spa's with its land's trees and props, out
// from under the lobby's badges and the book's new-VIP banner: the map scrolls under them, so whatever of its way
// passes beneath one fades as far as it is covered, and no badge ever stands over a level's number, a chest's count or
// a house's name. A house's name
// also fades where the screen's edge would cut it.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"

class CanvasGroup;
class SagaMapLocationView;
class SightsOfMany;

class SagaMapRoom : public Component {
 public:
  // How much of a thing may lie under a badge before it has faded out altogether, as a share of its own area.
  static constexpr float kCoveredWhenGone = 0.15f;

  // Its opacity, for a thing of that rectangle beside badges of those rectangles, all in screen pixels.
  static float OpacityBeside(const Rect& thing, const std::vector<Rect>& badges);

 protected:
  void OnLateUpdate() override;

 private:
  // Where a thing stands is read with the sights of those above it, which a fading shares: their opacities change
  // none of where anything stands.
  float OpacityOf(const Ref<SceneObject>& thing, const std::vector<Rect>& badges, SightsOfMany& sights) const;
  // A name's: the part of it past the screen's edge counts as covered, since a name cut there reads wrong.
  float NameOpacityOf(const Ref<SceneObject>& name, const std::vector<Rect>& badges, SightsOfMany& sights) const;
  std::vector<Rect> OffScreen(const Rect& thing, std::vector<Rect> covers) const;
  static void SetOpacity(const Ref<SceneObject>& thing, float opacity);

  // Where the covers and the map's pages stood at the last fading, which needs doing again only once one of them
  // moved: a page scrolled, loaded or went, a badge came or went, or the screen changed.
  struct Placing {
    std::vector<Rect> covers;
    std::vector<std::pair<Ref<SceneObject>, Vec3>> pages;
    Rect screen{};
    bool operator==(const Placing&) const = default;
  };
  Placing PlacingNow(const std::vector<Ref<SagaMapLocationView>>& views, const std::vector<Rect>& covers) const;

  Rect screen{};  // The lobby's, in pixels.
  Placing faded;
  double fadedAt = -1;  // Real seconds.
};
