// An effect that lies on a type of station, and on the customers who use it.
#pragma once

class IStatusEffect {
 public:
  virtual ~IStatusEffect() = default;
};

class IBuff : public virtual IStatusEffect {};
class IDebuff : public virtual IStatusEffect {};
