#include "presentation/stations/station_icon_ui.h"

#include "engine/core/not_built.h"

void StationIconUI::SetUp(Vec3 worldPosition, Vec2 offset, Ref<Station> owner) { NOT_BUILT(); }

void StationIconUI::SetItemSprite(const std::string& spriteKey) { NOT_BUILT(); }
