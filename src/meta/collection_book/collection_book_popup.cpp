/*
 * Runs the book's window: which page is on screen, the tab strip that slides in and out, the red
 * dots, and the objects that tutorials ask for by address. Setup wires the buttons, OnShow picks
 * the first page, and each page switch hides the other view, marks its own tab, then sets up,
 * resets and shows its view in that order. Customers and managers share regularView, told apart by
 * the mode given to its Setup, while VIPs have vipView. Progress is asked of CollectionBookManager
 * each time and not kept here.
 */
#include "meta/collection_book/collection_book_popup.h"

#include "app/g.h"
#include "app/game_support.h"
#include "app/signals/f.h"
#include "engine/core/class_registry.h"
#include "engine/core/text.h"
#include "engine/motion/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/copy/copy_manager.h"
#include "framework/zoq.h"
#include "meta/collection_book/collection_book_manager.h"
#include "meta/collection_book/collection_book_regular_view.h"
#include "meta/collection_book/collection_book_vip_detail.h"
#include "meta/collection_book/collection_book_vip_view.h"
#include "services/tracking/tracking_handler.h"
#include "ui/hub/ui_root.h"
#include "ui/widgets/custom_button.h"

REGISTER_CLASS(CollectionBookPopup, UIPopup);

namespace {

constexpr float kFullyShownDelay = 0.5f;
constexpr std::string_view kVipAddress = "ui/collection_book_popup/vip/";

CollectionBookManager& Book() { return *G::collectionBookManager; }

void Track(const char* element) {
  G::gameSupport->trackingHandler->TrackCollectionBookUIInteraction("tap", element, "");
}

}  // namespace

void CollectionBookPopup::Setup() {
  // Cleared first, so that a second Setup on the same window does not make one tap run its handler
  // twice.
  for (const auto& button : {buttonTabVIP, buttonClose, buttonInfoVIP, buttonTabCustomer, buttonTabManager})
    button->onClick.Clear();
  buttonTabVIP->onClick.Add(this, [this] { ShowVipContent(true); });
  buttonClose->onClick.Add(this, [this] { Detach(Hide()); });
  buttonInfoVIP->onClick.Add(this, [] { G::uiRoot->ShowCollectionBookVIPInfoPopup(); });
  buttonTabCustomer->onClick.Add(this, [this] { ShowCustomerContent(true); });
  buttonTabManager->onClick.Add(this, &CollectionBookPopup::OnButtonTabManagerPressed);
  textTabCustomer->SetCopyKey("Popup_Book_Page_Customer_Title");
  textTabManager->SetCopyKey("Popup_Book_Page_Manager_Title");
  textTabVIP->SetCopyKey("Popup_Book_Page_VIP_Title");
  // The parent is switched and not the button alone, so what stands beside the button under it
  // goes too.
  buttonTabVIP->Owner()->Parent()->SetActive(Book().IsCollectionVIPFeatureUnlocked());
  // Stays hidden until OnShow calls ShowTabMenu, which slides it in.
  rootTab->SetActive(false);
  regularView->book = Ref<CollectionBookPopup>(this);
  RefreshRedDotNotif();
}

Task<bool> CollectionBookPopup::Show() {
  const Ref<CollectionBookPopup> self(this);
  // Registered before the first wait, so that tutorials can already find the window while it
  // opens.
  G::tutorialAgentRegistry->Register(Ref<Object>(this));
  const bool shown = co_await UIPopup::Show();
  co_await Delay(kFullyShownDelay);
  // The player may close the book during the delay; a window gone or inactive by then must not
  // count as shown.
  if (self && Owner()->ActiveInHierarchy()) hasFullyShown = true;
  co_return shown;
}

Task<> CollectionBookPopup::OnShow() {
  F::MoveSagaMapToSaferLocation(true);
  // Neither call is tracked, since opening the book is no tap on a tab.
  Book().IsCollectionVIPFeatureUnlocked() ? ShowVipContent(false) : ShowCustomerContent(false);
  ShowTabMenu();
  co_return;
}

Task<bool> CollectionBookPopup::Hide() {
  // This return skips all that follows: the agent stays registered and hasFullyShown stays true,
  // and it takes another Hide to close the book itself.
  if (vipView->detailView->isActive) co_return co_await vipView->HideDetailView();
  const Ref<CollectionBookPopup> self(this);
  F::MoveSagaMapToSaferLocation(false);
  hasFullyShown = false;
  const bool hidden = co_await UIPopup::Hide();
  co_await NextFrame();
  G::tutorialAgentRegistry->Unregister(self);
  co_return hidden;
}

Task<> CollectionBookPopup::OnHide() {
  Detach(regularView->Hide(true, false));
  Detach(vipView->Hide(true, false));
  // The customer and manager pages switch the curtain off, so it is put back for the next opening.
  vipView->curtain->SetActive(true);
  co_return;
}

