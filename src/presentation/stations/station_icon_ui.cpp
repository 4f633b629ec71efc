/*
 * Attaches an icon to its station through the shared widget base, then lets callers swap the
 * picture by sprite key as often as needed.
 */
#include "presentation/stations/station_icon_ui.h"

#include "engine/core/class_registry.h"
#include "engine/ui/image.h"
#include "presentation/level_lookups.h"
#include "simulation/stations/station.h"

REGISTER_CLASS(StationIconUI, StationWidget);

void StationIconUI::SetUp(Vec3 worldPosition, Vec2 offset, Ref<Station> owner) { Attach(owner, worldPosition, offset); }

void StationIconUI::SetItemSprite(const std::string& spriteKey) {
  ShowSprite(stationItemImage, SpriteForKey(spriteKey));
}
