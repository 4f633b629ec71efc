// Checks on the layout of a card of a list: which of its parts meet, and which stick out of it, and what a figure on it
// stands on.
#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/scene_object.h"

namespace CardParts {

// The pairs of the card's named parts that meet, as "first and second". A part is every active object of that name
// below the card, with whatever it draws inside it, on the screen or off it; two parts of one name are checked against
// each other too.
std::vector<std::string> Meeting(const Ref<SceneObject>& card, const std::vector<std::string_view>& names);
// The named parts that reach outside the card's own rectangle.
std::vector<std::string> Outside(const Ref<SceneObject>& card, const std::vector<std::string_view>& names);
// What a figure stands on: each shown image below `within` that holds the whole of the figure's rectangle, as its
// sprite's name and its tint ("kit_pill #5A3550C0"). The icon beside a figure is no part of it; a pill, a tag or a
// button under it is, which is how a price, a balance and a chip are told apart at a glance.
std::set<std::string> Behind(const Ref<SceneObject>& figure, const Ref<SceneObject>& within);

}  // namespace CardParts
