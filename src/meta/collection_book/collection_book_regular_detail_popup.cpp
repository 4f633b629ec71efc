/*
 * Fills and runs the page of a single customer or manager, opened from the book. Setup stores the
 * mode, key and TLS flag, resets the shared parts, hands over to SetupCustomer or SetupManager and
 * wires the buttons; the arrows, a level-up and a hire all come back through it, so the page is
 * redrawn whole each time. Levels and hires belong to CollectionBookManager, and this class only
 * reads them or asks for a change. After a change the book's red dots are refreshed, and on
 * closing its list is too.
 */
#include "meta/collection_book/collection_book_regular_detail_popup.h"

#include "app/g.h"
#include "app/game_support.h"
#include "assets/asset_manager.h"
#include "data/config/game_config.h"
#include "data/db/db_service.h"
#include "data/save/user_data.h"
#include "engine/core/class_registry.h"
#include "engine/core/text.h"
#include "engine/motion/animator.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/audio/audio_player.h"
#include "framework/copy/copy_manager.h"
#include "framework/util/ui_extensions.h"
#include "framework/zoq.h"
#include "meta/collection_book/collection_book_manager.h"
#include "meta/collection_book/collection_book_popup.h"
#include "meta/collection_book/collection_book_regular_view.h"
#include "meta/saga/saga_map_service.h"
#include "services/tracking/tracking_handler.h"
#include "simulation/staff/assistant_info.h"
#include "simulation/stations/station_info.h"
#include "ui/hub/ui_root.h"
#include "ui/hub/ui_view.h"
#include "ui/widgets/base_tooltip_view.h"
#include "ui/widgets/custom_button.h"
#include "ui/widgets/figure_portrait.h"

REGISTER_CLASS(CollectionBookRegularDetailPopup, UIPopup);

using Mode = CollectionBookRegularViewMode;

namespace {

CollectionBookManager& Book() { return *G::collectionBookManager; }
std::string Copy(const std::string& key) { return Zoq::Copy()->GetCopy(key); }
void SetSprite(const Ref<Image>& image, const std::string& name) { TrySetSprite(image, G::asset->GetSprite(name)); }

std::string OneDecimal(float value) { return Format("{0:0.0}", value); }

}  // namespace

// The same window is reused for one entry after another, so a part that one mode switches on has
// to be switched off here for the other.
void CollectionBookRegularDetailPopup::Setup(Mode mode, std::string key, bool isTLS) {
  currentMode = mode;
  currentKey = std::move(key);
  currentIsTLS = isTLS;
  const bool customer = mode == Mode::Customer;
  for (const auto& part : {rootCustomer, rootCustomerImage, rootExpProgressBar, rootArrow}) part->SetActive(customer);
  rootManager->SetActive(!customer);
  // A manager's description stands apart from her job desk, so that the first one, who has none, still has a page.
  managerDescText->Owner()->SetActive(!customer);
  // Off by default; the two functions below switch on again what their entry needs.
  rootJobDesk->SetActive(false);
  infoTooltip->SetActive(false);
  // Ends the wait of a tooltip left open on the entry before, which would otherwise still be
  // running on the new one.
  tooltipCancel.Cancel();
  for (const auto& part : {customerLevelUpSign, rootManagerLocked, customerPinDecorImage->Owner(), rootLocked})
    part->SetActive(false);

  const char* colour = customer ? "pink" : "blue";
  SetSprite(titleBG, Format("ui_collectionbook_container_title_{0}", colour));
  SetSprite(imageBGInner, customer ? "ui_collectionbook_container_detail" : "ui_collectionbook_container_list");
  SetSprite(rooBG, Format("ui_collectionbook_image_cover_{0}", colour));
  SetSprite(closeButtonBG, Format("ui_collectionbook_button_close_{0}", colour));
  customer ? SetupCustomer() : SetupManager();

  const std::pair<Ref<CustomButton>, void (CollectionBookRegularDetailPopup::*)()> wiring[] = {
      {button, &CollectionBookRegularDetailPopup::OnButtonPressed},
      {infoButton, &CollectionBookRegularDetailPopup::OnInfoButtonPressed},
      {closeButton, &CollectionBookRegularDetailPopup::OnCloseButtonPressed},
      {arrowLeftButton, &CollectionBookRegularDetailPopup::OnArrowLeftButtonPressed},
      {arrowRightButton, &CollectionBookRegularDetailPopup::OnArrowRightButtonPressed}};
  // Setup runs again at each arrow and each level-up. Without the Clear, a tap on the third page
  // shown would call its handler three times.
  for (const auto& [target, handler] : wiring) {
    target->onClick.Clear();
    target->onClick.Add(this, handler);
  }
  // The tooltip disables this button while it is open, and it was closed above.
  infoButton->interactable = true;
}

