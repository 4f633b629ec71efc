// The piggy bank's gems.
#pragma once

#include "engine/core/task.h"

// The declaration alone is enough here, because Offer appears only inside shared_ptr parameters;
// code that reads an offer's fields needs its full definition.
struct Offer;

class PiggyService {
 public:
  void OnOccasionDataRefreshed(const std::vector<std::shared_ptr<Offer>>& offers, std::shared_ptr<Offer> piggy,
                               std::shared_ptr<Offer> chainedOffer) {
    NOT_BUILT();
  }
  bool IsPiggyActive(bool checkFull) const {
    NOT_BUILT();
    return {};
  }
  bool checkUpdateVersion = false;
  void Reset() { NOT_BUILT(); }
  void OnPurchaseHandled(const std::string& reasonSource) { NOT_BUILT(); }
  void AddVictory() { NOT_BUILT(); }
  void TryCheckPiggyPopupCooldown() { NOT_BUILT(); }
};
