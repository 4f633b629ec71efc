// An effect that lies on a type of station, and on the customers who use it.
#pragma once

#include "engine/content/asset.h"

class IStatusEffect : public Asset {
 public:
  virtual std::string IconKey() const = 0;
};

// An effect's kind is told by which of these it is: effect.As<IFreezeDebuff>().
struct IBuff {
  virtual ~IBuff() = default;
};
struct IDebuff {
  virtual ~IDebuff() = default;
};
struct IFreezeDebuff : virtual IDebuff {};

class StatusEffect : public IStatusEffect {
 public:
  std::string iconKey;
  FIELDS(iconKey)

  std::string IconKey() const override { return iconKey; }
};

class Buff : public StatusEffect, public IBuff {};

class Debuff : public StatusEffect, public virtual IDebuff {
 public:
  struct DebuffConfig {
    std::string IconKey;
    FIELDS(IconKey)
  };

  DebuffConfig config;
  FIELDS(config)

  std::string IconKey() const override { return config.IconKey; }
};

// Its customers only lose patience until an assistant turns the heat back on.
class FreezeDebuff : public Debuff, public IFreezeDebuff {};

class StatusEffectConfig : public Asset {};
class BuffStatusEffectConfig : public StatusEffectConfig {};
