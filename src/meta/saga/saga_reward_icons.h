// Fills a row of a saga window with reward icons, replacing what it showed before.
#pragma once

#include "commerce/currency/currency_display_data.h"
#include "engine/scene/scene_object.h"

class CurrencyDisplayView;
class FontMaterial;

namespace SagaRewardIcons {

// The row is laid out at once, so that the icons stand in place before the window shows. `keep` survives. A window
// that gives its amounts a look of their own passes it as `amountMaterial`.
std::vector<Ref<CurrencyDisplayView>> Fill(const Ref<SceneObject>& row, const std::vector<CurrencyDisplayData>& rewards,
                                           bool useFurnitureNewText = false, bool setupDataOnly = false,
                                           const Ref<SceneObject>& keep = nullptr,
                                           const Ref<FontMaterial>& amountMaterial = nullptr);

}  // namespace SagaRewardIcons
