#include "offers/special_offer_service.h"

#include "app/g.h"
#include "data/save/user_data.h"
#include "engine/core/text.h"
#include "framework/copy/copy_manager.h"
#include "framework/zoq.h"

std::string SpecialOfferService::GetPremiumManagerName(int targetManager, bool isTLS) const {
  const std::string who = isTLS ? "TLS_" + G::userData->timeLimitedSpaData.bundleId : std::to_string(targetManager);
  return Zoq::Copy()->GetCopy(Format("PremiumManager_Name_{0}", who));
}
