/*
 * Switches a station's marks on and off by tag. Most marks are scene objects found through MarkOf,
 * but dirt goes through the renderers' material when the station has one for it. SetMark makes
 * that choice for both TryShow and Hide, so callers need not know how the dirt is drawn.
 */
#include "presentation/stations/customer_status_station_visual.h"

#include "engine/core/class_registry.h"
#include "engine/graphics/material.h"
#include "engine/graphics/renderer.h"
#include "engine/motion/tweens.h"
#include "engine/scene/scene_object.h"
#include "framework/util/ui_extensions.h"
#include "simulation/stations/station.h"
#include "simulation/stations/station_tag.h"

REGISTER_CLASS(CustomerStatusStationVisual, Component);

void CustomerStatusStationVisual::TryShow(Ref<Station>, const StringHash& tag) { SetMark(tag, true); }

void CustomerStatusStationVisual::Hide(const StringHash& tag) { SetMark(tag, false); }

void CustomerStatusStationVisual::HideAll() {
  for (const auto& mark : {rootDirt, rootBonusMultiplyIncome, rootBonusSlowerPatienceDecay, rootBonusFasterService,
                           rootBonusPlayerBoostSpeed}) {
    TrySetActive(mark, false);
  }
  // Clears the dirt at once, without the fade that Hide gives it.
  ShowDirtyEffect(false, false);
}

Ref<SceneObject> CustomerStatusStationVisual::MarkOf(const std::string& tag) const {
  if (tag == StationTag::DIRT_LEFT_BY_CUSTOMER_STATUS) return rootDirt;
  if (tag == StationTag::BONUS_MULTIPLY_INCOME_LEFT_BY_CUSTOMER_STATUS) return rootBonusMultiplyIncome;
  if (tag == StationTag::BONUS_SLOWER_PATIENCE_DECAY_LEFT_BY_CUSTOMER_STATUS) return rootBonusSlowerPatienceDecay;
  if (tag == StationTag::BONUS_FASTER_SERVICE_LEFT_BY_CUSTOMER_STATUS) return rootBonusFasterService;
  if (tag == StationTag::BONUS_PLAYER_BOOST_SPEED_LEFT_BY_CUSTOMER_STATUS) return rootBonusPlayerBoostSpeed;
  return nullptr;
}

void CustomerStatusStationVisual::SetMark(const std::string& tag, bool shown) {
  // Dirt in the material appears at once but fades when removed, hence animate is the opposite of
  // shown.
  if (hasDirtyMaterial && tag == StationTag::DIRT_LEFT_BY_CUSTOMER_STATUS) return ShowDirtyEffect(shown, !shown);
  TrySetActive(MarkOf(tag), shown);
}

void CustomerStatusStationVisual::ShowDirtyEffect(bool flag, bool animate) {
  constexpr float kFadeSeconds = 1;
  if (!hasDirtyMaterial) return;
  // A fade still running would go on writing its own opacity over the one set below.
  dirtFade.Kill();
  const float to = flag ? 1 : 0;
  // An animated change starts from the opposite end: hiding gives a target of 0, so the opacity is
  // set to 1 and runs down to 0 in one second.
  SetDirtOpacity(animate ? 1 - to : to);
  if (animate) dirtFade = Tweens::Value(this, 1 - to, to, kFadeSeconds, [this](float value) { SetDirtOpacity(value); });
}

void CustomerStatusStationVisual::SetDirtOpacity(float opacity) {
  for (const auto& renderer : renderersWithDirtyMaterial) {
    // The dirty switch stays at 1 even when the dirt is hidden; only the opacity changes.
    renderer->properties.SetFloat(MaterialProperty::kDirty, 1);
    renderer->properties.SetFloat(MaterialProperty::kDirtOpacity, opacity);
  }
}
