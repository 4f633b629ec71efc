// The desk's dropdown: the game menu's own, listing its options larger, on rows of the client's two dark colours in
// turn, with light text.
#pragma once

#include "debug/widgets/debug_dropdown.h"

class DebugClientDropdown : public DebugDropdown {
 public:
  DebugClientDropdown();
};
