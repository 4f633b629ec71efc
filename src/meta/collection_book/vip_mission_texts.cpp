#include "meta/collection_book/vip_mission_texts.h"

#include "app/g.h"
#include "engine/core/text.h"
#include "framework/copy/copy_manager.h"
#include "framework/util/number_texts.h"
#include "framework/zoq.h"
#include "meta/saga/saga_map_service.h"

namespace VipMissionTexts {

std::string Requirement(std::string_view prefix, const CollectionBookVIPDB& row) {
  const std::string copy = Zoq::Copy()->GetCopy(std::string(prefix) + EnumName(row.unlockType));
  const std::string requirement = PrettyString(row.unlockRequirement, 1000, false);
  if (row.unlockType != VIPUnlockType::SpendCash) return Replace(copy, "{0}", requirement);
  return Replace(Replace(copy, "{0}", std::to_string(G::sagaMapService->sagaMapId - 1)), "{1}", requirement);
}

// A mission that follows a level or a spa takes its figure as it stands, which may have passed the need long before
// the VIP came out: the count stops at the need.
std::string Progress(int64_t progress, int64_t requirement) {
  const std::string copy = Zoq::Copy()->GetCopy("Popup_VIPBook_Invitation_Detail_Progress");
  return Replace(Replace(copy, "{0}", PrettyString(std::min(progress, requirement), 1000, false)), "{1}",
                 PrettyString(requirement, 1000, false));
}

}  // namespace VipMissionTexts
