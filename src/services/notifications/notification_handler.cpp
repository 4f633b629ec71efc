/*
 * Words the call-back reminders after the state of the game and hands them to the notification
 * manager, which holds them until it is told to send. ScheduleLocalNotification drives this: it
 * cancels, adds two or three reminders through Add, then sends. In the other direction, Init
 * registers OnReceiveData with the manager, and Update is the clock on which the manager offers
 * its cached push payloads to it. Init has to come first, since the manager offers nothing before
 * it is initialised.
 */
#include "services/notifications/notification_handler.h"

#include "app/app_config.h"
#include "app/g.h"
#include "app/game_support.h"
#include "app/main.h"
#include "data/save/user_data.h"
#include "events/dollar_dash/dollar_dash_manager.h"
#include "events/lottery_wheel/lottery_wheel_service.h"
#include "events/spa_rush/lo_spa_rush_manager.h"
#include "events/win_streak/lo_win_streak_manager.h"
#include "framework/copy/copy_manager.h"
#include "framework/time_manager.h"
#include "framework/zoq.h"
#include "platform/device.h"
#include "services/ads/rewarded_ad_handler.h"
#include "services/notifications/notification_manager.h"
#include "ui/energy/energy_service.h"

namespace {

constexpr int32_t kShortKind = 2, kMediumKind = 3, kLongKind = 4;
constexpr int64_t kEndTextsWithinMs = 24LL * 3600 * 1000;
constexpr double kDebugDelaySeconds = 5;

struct Wording {
  const char* title;
  const char* body;
};

constexpr Wording kUnlimitedLives{"Local_Notif_3_Hour_Unlimited_Lives_Title",
                                  "Local_Notif_3_Hour_Unlimited_Lives_Desc"};
constexpr Wording kHeartsFull{"Local_Notif_3_Hour_Heart_Full_Title", "Local_Notif_3_Hour_Heart_Full_Desc"};
constexpr Wording kSpin{"Local_Notif_8_Hour_Spin_Title", "Local_Notif_8_Hour_Spin_Desc"};
constexpr Wording kCash{"Local_Notif_8_Hour_Cash_Title", "Local_Notif_8_Hour_Cash_Desc"};
constexpr Wording kGems{"Local_Notif_8_Hour_Gems_Title", "Local_Notif_8_Hour_Gems_Desc"};
constexpr Wording kDollarDashEnd{"Local_Notif_22_Hour_CF_End_Title", "Local_Notif_22_Hour_CF_End_Desc"};
constexpr Wording kSpaRushEnd{"Local_Notif_22_Hour_CustomerFrenzy_End_Title",
                              "Local_Notif_22_Hour_CustomerFrenzy_End_Desc"};
constexpr Wording kWinStreakEnd{"Local_Notif_22_Hour_WinStreak_End_Title", "Local_Notif_22_Hour_WinStreak_End_Desc"};
constexpr Wording kDaily{"Local_Notif_22_Hour_Daily_Title", "Local_Notif_22_Hour_Daily_Desc"};

// Only queues the reminder. The wording holds copy keys that are looked up here, so the text is
// settled when the reminder is added.
void Add(int32_t id, int32_t kind, Wording wording, double delaySeconds) {
  CopyManager& copy = *Zoq::Copy();
  Zoq::Notif()->AddLocalNotification(id, kind, copy.GetCopy(wording.title), copy.GetCopy(wording.body), delaySeconds);
}

// What the 8-hour reminder calls the player back for, by the first that holds.
std::optional<Wording> MediumWording(double delaySeconds) {
  const DateTime now = G::time->NowDateTime();
  // The moment at which the reminder appears. At 10:00 with the usual 28,800 seconds it is 18:00,
  // so a free spin due at 15:00 counts below and one due at 19:00 does not.
  const DateTime horizon = now.AddSeconds(delaySeconds);
  const LotteryWheelService& wheel = *G::lotteryWheelService;
  const bool wheelUnlocked = wheel.IsLotteryWheelUnlocked();
  if (wheelUnlocked && !wheel.HaveFreeSpin() && wheel.GetNextFreeSpinTime() <= horizon) return kSpin;

  const int64_t nowSeconds = G::time->NowUnixTimeStamp();
  const int64_t cashAt = G::userData->nextClaimFreeCashTime;
  // Cash that could be claimed before now has a time in the past and is passed over; the claim has
  // to open between now and the reminder.
  if (cashAt >= nowSeconds && cashAt <= nowSeconds + static_cast<int64_t>(delaySeconds)) return kCash;

  RewardedAdHandler& rewarded = *G::rewardedAdHandler;
  if (rewarded.IsRVFeatureUnlocked(RewardedAdType::FreeGems) &&
      rewarded.GetCooldownTime(RewardedAdType::FreeGems) <= horizon &&
      !rewarded.IsAdTypeAvailable(RewardedAdType::FreeGems))
    return kGems;

  // An unlocked wheel is also the fallback, whatever its free spin is doing. With a locked wheel
  // there is no wording, and the caller leaves the reminder out.
  if (wheelUnlocked) return kSpin;
  return std::nullopt;
}

// The live event that ends soonest, when it ends within a day, else the daily call back.
Wording LongWording() {
  struct Candidate {
    bool enabled;
    int64_t leftMs;
    Wording wording;
  };
  // The times need one unit to be compared. Two of the managers give a time span, so 5,400 seconds
  // becomes 5,400,000 ms.
  const Candidate candidates[] = {
      {G::DollarDashManager->IsFeatureUnlocked(), G::DollarDashManager->GetTimeRemaining(), kDollarDashEnd},
      {G::loSpaRushManager->IsLiveOpsAvailable(),
       static_cast<int64_t>(G::loSpaRushManager->GetRemainingTime().TotalSeconds() * 1000), kSpaRushEnd},
      {G::loWinStreakManager->IsLiveOpsUnlocked(),
       static_cast<int64_t>(G::loWinStreakManager->GetRemainingTime().TotalSeconds() * 1000), kWinStreakEnd},
  };
  const Candidate* soonest = nullptr;
  for (const Candidate& candidate : candidates) {
    if (!candidate.enabled || candidate.leftMs <= 0) continue;
    // With 30, 10 and 20 hours left the second row wins; on equal times the earlier row stays.
    if (!soonest || candidate.leftMs < soonest->leftMs) soonest = &candidate;
  }
  return soonest && soonest->leftMs <= kEndTextsWithinMs ? soonest->wording : kDaily;
}

}  // namespace

