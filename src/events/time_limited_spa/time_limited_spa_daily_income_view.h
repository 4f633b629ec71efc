// The daily income spot on a page of the time-limited spa's map.
#pragma once

#include "engine/scene/component.h"

class TimeLimitedSpaDailyIncomeView : public Component {
 public:
  void Setup() { NOT_BUILT(); }
};