void CollectionBookPopup::SetTab(Ref<Image> selected) {
  for (const auto& background : {imageBgTabCustomer, imageBgTabManager, imageBgTabVIP})
    background->Owner()->SetActive(background == selected);
}

// The views' Hide and Show are detached, so the tab and the info button change at once, without
// waiting for either view.
void CollectionBookPopup::ShowVipContent(bool track) {
  Detach(regularView->Hide(true, false));
  SetTab(imageBgTabVIP);
  buttonInfoVIP->Owner()->SetActive(true);
  vipView->Setup(this);
  vipView->Reset();
  Detach(vipView->Show());
  if (track) Track("tab_vip");
}

void CollectionBookPopup::ShowCustomerContent(bool track) {
  Detach(vipView->Hide(true, false));
  vipView->curtain->SetActive(false);
  SetTab(imageBgTabCustomer);
  buttonInfoVIP->Owner()->SetActive(false);
  regularView->Setup(CollectionBookRegularViewMode::Customer);
  regularView->Reset();
  Detach(regularView->Show());
  if (track) Track("tab_customer");
}

// Takes no track flag, unlike the other two pages, because OnShow never opens the book here.
void CollectionBookPopup::OnButtonTabManagerPressed() {
  Detach(vipView->Hide(true, false));
  vipView->curtain->SetActive(false);
  SetTab(imageBgTabManager);
  buttonInfoVIP->Owner()->SetActive(false);
  regularView->Setup(CollectionBookRegularViewMode::Manager);
  regularView->Reset();
  Detach(regularView->Show());
  Track("tab_manager");
}

void CollectionBookPopup::ShowTabMenu() {
  rootTab->SetActive(true);
  // A hide still sliding would pull the strip the other way and switch it off when it ended.
  Tweens::Kill(rootTab);
  const float x = rootTab->AnchoredPosition().x;
  // With the header's defaults the strip comes from 500 to -88 in 0.7 seconds, stopping 10 short,
  // then settles at -98 in the last 0.3.
  Tweens::NewSequence(rootTab)
      .Append(Tweens::AnchorMove(rootTab, {x, rootTabShowPosY + rootTabBounceOffset}, rootTabShowHideDuration * 0.7f))
      .Append(Tweens::AnchorMove(rootTab, {x, rootTabShowPosY}, rootTabShowHideDuration * 0.3f));
  buttonClose->interactable = true;
}

void CollectionBookPopup::HideTabMenu() {
  if (rootTab->ActiveSelf()) {
    Tweens::Kill(rootTab);
    // The callback holds its own reference to the strip and so does not need the popup to be alive
    // when the slide ends.
    const Ref<SceneObject> tab = rootTab;
    Tweens::AnchorMove(rootTab, {rootTab->AnchoredPosition().x, rootTabHidePosY}, rootTabShowHideDuration)
        .OnComplete([tab] {
          if (tab) tab->SetActive(false);
        });
  }
  // Set even if the strip was hidden already: the book cannot be closed by its button until
  // ShowTabMenu.
  buttonClose->interactable = false;
}

void CollectionBookPopup::RefreshRedDotNotif() {
  redDotNotifCustomer->SetActive(Book().HasClaimableCustomerGroupRewards() || Book().HasAnyCustomerToLevelUp());
  redDotNotifManager->SetActive(Book().HasClaimableManagerGroupRewards());
}

void CollectionBookPopup::RefreshRegularView() { regularView->RefreshGroupViews(); }

bool CollectionBookPopup::IsOpen(const std::string& address) const {
  if (address == "ui/collection_book_popup") return Owner()->ActiveInHierarchy();
  if (address == "ui/collection_book_popup/vip_detail") return vipView->detailView->Owner()->ActiveInHierarchy();
  return false;
}

Task<Ref<SceneObject>> CollectionBookPopup::GetTarget(std::string address) {
  if (address == "ui/collection_book_popup/vip/unlockable") {
    const auto& vips = Book().vipCachedInfo;
    // The first in table order wins when several VIPs can be invited.
    for (int i = 0; i < std::ssize(vips); ++i) {
      if (Book().IsVIPUnlockable(vips[i].data().infoKey)) {
        const auto button = vipView->InviteButton(i);
        co_return button ? button->Owner() : nullptr;
      }
    }
    co_return nullptr;
  }
  if (address == "ui/collection_book_popup/vip/invite_button") co_return vipView->detailView->invitationButton->Owner();
  if (address == "ui/collection_book_popup/vip/go_button") co_return vipView->detailView->goButton->Owner();
  // Comes after the named addresses, which share this prefix. "ui/collection_book_popup/vip/3"
  // gives detail button 3; an ending that is no number gives null.
  if (address.starts_with(kVipAddress)) {
    const auto index = ParseNumber(address.substr(kVipAddress.size()));
    const auto button = index ? vipView->DetailButton(static_cast<int>(*index)) : nullptr;
    co_return button ? button->Owner() : nullptr;
  }
  co_return nullptr;
}