void NotificationHandler::Init(Ref<Main> inMain) {
  shortVersion = false;
  updateTick = 1;
  dtBuff = 0;
  // Init does not wait for the permission request in there. The callback holds this handler's
  // address, so the handler must live as long as the manager may call it.
  Detach(Zoq::Notif()->Initialize([this](const PushNotifData& data) { return OnReceiveData(data); },
                                  AppConfig::Instance()->GetNotificationBackgroundColor()));
}

void NotificationHandler::Update(float dtSec) {
  dtBuff += dtSec;
  if (dtBuff < updateTick) return;
  Zoq::Notif()->Update();
  // Starts again from zero and drops the excess: frames of 0.4 seconds reach 1.2 on the third, and
  // the 0.2 is not carried over.
  dtBuff = 0;
}

double NotificationHandler::Delay(int hours, double shortSeconds) const {
  // Delay(3, 60) gives 10,800 seconds, or 60 in the short version.
  return shortVersion ? shortSeconds : static_cast<double>(hours) * oneHour;
}

void NotificationHandler::ScheduleLocalNotification() {
  NotificationManager& manager = *Zoq::Notif();
  // This also empties the manager's queue; otherwise reminders from an earlier suspension would be
  // sent again, under the same ids as the new ones.
  manager.CancelAllLocalNotifications();
  int32_t id = 1;
  Add(id++, kShortKind, G::energyService->HasInfiniteEnergy() ? kUnlimitedLives : kHeartsFull, Delay(3, 60));
  const double medium = Delay(8, 180);
  // One delay serves both the wording and the delivery. Without a wording no id is used up, and
  // the long reminder gets 2 instead of 3.
  if (const auto wording = MediumWording(medium)) Add(id++, kMediumKind, *wording, medium);
  Add(id, kLongKind, LongWording(), Delay(22, 300));
  manager.ScheduleLocalNotifications();
}

void NotificationHandler::CancelAllLocalNotification() { Zoq::Notif()->CancelAllLocalNotifications(); }

// A payload waits while the player is busy with a purchase, an advert or the like, or before the game is up.
bool NotificationHandler::OnReceiveData(const PushNotifData& data) {
  // False leaves the payload in the manager's cache for the next tick; true removes it.
  if (G::gameSupport->HasAnyProcess() || !G::gameReady) return false;
  if (data.message.empty()) return true;
  if (data.type == PushNotifType::Gift || data.type == PushNotifType::GiftURL) Zoq::Notif()->ClaimGiftID(data.giftID);
  return true;
}

NotificationHandler::DeepLink NotificationHandler::ParseDeepLinkData(const std::string& url,
                                                                     bool fromPushNotification) {
  // A prefix match, so the purchase link may carry more text after its colon. The two own links
  // are only reported to the caller.
  if (url.starts_with(openStoreLink)) return DeepLink::OpenStore;
  if (url.starts_with(purchaseIAPLink)) return DeepLink::Purchase;
  Application::OpenURL(url);
  return DeepLink::External;
}

void NotificationHandler::DEBUGShowAllNotification() {
  const Wording rows[] = {kUnlimitedLives, kHeartsFull,    kSpin,       kCash,         kGems,
                          kSpin,           kDollarDashEnd, kSpaRushEnd, kWinStreakEnd, kDaily};
  const int32_t kinds[] = {kShortKind,  kShortKind, kMediumKind, kMediumKind, kMediumKind,
                           kMediumKind, kLongKind,  kLongKind,   kLongKind,   kLongKind};
  // The arrays are read side by side, so a new row needs its kind at the same position.
  for (int32_t i = 0; i < std::ssize(rows); ++i) Add(i + 1, kinds[i], rows[i], kDebugDelaySeconds);
  Zoq::Notif()->ScheduleLocalNotifications();
}
