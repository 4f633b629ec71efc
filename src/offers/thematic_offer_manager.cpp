#include "offers/thematic_offer_manager.h"

#include "engine/core/not_built.h"

Task<> ThematicOfferManager::CheckThematicOfferEvent() {
  NOT_BUILT();
  return {};
}