void CollectionBookRegularDetailPopup::SetupCustomer() {
  const CustomerGeneralInfo* entry = Book().GetCustomerGeneralInfo(currentKey);
  if (!entry) return;
  const CollectionBookCustomerDB& row = *entry->db;
  const CollectionBookCustomerData& data = entry->data();
  const int level = data.level;
  // Levels count from 0 and the patience table sets how many there are: five entries make 4 the
  // top. An empty table gives -1, so the customer counts as fully levelled.
  const int top = static_cast<int>(row.patienceGreenAtLevel.size()) - 1;
  // At the top the next level is the current one, which keeps the lookups below inside the tables.
  const int next = level < top ? level + 1 : level;
  const bool canLevel = Book().CustomerCanLevelUp(currentKey);
  const bool isTLSCustomer = !row.tlsBundleId.empty();
  // A TLS customer's key ends in a suffix after its last underscore: "customer_Sleepy_Abc" splits
  // into "customer_Sleepy" and "Abc". Ordinary keys must stay whole, since the same cut would
  // leave just "customer".
  const size_t cut = currentKey.rfind('_');
  const std::string baseKey = isTLSCustomer && cut != std::string::npos ? currentKey.substr(0, cut) : currentKey;
  const std::string suffix = isTLSCustomer && cut != std::string::npos ? currentKey.substr(cut + 1) : "";

  const std::pair<const char*, Ref<SceneObject>> patterns[] = {{"customer_Smelly", customerBgPatternSmelly},
                                                               {"customer_Sleepy", customerBgPatternSleepy},
                                                               {"customer_Dirty", customerBgPatternDirty},
                                                               {"customer_Grumpy", customerBgPatternGrumpy},
                                                               {"customer_Indecisive", customerBgPatternIndecisive}};
  // The whole key is compared, so the TLS variant of one of these customers matches none of them
  // and gets the TLS pattern instead. An ordinary customer outside the list gets the general one.
  bool special = false;
  for (const auto& [key, pattern] : patterns) {
    pattern->SetActive(currentKey == key);
    special = special || currentKey == key;
  }
  customerBgPatternGeneral->SetActive(!special && !isTLSCustomer);
  // The lock goes with the first point of encounter experience.
  rootLocked->SetActive(data.encounterExp < 1);
  customerBgPatternTLS->SetActive(isTLSCustomer);
  // The suffix keeps its case here, but the clip's sprite and the biography's key take it in lower
  // case.
  if (isTLSCustomer) SetSprite(customerBgPatternTLSImage, "ui_collectionbook_image_tls_" + suffix + "_pattern");
  customerBgPatterPlatinum->SetActive(level >= top);

  // A TLS customer shares the name of the ordinary one, through baseKey, but has a picture under
  // the full key.
  characterNameText->SetText(Copy("Customer_Name_" + baseKey));
  SetSprite(customerImage, "ui_collectionbook_image_" + currentKey);
  CollectionBookRegularItem::ShowCustomerFigure(*customerFigure, *customerImage, currentKey);
  // Sprites are numbered from 1, so level 0 draws frame 1. Both images get the same frame here;
  // LevelUpCustomerFlow then changes only customerFrameImage, so old and new frames are both there
  // for the animation.
  const std::string frame = Format("ui_collectionbook_image_frame_big_{0}", level + 1);
  SetSprite(customerFrameImage, frame);
  SetSprite(customerFrameTransitionImage, frame);
  SetSprite(customerLevelBadge, Format("ui_collectionbook_image_badge_level_{0}", level + 1));
  customerDescText->SetText(
      isTLSCustomer ? Copy("Popup_TLS_" + ToLower(suffix) + "_CustomerBook_Customer_Detail_" + baseKey + "_Bio")
                    : Copy("Popup_CustomerBook_Customer_Detail_" + currentKey + "_Bio"));

  // An index past the end takes the last value and an empty table gives 0. With tips of {2, 3},
  // level 4 still pays 3.
  const auto at = [](const auto& values, int index) {
    return values.empty() ? 0 : values.at(std::min<size_t>(index, values.size() - 1));
  };
  customerTipTitleText->SetText(Copy("Popup_CustomerBook_Customer_Detail_Tip"));
  // Tips are paid in the coins of the map being played, as the book's rewards and missions draw them.
  const std::string tip = Replace(Copy("Popup_CustomerBook_Customer_Detail_Tip_Amount"), "{1}",
                                  std::to_string(G::sagaMapService->sagaMapId - 1));
  // The coin is already filled into the template, so one template serves both amounts.
  customerCurrentTipText->SetText(Replace(tip, "{0}", std::to_string(at(row.tipsAtLevel, level))));
  customerNextTipText->SetText(Replace(tip, "{0}", std::to_string(at(row.tipsAtLevel, next))));
  // The arrow and the next value appear only when the level-up can be had now, not merely when a
  // higher level exists.
  customerTipArrow->SetActive(canLevel);
  customerNextTipText->Owner()->Parent()->SetActive(canLevel);
  if (isTLSCustomer) {
    customerPinDecorImage->Owner()->SetActive(true);
    SetSprite(customerPinDecorImage, "ui_collectionbook_image_clip_decor_tls_" + ToLower(suffix));
  }

  // Patience is shown as seconds a heart lasts; a speed of 0 would last for ever, and shows as 0.
  const auto lasting = [](float speed) { return speed > 0 ? 1 / speed : 0.0f; };
  customerPatienceTitleText->SetText(Copy("Popup_CustomerBook_Customer_Detail_Patience"));
  const std::string patience = Copy("Popup_CustomerBook_Customer_Detail_Patience_Amount");
  // A speed of 0.4 shows as 1 / 0.4, or 2.5 seconds.
  customerCurrentPatienceText->SetText(
      Replace(patience, "{0}", OneDecimal(lasting(at(row.patienceGreenAtLevel, level)))));
  customerNextPatienceText->SetText(Replace(patience, "{0}", OneDecimal(lasting(at(row.patienceGreenAtLevel, next)))));
  customerPatienceArrow->SetActive(canLevel);
  customerNextPatienceText->Owner()->Parent()->SetActive(canLevel);
  infoText->SetText(Copy("Popup_CustomerBook_Customer_Detail_Encounter_Tooltip_Desc"));

  // Below the top the button is there with one of two looks, active when the level-up can be had
  // and inactive otherwise; at the top the disabled sign replaces it. The inactive look still
  // takes taps, and LevelUpCustomerFlow ends at once if the manager refuses.
  button->Owner()->SetActive(level < top);
  buttonDisabled->SetActive(level >= top);
  buttonDisabledText->SetText(Copy("Popup_CustomerBook_Customer_Detail_Max"));
  buttonLockedText->SetText(Copy("Popup_CustomerBook_Customer_Detail_Button_Locked"));
  buttonTextActive->SetText(Copy("Popup_CustomerBook_Customer_Detail_Button_Level"));
  buttonTextInactive->SetText(Copy("Popup_CustomerBook_Customer_Detail_Button_Level"));
  buttonActive->SetActive(canLevel && level < top);
  buttonInactive->SetActive(level < top && !canLevel);
  customerLevelUpSign->SetActive(canLevel);

  // The requirement for a level stands at that level's own index, so the next one is read at level
  // + 1. A table that ends sooner gives 0.
  const int nextThreshold =
      level + 1 < std::ssize(row.expRequirementForLevel) ? row.expRequirementForLevel[level + 1] : 0;
  // Also keeps the division below from having 0 under it. When false, the bar is full and the text
  // gets no threshold.
  const bool below = level < top && nextThreshold > 0;
  // Experience is measured from zero and not from the last level: 15 towards 20 fills 0.75, and 25
  // is capped at 1.
  expBar->fillAmount =
      below ? std::min(1.0f, static_cast<float>(data.encounterExp) / static_cast<float>(nextThreshold)) : 1;
  expProgressText->SetText(CollectionBookRegularItem::ExperienceText(
      data.encounterExp, below ? std::optional<int>(nextThreshold) : std::nullopt));
}

