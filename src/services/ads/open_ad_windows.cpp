// Opens the watch-advert windows.
#include "services/ads/ad_for_gems_window.h"
#include "ui/hub/ui_root.h"

void UIRoot::ShowAdForGemsWindow() { Detach(adForGemsWindow.GetWindow()->Show()); }
