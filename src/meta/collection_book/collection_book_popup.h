// The collection book: VIPs, customers and managers, each on a tab of its own.
#pragma once

#include "simulation/tutorials/tutorial_agent_registry.h"
#include "ui/hub/ui_popup.h"

class CollectionBookRegularView;
class CollectionBookVIPView;
class CustomButton;
class Image;
class Text;

class CollectionBookPopup : public UIPopup, public ITutorialBindingAgent, public IIsUiOpenAgent {
 public:
  // Rewires the buttons from nothing, so it may be called again on the same window.
  void Setup();
  Task<bool> Show() override;
  // An open VIP detail closes first; the book stays open.
  Task<bool> Hide() override;

  // Pass false for track when the page opens without a tap, as it does with the book.
  void ShowVipContent(bool track);
  void ShowCustomerContent(bool track);
  void OnButtonTabManagerPressed();
  void ShowTabMenu();
  // Also disables the close button, which only ShowTabMenu enables again.
  void HideTabMenu();
  void RefreshRedDotNotif();
  void RefreshRegularView();

  // Tutorials find the book and its VIPs under "ui/collection_book_popup".
  bool IsOpen(const std::string& address) const override;
  // Wider than what is answered: an address with this prefix that the book does not know gives
  // false from IsOpen and null from GetTarget.
  bool CanMatch(const std::string& address) const override { return address.starts_with("ui/collection_book_popup"); }
  Task<Ref<SceneObject>> GetTarget(std::string address) override;

  bool hasFullyShown = false;  // The VIP page ignores taps until then.
  Ref<CollectionBookVIPView> vipView;
  // Serves both the customer and the manager tab, so it must be set up anew at each switch between
  // them.
  Ref<CollectionBookRegularView> regularView;

 protected:
  Task<> OnShow() override;
  Task<> OnHide() override;

 private:
  void SetTab(Ref<Image> selected);

  Ref<SceneObject> rootTab;
  float rootTabHidePosY = 500;
  float rootTabShowPosY = -98;
  // Added to the shown height for the first part of the slide: -98 + 10 stops it at -88.
  float rootTabBounceOffset = 10;
  // In seconds. Showing splits it 70 to 30 between slide and settling; hiding spends it on one
  // move.
  float rootTabShowHideDuration = 1;
  Ref<CustomButton> buttonTabCustomer;
  Ref<Text> textTabCustomer;
  Ref<Image> imageBgTabCustomer;
  Ref<SceneObject> redDotNotifCustomer;
  Ref<CustomButton> buttonTabManager;
  Ref<Text> textTabManager;
  Ref<Image> imageBgTabManager;
  Ref<SceneObject> redDotNotifManager;
  Ref<CustomButton> buttonTabVIP;
  Ref<Text> textTabVIP;
  Ref<Image> imageBgTabVIP;
  Ref<CustomButton> buttonInfoVIP;
  Ref<CustomButton> buttonClose;
  FIELDS(regularView, vipView, rootTab, rootTabHidePosY, rootTabShowPosY, rootTabBounceOffset, rootTabShowHideDuration,
         buttonTabCustomer, textTabCustomer, imageBgTabCustomer, redDotNotifCustomer, buttonTabManager, textTabManager,
         imageBgTabManager, redDotNotifManager, buttonTabVIP, textTabVIP, imageBgTabVIP, buttonInfoVIP, buttonClose)
};
