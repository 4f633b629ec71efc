// One tutorial, as a list of level events.
#pragma once

#include "engine/content/asset.h"
#include "simulation/tutorials/tutorial_type.h"

class TutorialActions : public Asset {
 public:
  TutorialType type = TutorialType::BoosterDoubleCash;
};