// In manager mode the key must be a number, as std::stoi throws on anything else.
void CollectionBookRegularDetailPopup::SetupManager() {
  const int id = std::stoi(currentKey);
  // Only the ordinary id 0 is the story's manager. TLS ids index a list that starts at 0, so there
  // the first is a manager like the others.
  if (id == 0 && !currentIsTLS) {
    // The first manager comes with the story: she is no offer.
    SetSprite(managerBgImage, "ui_collectionbook_image_frame_big_manager");
    SetSprite(managerBgPatternImage, "ui_collectionbook_image_lotus_pattern 1");
    SetSprite(managerImage, "rezazu-neutral");
    // Each branch sets a size of its own, because the image keeps the last one when another
    // manager is shown.
    managerImage->Owner()->SetSize({540, 684});
    for (const auto& part : {rootJobDesk, button->Owner(), buttonActive, buttonInactive, buttonDisabled})
      part->SetActive(false);
    characterNameText->SetText(Copy("Tutorial_Character_Name_Rezazu"));
    managerDescText->SetText(Copy("Popup_Manager_Book_Manager_Detail_" + currentKey));
    return;
  }
  const ManagerGeneralInfo* entry =
      currentIsTLS ? Book().GetManagerTLSGeneralInfo(id) : Book().GetManagerGeneralInfo(id);
  if (!entry) return;
  const auto& tlsManagers = G::gameConfig->timeLimitedSpaConfig.premiumManagerConfigList;
  // An id past the end of the list leaves the bundle empty instead of reading beyond it.
  const std::string bundle = currentIsTLS && id < std::ssize(tlsManagers) ? tlsManagers[id].bundleId : "";
  TrySetSprite(managerImage, G::asset->GetPremiumManagerSprite(id, currentIsTLS));
  managerImage->Owner()->SetSize({787, 1000});

  const bool hired = Book().IsManagerHired(id, currentIsTLS);
  const auto& event = G::userData->timeLimitedSpaData;
  // Only ordinary managers are locked by level. With an unlockLevel of 40, a player whose highest
  // unlocked level is 39 sees the lock, and at 40 it is gone.
  const bool locked =
      !currentIsTLS && entry->db && G::sagaMapService->GetMaxTotalUnlockedLevel() < entry->db->unlockLevel;
  // A TLS manager can be hired only while the running event is her own, matched by bundle.
  const bool available = !currentIsTLS || (event.isActive && bundle == event.bundleId);
  rootJobDesk->SetActive(true);
  buttonInactive->SetActive(false);
  // A manager of a spa still to come has no look of the button to show, so she has no button: an unseen one would
  // open an offer with nothing in it.
  button->Owner()->SetActive(!locked && !hired && available);
  buttonActive->SetActive(!locked && !hired && available);
  // Being hired wins over being locked, so the lock and the hired sign never show together. A TLS
  // manager who is neither hired nor available shows no button, lock or sign.
  buttonDisabled->SetActive(hired);
  rootManagerLocked->SetActive(locked && !hired);

  characterNameText->SetText(Copy("PremiumManager_Name_" + (currentIsTLS ? "TLS_" + bundle : currentKey)));
  buttonTextActive->SetText(Copy("Popup_Manager_Book_Detail_Button_Hire"));
  buttonDisabledText->SetText(Copy("Popup_Manager_Book_Detail_Text_Hired"));
  managerDescText->SetText(Copy("Popup_Manager_Book_Manager_Detail_" + (currentIsTLS ? bundle : currentKey)));
  // A TLS spa is named by its bundle, an ordinary one by the chapter with the manager's id.
  managerSpaName->SetText(currentIsTLS ? Copy("Popup_TLS_" + bundle + "_Title")
                                       : Copy(Format("NAME_CHAPTER_{0}", currentKey)));
  SetSprite(managerSpaImage, "ui_spa_thumbnail_icon_" + std::string(currentIsTLS ? "tls_" : "") + currentKey);
  if (entry->db)
    managerLockedText->SetText(
        Replace(Copy("Popup_Manager_Book_Detail_Text_Unlock"), "{0}", std::to_string(entry->db->unlockLevel)));

  if (currentIsTLS) {
    SetSprite(managerBgImage, "ui_collectionbook_image_frame_big_manager_tls_" + ToLower(bundle));
    SetSprite(managerBgPatternImage, "ui_collectionbook_image_tls_" + bundle + "_pattern");
  } else {
    SetSprite(managerBgImage, "ui_collectionbook_image_frame_big_manager");
    SetSprite(managerBgPatternImage, "ui_collectionbook_image_lotus_pattern 1");
  }

  rootManagerStation->SetActive(!currentIsTLS);
  const auto stations = entry->info ? entry->info->GetStationsToAssist() : std::vector<StationType>();
  if (!currentIsTLS && !stations.empty()) {
    // Only the first station she assists is shown, even if there are more.
    if (const auto station = G::dbService->GetStationByType(stations.front())) {
      const std::string icon = station->stationIconKey;
      // An icon made for this manager is preferred, and the station's common one stands in where
      // there is none.
      auto sprite = G::asset->GetSprite(icon + "-" + currentKey + "-icon", true);
      TrySetSprite(managerStationImage, sprite ? sprite : G::asset->GetSprite(icon + "-icon"));
      managerStationName->SetText(
          Zoq::Copy()->TryGetLocationBaseCopy("title_" + EnumName(stations.front()) + "_Station", id));
    }
  }
  // The range runs from unlockLevel to endLevel. TLS managers, and those without a table row, get
  // a general wording instead.
  managerLevel->SetText(currentIsTLS || !entry->db ? Copy("Popup_Manager_Book_Manager_Detail_Levels")
                                                   : Replace(Replace(Copy("Popup_Store_PremiumManager_Pack_Level"),
                                                                     "{0}", std::to_string(entry->db->unlockLevel)),
                                                             "{1}", std::to_string(entry->db->endLevel)));
}

