// One step of a level script or a tutorial: a record of what to do or to wait for.
#pragma once

#include "engine/content/asset.h"

// What every step offers. Each kind adds an interface of its own, named I and the kind, through which its controller
// reads it, so that a record written in XML and one made in code play alike.
class ILevelEvent {
 public:
  virtual const std::string& Name() const = 0;

 protected:
  virtual ~ILevelEvent() = default;
};

// A step as scripts and tutorials write it. Each kind derives from this and from its interface, and lists its fields.
class LevelEvent : public Asset, public virtual ILevelEvent {
 public:
  const std::string& Name() const override { return name; }
};

// A step made in code, for the kinds that have one: New and the kind's name. Its values start empty.
class PlainLevelEvent : public Object, public virtual ILevelEvent {
 public:
  const std::string& Name() const override { return name; }

  std::string name;
};
