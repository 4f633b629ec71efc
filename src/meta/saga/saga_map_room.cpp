#include "meta/saga/saga_map_room.h"

#include "app/g.h"
#include "engine/core/class_registry.h"
#include "engine/core/frame.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/screen_space.h"
#include "engine/ui/text.h"
#include "events/time_limited_spa/tls_saga_map_chest_view.h"
#include "events/time_limited_spa/tls_saga_map_scroller.h"
#include "meta/saga/saga_map_location_view.h"
#include "meta/saga/saga_map_scroller.h"
#include "ui/hub/sights_of_many.h"
#include "ui/lobby/lobby_ui.h"

REGISTER_CLASS(SagaMapRoom, Component);

namespace {

float OverlapArea(const Rect& a, const Rect& b) {
  const float width = std::min(a.max.x, b.max.x) - std::max(a.min.x, b.min.x);
  const float height = std::min(a.max.y, b.max.y) - std::max(a.min.y, b.min.y);
  return width > 0 && height > 0 ? width * height : 0;
}

}  // namespace

float SagaMapRoom::OpacityBeside(const Rect& thing, const std::vector<Rect>& badges) {
  const float area = thing.Width() * thing.Height();
  if (area <= 0) return 1;
  // Shares add up, since a thing may pass under two badges at once.
  float covered = 0;
  for (const Rect& badge : badges) covered += OverlapArea(thing, badge) / area;
  const float t = std::clamp(covered / kCoveredWhenGone, 0.0f, 1.0f);
  return 1 - t * t * (3 - 2 * t);
}

void SagaMapRoom::OnLateUpdate() {
  // The saga's strip of spas, or the event spa's one map.
  std::vector<Ref<SagaMapLocationView>> views;
  if (const auto saga = Owner()->GetComponent<SagaMapScroller>()) {
    views = saga->views;
  } else if (const auto event = Owner()->GetComponent<TLSSagaMapScroller>(); event && event->locationView) {
    views.push_back(event->locationView);
  }
  // Off the lobby (in a window over the map, say) nothing stands over the map, and it shows whole.
  static const std::vector<Rect> kNothing;
  const bool overLobby = G::lobbyUI && G::lobbyUI->IsShow();
  const std::vector<Rect>& badges = overLobby ? G::lobbyUI->MapCovers() : kNothing;
  if (overLobby) screen = ScreenSpace::RectOf(G::lobbyUI->Owner());
  // A pin's own animation may shift it a little without its page moving; once a second the fading catches up.
  constexpr double kSecondsBetweenCatchUps = 1;
  Placing now = PlacingNow(views, badges);
  if (now == faded && Frame::RealTime() - fadedAt < kSecondsBetweenCatchUps) return;
  faded = std::move(now);
  fadedAt = Frame::RealTime();
  SightsOfMany sights;

  for (const auto& view : views) {
    if (!view || !view->Owner()->ActiveInHierarchy()) continue;
    for (const auto& pin : view->LevelViews) {
      if (!pin) continue;
      const float opacity = OpacityOf(pin->Owner(), badges, sights);
      SetOpacity(pin->Owner(), opacity);
      // A pin's number and its bubbles are drawn above all the pins, away from it, and fade with it.
      for (const auto& part : {pin->title->Owner(), pin->rootTooltip}) {
        if (part && !part->IsChildOf(pin->Owner())) SetOpacity(part, opacity);
      }
    }
    for (const auto& chest : view->ChestViews) {
      if (!chest) continue;
      SetOpacity(chest->Owner(), OpacityOf(chest->Owner(), badges, sights));
      // Its count hangs below it, where a badge may cover the count alone and leave "9/1" to read.
      if (chest->amountPanel) SetOpacity(chest->amountPanel, OpacityOf(chest->amountPanel, badges, sights));
    }
    for (const auto& chest : view->TLSChestViews)
      if (chest) SetOpacity(chest->Owner(), OpacityOf(chest->Owner(), badges, sights));
    // The land's trees and props, and the decorations the event's milestones bring, would read as standing on the
    // badges and on Play: they fade as the way does.
    if (view->scenery) {
      for (const auto& thing : view->scenery->Children()) SetOpacity(thing, OpacityOf(thing, badges, sights));
    }
    for (const auto& milestone : view->visualProgress) {
      if (!milestone || !milestone->ActiveSelf()) continue;
      for (const auto& mark : milestone->Children()) SetOpacity(mark, OpacityOf(mark, badges, sights));
    }
    for (const auto& spa : view->sagaMapSpaViews) {
      if (!spa) continue;
      SetOpacity(spa->Owner(), OpacityOf(spa->Owner(), badges, sights));
      // A house may stand half past the screen's edge, but its name would read as another word there ("Orchid" for
      // "Orchid Falls"): the ribbon fades as it goes past the edge, as it does under a badge.
      if (spa->spaLocationTitle) {
        if (const auto ribbon = spa->spaLocationTitle->Owner()->Parent())
          SetOpacity(ribbon, NameOpacityOf(ribbon, badges, sights));
      }
    }
  }
}

SagaMapRoom::Placing SagaMapRoom::PlacingNow(const std::vector<Ref<SagaMapLocationView>>& views,
                                             const std::vector<Rect>& covers) const {
  Placing placing{.covers = covers, .screen = screen};
  for (const auto& view : views) {
    if (view && view->Owner()->ActiveInHierarchy())
      placing.pages.emplace_back(view->Owner(), view->Owner()->Position());
  }
  return placing;
}

float SagaMapRoom::OpacityOf(const Ref<SceneObject>& thing, const std::vector<Rect>& badges,
                             SightsOfMany& sights) const {
  if (badges.empty()) return 1;
  // What a player would see of it: the part past the screen's edge is neither covered nor seen. (Its own fade must
  // not count, or a faded thing would seem gone and come back.)
  const Rect whole = sights.Of(thing).RectOf(thing);
  const Rect shown{glm::max(whole.min, screen.min), glm::min(whole.max, screen.max)};
  return shown.Width() > 0 && shown.Height() > 0 ? OpacityBeside(shown, badges) : 1;
}

float SagaMapRoom::NameOpacityOf(const Ref<SceneObject>& name, const std::vector<Rect>& badges,
                                 SightsOfMany& sights) const {
  if (badges.empty()) return 1;
  const Rect whole = sights.Of(name).RectOf(name);
  return OpacityBeside(whole, OffScreen(whole, badges));
}

std::vector<Rect> SagaMapRoom::OffScreen(const Rect& thing, std::vector<Rect> covers) const {
  // The four bands beyond the screen's edges, as far as the thing reaches into them.
  const Vec2 low = glm::min(thing.min, screen.min), high = glm::max(thing.max, screen.max);
  covers.push_back(Rect{{low.x, low.y}, {screen.min.x, high.y}});
  covers.push_back(Rect{{screen.max.x, low.y}, {high.x, high.y}});
  covers.push_back(Rect{{screen.min.x, low.y}, {screen.max.x, screen.min.y}});
  covers.push_back(Rect{{screen.min.x, screen.max.y}, {screen.max.x, high.y}});
  return covers;
}

void SagaMapRoom::SetOpacity(const Ref<SceneObject>& thing, float opacity) {
  auto group = thing->GetComponent<CanvasGroup>();
  if (!group) {
    if (opacity >= 1) return;
    group = thing->AddComponent<CanvasGroup>();
  }
  group->alpha = opacity;
}
