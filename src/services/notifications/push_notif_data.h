// The records of notifications: a push payload as the game reads it, and what the preferences keep.
#pragma once

#include "engine/core/fields.h"

ENUM(PushNotifType, None, Gift, URL, GiftURL, HelpshiftSupport, Ignored);

struct PushMediaData {
  std::string title, body, subtitle;
  FIELDS(title, body, subtitle)
};

struct PushNotifData {
  std::string giftID, url, gift, title, subtitle, message, origin;
  PushMediaData mediaData;
  PushNotifType type = PushNotifType::None;
  FIELDS(giftID, url, gift, title, subtitle, message, origin, mediaData, type)
};

// A payload that waits for the game to take it. The hash only tells duplicates apart.
struct PushCacheData {
  PushNotifData data;
  int32_t hashVal = 0;
};

// Ids of the local notifications added; kept under "LocalNotifKey".
struct NotificationSchedule {
  std::vector<int32_t> scheduledID;
  FIELDS(scheduledID)
};

// Gift ids already processed, so that a gift push pays once; kept under "PushNotifKey".
struct NotificationGift {
  std::vector<std::string> processedID;
  FIELDS(processedID)
};
