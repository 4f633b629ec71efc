// The lobby's free-gems badge: shown once the free-gems video is unlocked, glowing while a video may be watched,
// else counting down to the next.
#include "app/g.h"
#include "commerce/shop/free_gems_view.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text.h"
#include "framework/time_manager.h"
#include "framework/util/time_texts.h"
#include "services/ads/rewarded_ad_handler.h"
#include "ui/lobby/lobby_ui.h"

// Each call works the badge out afresh. While the feature is locked, the object is hidden and
// taken out of the left column's sorting list, and the call ends before the advert data is read.
void LobbyUI::SetFreeGemsBadge() {
  if (!freeGemsObject) return;
  RewardedAdHandler& rewarded = *G::rewardedAdHandler;
  const bool unlocked = rewarded.IsRVFeatureUnlocked(RewardedAdType::FreeGems);
  freeGemsObject->Owner()->SetActive(unlocked);
  if (!unlocked) {
    RemoveFromLeftBadgesSortingList(Ref<HUDView>(freeGemsObject.Get()));
    return;
  }
  // Both values are kept as members because TickFreeGemsCountdown works from them between set-ups,
  // and an empty freeGemsData makes that tick return at once.
  freeGemsData = rewarded.GetAdTypeData(RewardedAdType::FreeGems);
  freeGemsCooldownInSec = rewarded.GetCooldownTime(RewardedAdType::FreeGems);
  const bool limited = rewarded.LimitReached(*freeGemsData) || rewarded.DailyLimitReached(*freeGemsData);
  freeGemsObject->SetVisual(!limited);
  if (limited)
    freeGemsObject->freeGemsTimerText->Write(
        [span = freeGemsCooldownInSec - G::time->NowDateTime()] { return ToPrettySimpleTime(span); });
  SortLeftBadges();
}

void LobbyUI::TickFreeGemsCountdown() {
  if (!freeGemsData || !freeGemsObject) return;
  RewardedAdHandler& rewarded = *G::rewardedAdHandler;
  if (!rewarded.LimitReached(*freeGemsData) && !rewarded.DailyLimitReached(*freeGemsData)) return;
  // Despite its name this member holds a moment, not a length: an end at 12:05 seen at 12:03
  // leaves a span of two minutes.
  const TimeSpan remaining = freeGemsCooldownInSec - G::time->NowDateTime();
  if (remaining > TimeSpan()) {
    freeGemsObject->freeGemsTimerText->Write([span = remaining] { return ToPrettySimpleTime(span); });
  } else {
    // The wait is over but a limit still stood above, so the handler is asked to look at its
    // cooldown again.
    rewarded.CheckAdCooldown();
  }
}
