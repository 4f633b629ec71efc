// The analytics half of the publisher's kit: typed mission, economy, interface, shop, feature and advert events, each
// with its additional data. The desktop stand-in delivers every event to the analytics file (analytics_sink.h).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/sdk/additional_data.h"

namespace PublisherAnalytics {

struct ProductEntry {
  std::string name;
  std::string type;
  int32_t amount = 0;
  bool operator==(const ProductEntry&) const = default;
};

struct RealCurrency {
  std::string isoCode;
  int32_t amount = 0;
  bool operator==(const RealCurrency&) const = default;
};

// What changed hands in an economy event, or what a mission paid.
struct Product {
  std::vector<ProductEntry> items;
  std::vector<ProductEntry> virtualCurrencies;
  std::optional<RealCurrency> realCurrency;
  bool Empty() const { return items.empty() && virtualCurrencies.empty() && !realCurrency; }
  bool operator==(const Product&) const = default;
};

struct Reward {
  std::string name;  // May be empty.
  Product product;
};

// Every economy event outside a store purchase has no receipt for the kit to check.
enum class ReceiptStatus { NoValidation, Valid, Invalid };

struct Mission {
  bool isTutorial = false;
  std::string type;
  std::string name;
  std::string id;
};

void MissionStarted(const Mission& mission, std::optional<int32_t> attempt, const AdditionalData& data);
void MissionStep(const Mission& mission, int32_t userScore, std::optional<int32_t> attempt, const AdditionalData& data,
                 const std::optional<Reward>& reward, const std::optional<std::string>& stepName);
void MissionCompleted(const Mission& mission, int32_t userScore, std::optional<int32_t> attempt,
                      const AdditionalData& data, const std::optional<Reward>& reward);
void MissionFailed(const Mission& mission, int32_t userScore, std::optional<int32_t> attempt,
                   const AdditionalData& data, const std::optional<std::string>& failReason);
void MissionAbandoned(const Mission& mission, int32_t userScore, std::optional<int32_t> attempt,
                      const AdditionalData& data);
void PowerUpUsed(const std::string& missionId, const std::string& missionType, int32_t missionAttempt,
                 const std::string& powerUpName, const std::string& missionName, const AdditionalData& data);
void EconomyEvent(const std::string& purchaseName, const Product& spent, const Product& received,
                  const std::string& purchaseLocation, const std::optional<std::string>& productId,
                  const std::optional<std::string>& transactionId, const AdditionalData& data, ReceiptStatus status);
void UiInteraction(const std::optional<std::string>& action, const std::optional<std::string>& name,
                   const std::optional<std::string>& location, const std::optional<std::string>& type,
                   const AdditionalData& data);
void ProductViewed(const std::string& productId, const std::string& productName, const AdditionalData& data);
void ShopEntered(const std::string& shopName, const std::string& shopId, const std::string& shopType,
                 const AdditionalData& data);
void FeatureUnlocked(const std::string& featureName, const std::string& featureType, const AdditionalData& data);
void AbCohort(const std::string& experimentName, const std::string& experimentCohort, const AdditionalData& data);
void GameStart();

// The advert events.
enum class AdvertEvent { InterstitialShown, InterstitialClicked, RewardedShown, RewardedStarted, RewardedClicked };
void Advert(AdvertEvent event, const std::string& placement, const std::string& network, std::optional<int32_t> level,
            const AdditionalData& data);
void RewardedCollected(const std::string& placement, const Reward& reward, std::optional<int32_t> level,
                       const AdditionalData& data);

// The kit counts its events by session; the game names each session as it begins.
void StartSession(const std::string& sessionId, int32_t sessionNumber);

// State that the kit adds to what it uploads, and reports in the file when it changes.
void SetTutorialState(bool inTutorial, const std::string& trackedMission);
void SetCurrencyBalances(int64_t soft, int64_t hard);
void SetBuildVersion(const std::string& version);
void SetCountryWhitelist(const std::vector<std::string>& countries, int32_t priorityLevel);

struct GlobalValues {
  bool inTutorial = false;
  std::string trackedMission;
  int64_t softBalance = 0;
  int64_t hardBalance = 0;
  std::string buildVersion;
  std::vector<std::string> countryWhitelist;
  int32_t whitelistPriority = 0;
};
const GlobalValues& Globals();

}  // namespace PublisherAnalytics
