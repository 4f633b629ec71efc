/*
 * Registers the station info classes with their base classes, and tells buffs from debuffs by the
 * interface that the status effect implements.
 */
#include "simulation/stations/station_info.h"

#include "engine/core/class_registry.h"
#include "simulation/stations/status_effect.h"

REGISTER_CLASS(StationInfo, Asset);
REGISTER_CLASS(CustomerStationInfo, StationInfo);
REGISTER_CLASS(ItemStationInfo, StationInfo);
REGISTER_CLASS(WaitingStationInfo, StationInfo);
REGISTER_CLASS(ActivationStationInfo, StationInfo);
REGISTER_CLASS(GarbageBinStationInfo, StationInfo);
REGISTER_CLASS(InteractionStationInfo, StationInfo);

// No flag is stored: changing the assigned effect changes the answer.
bool InteractionStationInfo::IsBuff() const { return bool(statusEffect.As<IBuff>()); }

bool InteractionStationInfo::IsDebuff() const { return bool(statusEffect.As<IDebuff>()); }
