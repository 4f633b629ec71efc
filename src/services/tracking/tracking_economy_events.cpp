#include "services/tracking/tracking_handler.h"

void TrackingHandler::TrackClaimMapChestReward(bool isKeyChest, const std::vector<PlayerCurrencyContainer>& rewards) { NOT_BUILT(); }

void TrackingHandler::TrackItemPartsConverted(const std::vector<PlayerCurrency>& cost, const std::vector<PlayerCurrency>& rewards, const std::string& source) { NOT_BUILT(); }

void TrackingHandler::TrackClaimTLSChest(const std::vector<PlayerCurrencyContainer>& rewards) { NOT_BUILT(); }

void TrackingHandler::TrackClaimFreeDailyReward(int day, const std::vector<PlayerCurrency>& rewards) { NOT_BUILT(); }

void TrackingHandler::TrackUnlockNewSpa(int spaId, const std::vector<PlayerCurrencyContainer>& playerCurrencyContainers) { NOT_BUILT(); }

void TrackingHandler::TrackCompleteSpa(int spaId) { NOT_BUILT(); }

void TrackingHandler::TrackBuyWithVirtualCurrency(const PlayerCurrency& spentCurrency, const std::vector<PlayerCurrency>& receivedCurrencies) { NOT_BUILT(); }

void TrackingHandler::TrackCurrencyExchangeEconomyEvent(const PlayerCurrency& playerCurrencyInput, const PlayerCurrency& playerCurrencyOutput, OpenedFrom openedFrom) { NOT_BUILT(); }

void TrackingHandler::TrackUpgradeEconomyEvent(int targetLevel, StationType stationType, int groupId, OpenedFrom source, bool isRecommended, const std::vector<PlayerCurrency>& prices) { NOT_BUILT(); }

void TrackingHandler::TrackBuyEnergy(int energyCount, int gemCost) { NOT_BUILT(); }

void TrackingHandler::TrackBuyBoosters(int currencySpent, int amountBought, Boost boosterType) { NOT_BUILT(); }

void TrackingHandler::TrackBuyHelpers(int currencySpent, int amountBought) { NOT_BUILT(); }

void TrackingHandler::TrackBuyExtraCustomer(int currencySpent, WinType winType) { NOT_BUILT(); }

void TrackingHandler::TrackBuyPremiumManagerWithGem(CurrencyType currencyType, int gemCount, int spaLocation) { NOT_BUILT(); }

void TrackingHandler::TrackClaimFreeCashStore(const std::vector<PlayerCurrency>& rewards) { NOT_BUILT(); }

void TrackingHandler::TrackUseHelper() { NOT_BUILT(); }

void TrackingHandler::TrackUseFreeze() { NOT_BUILT(); }

void TrackingHandler::TrackUseExtraTime() { NOT_BUILT(); }

void TrackingHandler::TrackUseExtraCustomer(WinType winType) { NOT_BUILT(); }

void TrackingHandler::TrackRevive() { NOT_BUILT(); }
