#include "services/tracking/tracking_handler.h"

void TrackingHandler::TrackEnterShop(ShopType shopType, TrackingShopOpenSource trackingShopOpenSource) { NOT_BUILT(); }

void TrackingHandler::TrackProductViewed(const std::string& viewedProductId, const std::string& trigger, const std::string& placement) { NOT_BUILT(); }

void TrackingHandler::TrackProductViewedShopShort(const std::vector<std::string>& shownProductIds) { NOT_BUILT(); }

void TrackingHandler::TrackProductViewedChainedOffer(const std::string& trigger, const std::string& placement) { NOT_BUILT(); }

void TrackingHandler::TrackProductViewedScheduledOffer(ScheduledOfferType scheduledOfferType, const std::string& trigger, const std::string& placement) { NOT_BUILT(); }

void TrackingHandler::TrackClickUpgrade(bool isBulkUpgrade) { NOT_BUILT(); }

void TrackingHandler::TrackOpenUpgradePopup(const std::string& uiName, const std::string& uiLocation) { NOT_BUILT(); }

void TrackingHandler::TrackViewDailyReward() { NOT_BUILT(); }

void TrackingHandler::TrackOpenWorldMap() { NOT_BUILT(); }

void TrackingHandler::TrackOpenSpinWheelMenu() { NOT_BUILT(); }

void TrackingHandler::TrackViewSpecialOfferMenu(OccasionType offer) { NOT_BUILT(); }

void TrackingHandler::TrackOpenSpecialOfferMenu(OccasionType offer) { NOT_BUILT(); }

void TrackingHandler::TrackViewRVOfferPopup() { NOT_BUILT(); }

void TrackingHandler::TrackViewPremiumManagerOfferPopup(bool withGem, int spaLocation) { NOT_BUILT(); }

void TrackingHandler::TrackGemUpgradeOfferPopup(const std::string& source, bool isRecomended, int cashReq, int gemReq) { NOT_BUILT(); }
