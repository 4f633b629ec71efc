/*
 * Sets the looks in the constructor: row height, the two alternating row colours and the text
 * colour; the rest is the base class's.
 */
#include "debug/remote/debug_client_dropdown.h"

#include "debug/remote/debug_client_widgets.h"
#include "engine/core/class_registry.h"

REGISTER_CLASS(DebugClientDropdown, DebugDropdown);

namespace {

constexpr float kRowHeight = 40;

}  // namespace

DebugClientDropdown::DebugClientDropdown() {
  rowHeight = kRowHeight;
  alternateRows = std::pair{DebugClientWidgets::kDark, DebugClientWidgets::kLight};
  textColour = DebugClientWidgets::kWhite;
}
