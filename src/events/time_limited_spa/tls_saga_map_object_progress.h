// A thing on the event spa's map that has a look for each milestone reached: the map switches on the look of the
// milestone that the player has reached, and the looks of later milestones are drawn over the earlier ones.
#pragma once

#include "engine/scene/component.h"

struct SagaMapObjectVisualProgression {
  int milestoneIndex = 0;
  Ref<SceneObject> visualObject;
  FIELDS(milestoneIndex, visualObject)
};

class TLSSagaMapObjectProgress : public Component {
 public:
  // In ascending milestone order.
  std::vector<SagaMapObjectVisualProgression> visualProgress;
  FIELDS(visualProgress)

  // Switches on the look of the last entry whose milestone is not above the given one, or the first look before any
  // milestone; the other looks stay as they are.
  void SetVisualProgression(int milestoneIndex);
};