void CollectionBookRegularDetailPopup::OnButtonPressed() {
  auto& tracking = *G::gameSupport->trackingHandler;
  if (currentMode == Mode::Manager) {
    const int id = std::stoi(currentKey);
    const ManagerGeneralInfo* entry = currentIsTLS ? nullptr : Book().GetManagerGeneralInfo(id);
    // For a TLS manager the offer is asked for with the same id and world index whichever of them
    // is shown; an ordinary one passes her own. The page is not refilled here, since opening an
    // offer hires nobody: OnPurchasePremiumManager does that.
    G::uiRoot->ShowPremiumManagerOfferAllPackPopup(
        currentIsTLS ? 1 : id, currentIsTLS, currentIsTLS || !entry || !entry->db ? -1 : entry->db->worldIndex, true);
    return tracking.TrackCollectionBookUIInteraction("tap", "manager_hire", "");
  }
  Detach(LevelUpCustomerFlow());
  tracking.TrackCollectionBookUIInteraction("tap", "customer_levelUp", "");
}

// The level is raised before anything plays, so leaving the page midway loses only the show. Texts
// and bar keep their old values until the animation is over, when Setup fills them in again.
Task<> CollectionBookRegularDetailPopup::LevelUpCustomerFlow() {
  if (!Book().TryLevelUpCustomer(currentKey)) co_return;
  const Ref<CollectionBookRegularDetailPopup> self(this);
  if (const CustomerGeneralInfo* entry = Book().GetCustomerGeneralInfo(currentKey))
    SetSprite(customerFrameImage, Format("ui_collectionbook_image_frame_big_{0}", entry->data().level + 1));
  levelUpAnim->SetTriggerUIAnim("LevelUp");
  LevelUpSfx();
  // Gives the trigger time to take hold. Asked at once, the wait below could find the animator
  // still in its show state and end before the animation had begun.
  co_await Frames(2);
  // The window may be destroyed during a wait, so self is checked after each one before a member
  // is touched.
  if (!self) co_return;
  co_await levelUpAnim->WaitUIAnimStateCorrect(UIWindow::ANIM_STATE_SHOW);
  if (!self) co_return;
  // The key is read again here: if the player stepped to another customer meanwhile, the page
  // refilled is the one now showing.
  Setup(currentMode, currentKey, currentIsTLS);
  RefreshBook();
}

