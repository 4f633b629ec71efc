// The level's hand buttons at the widest screen stand over the room's front row: no ornament may stand under them.
#pragma once

#include <string_view>

// Checks, in the level being played, that no prop's footprint (at the floor and at a barrel's height) is seen under
// the two hands at the left or the row of helpers at the right; `where` names the room in a failure.
void ExpectNoPropUnderTheHandButtons(std::string_view where);
