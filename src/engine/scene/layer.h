// Layers sort scene objects for cameras and rays. Templates may name them wherever a layer or a mask is set.
#pragma once

#include "engine/core/fields.h"

ENUM(Layer, Default, UI, Floor, Customer, Station, Map, Showcase);

using LayerMask = uint32_t;
inline constexpr LayerMask kAllLayers = ~0u;
constexpr LayerMask MaskOf(Layer layer) { return 1u << ToInt(layer); }
