// Opens the map, lobby and system windows.
#include "ui/hub/ui_root.h"

void UIRoot::OpenLoadDataPopup(const CloudSaveSnapshot& localSnapshot, const CloudSaveSnapshot& serverSnapshot,
                               std::shared_ptr<CloudSaveData> serverData) {
  NOT_BUILT();
}
