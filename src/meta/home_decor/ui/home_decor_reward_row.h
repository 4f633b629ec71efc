// The row of reward icons that the room-completed and the decoration popups share: one icon a reward, in order, and
// no icon for a reward of nothing.
#pragma once

#include "commerce/currency/currency_display_data.h"
#include "engine/scene/scene_object.h"

class CurrencyDisplayView;

namespace HomeDecorRewardRow {
// Each view's own object, or the parent that it sits under, is what shows and hides.
void Fill(const std::vector<Ref<CurrencyDisplayView>>& views, const std::vector<CurrencyDisplayData>& rewards,
          bool viaParent);
}  // namespace HomeDecorRewardRow
