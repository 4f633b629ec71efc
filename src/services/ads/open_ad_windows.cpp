// Opens the watch-advert windows.
#include "ui/hub/ui_root.h"

void UIRoot::ShowAdForGemsWindow() { NOT_BUILT(); }