void CollectionBookRegularDetailPopup::LevelUpSfx() { G::audioPlayer->PlayClip("prelevel_upgrade_reminder"); }

void CollectionBookRegularDetailPopup::OnPurchasePremiumManager() {
  // A customer's page shows nothing that a hire changes.
  if (currentMode != Mode::Manager) return;
  Setup(currentMode, currentKey, currentIsTLS);
  RefreshBook();
}

void CollectionBookRegularDetailPopup::RefreshBook() {
  if (book) book->RefreshRedDotNotif();
}

void CollectionBookRegularDetailPopup::OnInfoButtonPressed() {
  tooltipCancel.Cancel();
  // The cancelled source is replaced, so that the new wait gets a token of its own.
  tooltipCancel = {};
  infoTooltip->SetActive(true);
  Detach(TouchAnywhereToHideTooltip());
  // Stays off while the tooltip is open, so that a second tap cannot start a second wait.
  infoButton->interactable = false;
}

// Until the player touches the screen and lets go, or five seconds have passed.
Task<> CollectionBookRegularDetailPopup::TouchAnywhereToHideTooltip() {
  const Ref<CollectionBookRegularDetailPopup> self(this);
  co_await BaseTooltipView::UntilTouchedAnywhere(tooltipCancel.Token());
  if (!self) co_return;
  infoTooltip->SetActive(false);
  infoButton->interactable = true;
}

// Moves to the customer before or after this one. The manager sets isTLS along with the key, and
// both must reach Setup together. An empty key leaves the page as it is.
void CollectionBookRegularDetailPopup::Step(int direction) {
  bool isTLS = false;
  const std::string key = direction > 0 ? Book().GetNextCustomerKeyInGroupedCustomers(currentKey, isTLS)
                                        : Book().GetPrevCustomerKeyInGroupedCustomers(currentKey, isTLS);
  if (key.empty()) return;
  Setup(currentMode, key, isTLS);
  // Triggered after the page is filled, so the new customer is what moves in; both directions use
  // the same animation.
  levelUpAnim->SetTriggerUIAnim("Next");
}

void CollectionBookRegularDetailPopup::OnArrowLeftButtonPressed() { Step(-1); }

void CollectionBookRegularDetailPopup::OnArrowRightButtonPressed() { Step(1); }

void CollectionBookRegularDetailPopup::OnCloseButtonPressed() {
  Detach(Hide());
  // The list is refreshed without waiting for the page to finish closing, so a level gained here
  // already shows on it.
  if (book) book->RefreshRegularView();
  tooltipCancel.Cancel();
  infoTooltip->SetActive(false);
}
