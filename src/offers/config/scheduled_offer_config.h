// Remote settings of what each weekly sale sells to each spending segment.
#pragma once

#include "data/liveevents/live_event_types.h"
#include "offers/config/offer.h"

struct ScheduledOfferSegment {
  int64_t Id = 0;
  int64_t Version = 0;
  ::ScheduledOfferType ScheduledOfferType{};
  std::vector<OfferTier> Tiers;
  std::string ExtraData;  // JSON.
  FIELDS(Id, Version, ScheduledOfferType, Tiers, ExtraData)
};

struct ScheduledOfferSegmentWrapper {
  std::string offerName;
  std::vector<ScheduledOfferSegment> scheduledOfferSegments;  // By segment.
  FIELDS(offerName, scheduledOfferSegments)
};

struct ScheduledOfferConfig {
  int64_t autoPopupCooldownInSec = 86400;
  std::vector<ScheduledOfferSegmentWrapper> scheduledOfferSegmentWrappers;  // By ScheduledOfferType - 1.
  FIELDS(autoPopupCooldownInSec, scheduledOfferSegmentWrappers)

  static ScheduledOfferConfig GetDefault();
};
