/*
 * Counts how often each kind of scheduled offer starts, in a list held by trackingData, while the
 * other sale hooks do no more than refresh the global values. The start hook writes the list
 * through AddScheduledOfferAttempt, and GetScheduledOfferAttempt reads it back.
 */
#include "services/tracking/tracking_handler.h"

#include "data/liveevents/live_event_types.h"

// The scheduled sales keep one number for each kind, how often it was shown, and refresh the kit's global values;
// they send no event of their own.

void TrackingHandler::TrackScheduledOfferStarted(ScheduledOfferType offerType, const std::string& source, int step) {
  // With tracking off the start is neither refreshed nor counted, so the attempt number stays
  // where it was.
  if (!TrackingOn()) return;
  RefreshGlobalValues();
  AddScheduledOfferAttempt(offerType);
}

void TrackingHandler::TrackScheduledOfferCompleted(ScheduledOfferType offerType, const std::string& source,
                                                   const std::string& transactionId, int step) {
  RefreshGlobalValues();
}

void TrackingHandler::TrackScheduledOfferFailed(ScheduledOfferType offerType, const std::string& source, int step) {
  RefreshGlobalValues();
}

void TrackingHandler::TrackProgressiveSaleStepIncrement(const std::string& source, const std::string& transactionId,
                                                        const std::vector<PlayerCurrency>& rewards, int step) {
  RefreshGlobalValues();
}

void TrackingHandler::TrackProgressiveSaleCompleted(const std::string& source,
                                                    const std::vector<PlayerCurrency>& rewards, int step) {
  RefreshGlobalValues();
}

void TrackingHandler::TrackProgressiveSaleAbandoned(const std::string& source, int step) { RefreshGlobalValues(); }

void TrackingHandler::AddScheduledOfferAttempt(ScheduledOfferType offerType) {
  // Taken by reference so that the change lands in trackingData and not in a copy.
  std::vector<TrackingScheduledOfferData>& offers = trackingData->scheduledOfferDatas;
  const auto entry = std::ranges::find(offers, offerType, &TrackingScheduledOfferData::offerType);
  if (entry != offers.end()) {
    ++entry->offerAttempt;
  } else {
    // The first start of a kind stores 1 and the second raises that entry to 2, which keeps one
    // entry for each kind.
    offers.push_back({offerType, 1});
  }
}

int32_t TrackingHandler::GetScheduledOfferAttempt(ScheduledOfferType offerType) const {
  const std::vector<TrackingScheduledOfferData>& offers = trackingData->scheduledOfferDatas;
  const auto entry = std::ranges::find(offers, offerType, &TrackingScheduledOfferData::offerType);
  // A kind that has not been counted yet reads as 0.
  return entry != offers.end() ? entry->offerAttempt : 0;
}
