/*
 * Defines Show for the popup, whose body begins with NOT_BUILT.
 */
#include "offers/ad_break_popup.h"

Task<bool> AdBreakPopup::Show() {
  NOT_BUILT();
  return {};
}
