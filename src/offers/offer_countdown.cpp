/*
 * Rewrites the label when the whole second of frame time changes, handing it a function that reads
 * the clock itself and holds its own copy of the end time.
 */
#include "offers/offer_countdown.h"

#include "app/g.h"
#include "engine/core/frame.h"
#include "engine/ui/text.h"
#include "framework/time_manager.h"
#include "framework/util/time_texts.h"

void OfferCountdown::Update(const Ref<Text>& label) {
  if (expireTime == DateTime() || !label) return;
  const auto second = static_cast<int32_t>(Frame::Time());
  if (second == lastSecond) return;
  lastSecond = second;
  label->Write([expire = expireTime] {
    const DateTime now = G::time->NowDateTime();
    return ToPrettySimpleTime(expire < now ? TimeSpan() : expire - now);
  });
}
