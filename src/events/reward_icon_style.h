// The look that the events give their reward icons: the current map's coins, the default art, white text, no offset,
// and the shape and sizes of the place where they are shown.
#pragma once

#include "app/g.h"
#include "commerce/currency/currency_display_data.h"
#include "commerce/currency/currency_extensions.h"
#include "meta/saga/saga_map_service.h"

inline CurrencyDisplayStyle RewardIconStyle(CurrencyDisplayShape shape, Vec2 image, float font, Vec2 text,
                                            int version = DefaultCurrencyVersion) {
  return {.SagaMapId = G::sagaMapService->sagaMapId,
          .CurrencyVersion = version,
          .displayShape = shape,
          .imageSize = image,
          .fontSize = font,
          .fontColor = Color{},
          .fontOffset = Vec2(0),
          .fontRectSize = text};
}
