// One step of a level script or a tutorial: a record of what to do or to wait for.
#pragma once

#include "engine/content/asset.h"

// Each kind derives from this, lists its fields, and names its controller in REGISTER_LEVEL_EVENT. The same class is
// written in XML or made in code with New.
class LevelEvent : public Asset {
 public:
  const std::string& Name() const { return name; }
};
