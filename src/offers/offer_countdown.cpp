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
  const DateTime now = G::time->NowDateTime();
  label->SetText(ToPrettySimpleTime(expireTime < now ? TimeSpan() : expireTime - now));
}
