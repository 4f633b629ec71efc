// The wording of a VIP's mission, shared by the lobby button, the VIP page and its detail view.
#pragma once

#include "data/db/collection_book_rows.h"

namespace VipMissionTexts {

// The copy of `prefix` and the mission's kind. Spending cash names the current map's coin first.
std::string Requirement(std::string_view prefix, const CollectionBookVIPDB& row);
std::string Progress(int64_t progress, int64_t requirement);

}  // namespace VipMissionTexts
