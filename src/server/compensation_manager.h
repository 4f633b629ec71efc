// Grants the rewards that the server holds for the player, once each, whatever becomes of the call that reports it.
#pragma once

#include "engine/core/fields.h"
#include "engine/core/task.h"

struct OfferTier;

ENUM(CompensationType, Coins, Gems, BoostAssistantSpeed, BoostStationSpeed, BoostCoins, RestorePatienceHelper, MoreTime,
     MoreCustomers, PremiumManager, TemporaryNoAdsToken, IAP, CloudSave, PremiumManagerTLS, Freeze, SpaPass);

struct CompensationData {
  std::string type;   // The name of a CompensationType.
  std::string value;  // An amount, a manager's id or a product id.
  bool claimed = false;
  std::string id;  // Given by the server, which may move or drop entries; empty from a server that gives none.
  FIELDS(type, value, claimed, id)
};

struct CompensationDataWrapper {
  std::vector<CompensationData> compensationList;
  FIELDS(compensationList)
};

class CompensationManager {
 public:
  Task<> TryClaimCompensation();
  // An entry of an unknown type grants nothing.
  void ClaimCompensation(const CompensationData& compensationData) const;
  // The tier of an offer or a weekly sale that sells the product, or null.
  const OfferTier* GetOfferData(std::string_view productId) const;

  void DEBUGAddCompensation(CompensationType compensationType, std::string val);
  void DEBUGSendCompensation();

  CompensationDataWrapper debugWrapper;

 private:
  void GrantProduct(const std::string& productId) const;
  // Tells the server, and keeps telling it until it has heard.
  Task<> SetAllCompensationClaimed() const;
};
