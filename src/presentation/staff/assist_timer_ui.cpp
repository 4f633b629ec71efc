/*
 * Fills a ring from the station's AssistProgress and shows an item picture beside it. SetUp ties
 * the widget to its station, and OnAssistTimerUIDestroy removes it when that station is done.
 */
#include "presentation/staff/assist_timer_ui.h"

#include "engine/core/class_registry.h"
#include "engine/graphics/sprite.h"
#include "engine/ui/image.h"
#include "presentation/level_lookups.h"
#include "simulation/stations/station.h"
#include "ui/widgets/ui_assets_gatherer.h"

REGISTER_CLASS(AssistTimerUI, StationWidget);

void AssistTimerUI::SetUp(Vec3 worldPosition, Ref<Station> owner, float seconds) {
  if (uiAssetGatherer) uiAssetGatherer->LoadAssets(UIAssetsGatherer::BundleType::Global);
  Attach(owner, worldPosition);
  duration = seconds;
  ready = true;
}

void AssistTimerUI::OnUpdate() {
  // Progress is in the unit of duration: 1 of 4 fills a quarter.
  if (station) stationTimerImage->fillAmount = InverseLerp(0, duration, station->AssistProgress);
}

bool AssistTimerUI::OnAssistTimerUIDestroy(const Ref<Station>& finished) {
  // Refused before SetUp, when no station has been attached yet.
  if (!ready || !IsCorrectStation(finished)) return false;
  Destroy(Owner());
  return true;
}

// This also switches the image on or off, so call ShowItem afterwards to hide a sprite.
void AssistTimerUI::SetItemSprite(Ref<Sprite> sprite) { ShowSprite(stationItemImage, sprite); }

void AssistTimerUI::ShowItem(bool visible, bool dimmed) {
  stationItemImage->color = dimmed ? Color{0.5f, 0.5f, 0.5f, 1} : Color();
  stationItemImage->SetEnabled(visible);
}
