/*
 * Builds one badge per collection record on the first setup and reuses the badges on later ones.
 * SetUp chooses between the two by whether any badges exist, and single updates then find their
 * badge by position. Clicks go to the handler, which checks the lock and opens the collection.
 */
#include "events/card_collection/card_collection_window.h"

#include "app/g.h"
#include "app/signals/f.h"
#include "assets/asset_manager.h"
#include "engine/core/class_registry.h"
#include "events/card_collection/card_collection_handler.h"
#include "events/card_collection/chest_shop.h"
#include "events/card_collection/collection_badge_view.h"
#include "ui/widgets/custom_button.h"

REGISTER_CLASS(CardCollectionWindow, UIPopup);

void CardCollectionWindow::OnCreated() {
  infoButton->onClick.Add(this, &CardCollectionWindow::OpenInfo);
  infoCloseButton->onClick.Add(this, [this] { infoWindow->SetActive(false); });
  closeButton->onClick.Add(this, [this] { Detach(Hide()); });
  shopButton->onClick.Add(this, &CardCollectionWindow::OnShopClicked);
}

// The info panel is closed first, so a window left with it open doesn't come back that way.
Task<bool> CardCollectionWindow::Show() {
  infoWindow->SetActive(false);
  co_return co_await UIPopup::Show();
}

Task<> CardCollectionWindow::SetUp(std::vector<CollectionBadgeData> data) {
  if (!collectionBadges.empty()) {
    SetCollections(data);
    co_return;
  }
  co_await InitializeCollections(std::move(data));
}

// The list is taken by value so that record stays valid across each co_await. Badges are finished
// one after another, which keeps them in the list's order.
Task<> CardCollectionWindow::InitializeCollections(std::vector<CollectionBadgeData> list) {
  SetLoading(true);
  for (const CollectionBadgeData& record : list) {
    const auto badge = G::asset->GetClonePrefab<CollectionBadgeView>(AssetPrefabType::PopupItem, "collection_badge",
                                                                     collectionArea, "prefab");
    if (!badge) continue;
    co_await badge->SetUp(record);
    // The click keeps a copy of the id, as the record is gone once the list is.
    badge->AddButtonClick([this, id = record.Id] { Click(id); });
    collectionBadges.push_back(badge);
  }
  SetLoading(false);
}

void CardCollectionWindow::SetCollections(const std::vector<CollectionBadgeData>& collections) {
  for (size_t i = 0; i < collections.size() && i < collectionBadges.size(); ++i) {
    Detach(collectionBadges[i]->SetUp(collections[i]));
  }
}

// An id without a badge is ignored, which covers updates arriving before any badge is made.
void CardCollectionWindow::SetBadge(const CollectionBadgeData& data) {
  if (data.Id >= 0 && data.Id < std::ssize(collectionBadges)) Detach(collectionBadges[data.Id]->SetUp(data));
}

void CardCollectionWindow::Click(int id) {
  // The lock is asked at each click, so a badge made while locked works once its level is reached.
  if (G::cardCollectionHandler->CanOpenCollection(id)) G::cardCollectionHandler->OpenSingleCollectionWindow(id);
}

void CardCollectionWindow::SetLoading(bool isLoading) {
  loading->SetActive(isLoading);
  collectionArea->SetActive(!isLoading);
}

void CardCollectionWindow::OpenInfo() { infoWindow->SetActive(true); }

void CardCollectionWindow::OnShopClicked() { OpenCardChestShop(); }

void CardCollectionWindow::OnHideUi(bool hide) {
  for (const auto& object : hideUiObjects) object->SetActive(!hide);
  for (const auto& badge : collectionBadges) badge->HideUi(hide);
}
