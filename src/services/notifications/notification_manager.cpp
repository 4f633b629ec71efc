/*
 * Runs two separate flows. Local notifications are queued by AddLocalNotification, sent by
 * ScheduleLocalNotifications and dropped on delivery or by OnForegrounding. Push payloads become
 * records in ProcessPushNotif, wait in cacheData, and leave it in Update once the callback accepts
 * them. Initialize reads the saved ids back and sets the callback, so it has to run before either
 * flow is used. pendingNotifications and scheduled are parallel lists and must change together.
 */
#include "services/notifications/notification_manager.h"

#include "data/save/save_data_manager.h"
#include "engine/core/date_time.h"
#include "framework/util/md5.h"
#include "framework/zoq.h"

namespace {

constexpr const char* kChannelName = "Notifications";
constexpr const char* kChannelDescription = "Game notifications";
constexpr const char* kLargeIcon = "large_icon";
constexpr const char* kSmallIcon = "small_icon";
constexpr const char* kHelpDeskOrigin = "helpshift";

// Packs the first four bytes of the digest, lowest first: 01 02 03 04 gives 0x04030201. They are
// made unsigned before the shift, so that the top byte does not run into the sign bit of an int.
int32_t HashOf(const PushNotifData& record) {
  const auto digest = Md5(ToJson(record));
  return static_cast<int32_t>(static_cast<uint32_t>(digest[0]) | static_cast<uint32_t>(digest[1]) << 8 |
                              static_cast<uint32_t>(digest[2]) << 16 | static_cast<uint32_t>(digest[3]) << 24);
}

}  // namespace

Task<> NotificationManager::Initialize(ReceiveCallback onReceive, int32_t iconColor) {
  NotificationCenter::RegisterChannel({channelId, kChannelName, kChannelDescription});
  pendingNotifications.clear();
  scheduled.clear();
  // The old listener goes before a new one is added, so that a repeated start does not handle a
  // delivery twice.
  delivered.Disconnect();
  delivered = NotificationCenter::Delivered().Add(
      [this](const NotificationCenter::Notification& notification) { OnNotificationReceived(notification); });
  cacheData.clear();
  onReceiveData = std::move(onReceive);
  // Set before the wait for permission, so that Update and OnForegrounding already work while the
  // player decides.
  initialized = true;
  notifIconColor = iconColor;
  // With nothing saved yet, both records start with empty lists.
  notificationGift = Zoq::Save()->GetData<NotificationGift>(pushNotifKey).value_or(NotificationGift());
  notificationSchedule = Zoq::Save()->GetData<NotificationSchedule>(localNotifIdKey).value_or(NotificationSchedule());
  co_await NotificationCenter::RequestPermission();
  // Whatever an earlier run left scheduled is cancelled at start-up.
  OnForegrounding();
}

void NotificationManager::AddLocalNotification(int32_t id, int32_t type, const std::string& title,
                                               const std::string& message, double delaySeconds) {
  // The delivery time is a fixed moment counted from this call, not from the later sending.
  pendingNotifications.push_back({.id = id,
                                  .title = title,
                                  .body = message,
                                  .largeIcon = kLargeIcon,
                                  .smallIcon = kSmallIcon,
                                  .channelId = channelId,
                                  .deliveryTime = WallClock::Now().AddSeconds(delaySeconds)});
  scheduled.push_back(false);
  notificationSchedule.scheduledID.push_back(id);
  Zoq::Save()->SetData(localNotifIdKey, notificationSchedule);
}

// The last added goes first, as the phone's own layer takes them.
void NotificationManager::ScheduleLocalNotifications() {
  // With three entries i runs 2, 1, 0, and an empty list ends the loop at once. Entries stay
  // queued after they are sent, so the queue has to be cleared before a new round is added.
  for (size_t i = pendingNotifications.size(); i-- > 0;) {
    NotificationCenter::Send(pendingNotifications[i]);
    scheduled[i] = true;
  }
}

void NotificationManager::OnForegrounding() {
  if (!initialized) return;
  pendingNotifications.clear();
  scheduled.clear();
  NotificationCenter::SetForeground(true);
  NotificationCenter::CancelAll();
}

void NotificationManager::OnNotificationReceived(const NotificationCenter::Notification& delivered) {
  if (!inForeground) return;
  const auto found = std::ranges::find(pendingNotifications, delivered.id, &NotificationCenter::Notification::id);
  if (found == pendingNotifications.end()) return;
  // The flag goes first, because its position is worked out from found, which the erase below
  // makes invalid.
  scheduled.erase(scheduled.begin() + (found - pendingNotifications.begin()));
  pendingNotifications.erase(found);
}

void NotificationManager::ProcessPushNotif(const std::map<std::string, std::string>& data) {
  const std::string url = GetDataFromDictionary(data, urlKey);
  const std::string giftID = GetDataFromDictionary(data, giftIDKey);
  const std::string origin = GetDataFromDictionary(data, originKey);
  PushNotifType type = PushNotifType::None;
  // A gift id outranks a url, and a url outranks the origin. An absent key reads as empty text, so
  // it counts the same as an empty value.
  if (!giftID.empty()) {
    type = url.empty() ? PushNotifType::Gift : PushNotifType::GiftURL;
    if (std::ranges::count(notificationGift.processedID, giftID) > 0) return;
  } else if (!url.empty()) {
    type = PushNotifType::URL;
  } else if (origin == kHelpDeskOrigin) {
    type = PushNotifType::HelpshiftSupport;
  }
  const PushNotifData record{.giftID = giftID,
                             .url = url,
                             .gift = GetDataFromDictionary(data, giftKey),
                             .title = GetDataFromDictionary(data, titleKey),
                             .subtitle = GetDataFromDictionary(data, subtitleKey),
                             .message = GetDataFromDictionary(data, bodyKey),
                             .origin = origin,
                             .type = type};
  const int32_t hash = HashOf(record);
  // Compares with the payloads still waiting. One that was taken has left the cache, so the same
  // payload is cached again if it comes later, unless its gift id was claimed.
  if (std::ranges::count(cacheData, hash, &PushCacheData::hashVal) > 0) return;
  cacheData.push_back({record, hash});
}

// A payload that the game cannot take yet stays, and is offered again a second later.
void NotificationManager::Update() {
  if (!initialized || cacheData.empty() || !onReceiveData) return;
  std::vector<int32_t> taken;
  // Loops over a copy, because the callback runs game code that may change cacheData. Removal
  // follows by hash, so other payloads added meanwhile stay.
  for (const PushCacheData& cached : std::vector(cacheData)) {
    if (onReceiveData(cached.data)) taken.push_back(cached.hashVal);
  }
  std::erase_if(cacheData, [&](const PushCacheData& cached) { return std::ranges::count(taken, cached.hashVal) > 0; });
}

void NotificationManager::ClaimGiftID(const std::string& giftID) {
  // Claiming an id twice changes nothing and writes nothing.
  if (std::ranges::count(notificationGift.processedID, giftID) > 0) return;
  notificationGift.processedID.push_back(giftID);
  Zoq::Save()->SetData(pushNotifKey, notificationGift);
}

void NotificationManager::ClearProcessedPushData() {
  // The list in memory and the saved one go together; after that, a gift id claimed earlier is
  // accepted again.
  notificationGift.processedID.clear();
  Zoq::Save()->Remove(pushNotifKey);
}

std::string NotificationManager::GetDataFromDictionary(const std::map<std::string, std::string>& data,
                                                       const std::string& key) {
  const auto found = data.find(key);
  return found != data.end() ? found->second : std::string();
}
