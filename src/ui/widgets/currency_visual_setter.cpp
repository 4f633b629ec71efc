/*
 * Looks up the coin sprite for the map id that the saga service holds at the moment of the call,
 * and puts it on the image. Nothing here follows a later change of map, so the caller must update
 * again.
 */
#include "ui/widgets/currency_visual_setter.h"

#include "app/g.h"
#include "assets/asset_manager.h"
#include "commerce/currency/currency_type.h"
#include "engine/core/class_registry.h"
#include "engine/ui/image.h"
#include "framework/util/ui_extensions.h"
#include "meta/saga/saga_map_service.h"

REGISTER_CLASS(CurrencyVisualSetter, Component);

void CurrencyVisualSetter::UpdateCashVisuals(bool checkIsTLS) {
  if (!coinsImage) return;
  TrySetSprite(coinsImage, G::asset->GetCurrencySprite(CurrencyType::Coins, G::sagaMapService->sagaMapId,
                                                       /*currencyId=*/0, /*currencyVersion=*/1, checkIsTLS));
}
