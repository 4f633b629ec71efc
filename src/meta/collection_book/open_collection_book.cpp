// Opens the collection book and its popups.
#include "meta/collection_book/collection_book_popup.h"
#include "meta/collection_book/collection_book_regular_detail_popup.h"
#include "meta/collection_book/collection_book_vip_info_popup.h"
#include "meta/collection_book/vip_unlocked_popup.h"
#include "ui/hub/ui_root.h"

// Setup fills the window before Show starts, so the page does not appear with content from an
// earlier opening. Show is a coroutine, and it is detached because these openers return at once.
void UIRoot::ShowCollectionBookPopup() {
  const auto book = collectionBookPopup.GetWindow();
  book->Setup();
  Detach(book->Show());
}

void UIRoot::ShowCollectionBookVIPInfoPopup() {
  const auto popup = collectionBookVIPInfoPopup.GetWindow();
  popup->Setup();
  Detach(popup->Show());
}

void UIRoot::ShowCollectionBookRegularDetailPopup(CollectionBookRegularViewMode mode, const std::string& key,
                                                  bool isTLS) {
  const auto popup = collectionBookRegularDetailPopup.GetWindow();
  // Set ahead of Setup so that it can already use the book. IfLoaded hands over the book only if
  // it exists, without opening it for this popup's sake.
  popup->book = collectionBookPopup.IfLoaded();
  popup->Setup(mode, key, isTLS);
  Detach(popup->Show());
}

void UIRoot::ShowVIPUnlockedPopup(const std::string& vipInfoKey) {
  const auto popup = vipUnlockedPopup.GetWindow();
  popup->Setup(vipInfoKey);
  Detach(popup->Show());
}
