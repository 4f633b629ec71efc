// The countdown of an offer's item, badge or window: rewritten at most once a second of game time, and at zero once
// the offer has ended. An offer whose end is the zero date shows none.
#pragma once

#include "engine/core/date_time.h"
#include "engine/core/object.h"

class Text;

struct OfferCountdown {
  DateTime expireTime;
  int32_t lastSecond = -1;

  void Update(const Ref<Text>& label);
};
