#include "services/tracking/tracking_handler.h"

void TrackingHandler::TrackScheduledOfferStarted(ScheduledOfferType offerType, const std::string& source, int step) { NOT_BUILT(); }

void TrackingHandler::TrackScheduledOfferCompleted(ScheduledOfferType offerType, const std::string& source, const std::string& transactionId, int step) { NOT_BUILT(); }

void TrackingHandler::TrackScheduledOfferFailed(ScheduledOfferType offerType, const std::string& source, int step) { NOT_BUILT(); }

void TrackingHandler::TrackProgressiveSaleStepIncrement(const std::string& source, const std::string& transactionId, const std::vector<PlayerCurrency>& rewards, int step) { NOT_BUILT(); }

void TrackingHandler::TrackProgressiveSaleCompleted(const std::string& source, const std::vector<PlayerCurrency>& rewards, int step) { NOT_BUILT(); }

void TrackingHandler::TrackProgressiveSaleAbandoned(const std::string& source, int step) { NOT_BUILT(); }

void TrackingHandler::AddScheduledOfferAttempt(ScheduledOfferType offerType) { NOT_BUILT(); }

int32_t TrackingHandler::GetScheduledOfferAttempt(ScheduledOfferType offerType) const {
  NOT_BUILT();
  return {};
}
