// Opens the collection book and its popups.
#include "engine/core/not_built.h"
#include "ui/hub/ui_root.h"

void UIRoot::ShowCollectionBookPopup() { NOT_BUILT(); }

void UIRoot::ShowCollectionBookVIPInfoPopup() { NOT_BUILT(); }

void UIRoot::ShowCollectionBookRegularDetailPopup(CollectionBookRegularViewMode mode, const std::string& key,
                                                  bool isTLS) {
  NOT_BUILT();
}

void UIRoot::ShowVIPUnlockedPopup(const std::string& vipInfoKey) { NOT_BUILT(); }
