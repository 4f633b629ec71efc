/*
 * Enters the effect and config classes in the class registry, each with its base, bases before
 * derived classes.
 */
#include "simulation/stations/status_effect.h"

#include "engine/core/class_registry.h"

REGISTER_CLASS(IStatusEffect, Asset);
REGISTER_CLASS(StatusEffect, IStatusEffect);
REGISTER_CLASS(Buff, StatusEffect);
REGISTER_CLASS(Debuff, StatusEffect);
REGISTER_CLASS(FreezeDebuff, Debuff);
REGISTER_CLASS(StatusEffectConfig, Asset);
REGISTER_CLASS(BuffStatusEffectConfig, StatusEffectConfig);
