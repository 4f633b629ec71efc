// Counts, on the HUD, the customers who have yet to leave. A timed level has no use for it.
#pragma once

#include "engine/scene/component.h"

class Text;

class CustomerTrackerUI : public Component {
 public:
  void SetUp();
  void UpdateText();
  // Leaves out the customers that a video added, until they have flown in.
  void SetTextForExtraRVAnimation();

 private:
  int Remaining() const;

  Ref<Text> label;
  FIELDS(label)

  int maxCustomers = 0;
};
