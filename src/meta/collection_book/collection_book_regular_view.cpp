/*
 * Fills the customer and manager pages of the book from the data held by CollectionBookManager.
 * The page's Setup takes one pooled card per group, each card hands its cells a member's key or
 * marks them empty, and a tapped cell opens the detail popup. Cards and cells are reused across
 * both modes, so each Setup must undo what an earlier one left behind. The refresh path runs the
 * other way round from stored state: it rereads progress, colours and rewards for the keys the
 * last Setup stored, so it needs that Setup to have run.
 */
#include "meta/collection_book/collection_book_regular_view.h"

#include "app/g.h"
#include "app/game_support.h"
#include "app/signals/f.h"
#include "assets/asset_manager.h"
#include "commerce/currency/currency_display_data.h"
#include "commerce/currency/currency_display_view.h"
#include "commerce/currency/currency_extensions.h"
#include "commerce/shop/purchase_inventory_ui.h"
#include "data/config/game_config.h"
#include "data/db/collection_book_rows.h"
#include "engine/core/class_registry.h"
#include "engine/core/text.h"
#include "engine/motion/tweens.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/copy/copy_manager.h"
#include "framework/util/ui_extensions.h"
#include "framework/util/util.h"
#include "framework/zoq.h"
#include "meta/collection_book/collection_book_manager.h"
#include "meta/collection_book/collection_book_popup.h"
#include "meta/saga/saga_map_service.h"
#include "presentation/hud/hud_presentation_factory.h"
#include "services/tracking/tracking_handler.h"
#include "ui/animation/currency_tweens.h"
#include "ui/hub/ui_root.h"
#include "ui/widgets/custom_button.h"
#include "ui/widgets/figure_portrait.h"

REGISTER_CLASS(CollectionBookRegularItem, Component);
REGISTER_CLASS(CollectionBookRegularGroup, Component);
REGISTER_CLASS(CollectionBookRegularView, UIView);

using Mode = CollectionBookRegularViewMode;

namespace {

// A new member stays dark for one second and then brightens over another, so full colour is
// reached two seconds after the cell is set up.
constexpr float kNewFadeDelay = 1, kNewFadeSeconds = 1;
// A customer's figure is the template of this name and the customer's key.
constexpr const char* kFigurePrefix = "book_figure_";

// The global is dereferenced without a test, so the manager must exist before a card is set up or
// refreshed.
CollectionBookManager& Book() { return *G::collectionBookManager; }

void SetSprite(const Ref<Image>& image, const std::string& name) { TrySetSprite(image, G::asset->GetSprite(name)); }

// What a customer's next level takes, or null at the top level.
std::optional<int> NextThreshold(const CustomerGeneralInfo& customer) {
  const auto& thresholds = customer.db->expRequirementForLevel;
  const int level = customer.data().level;
  // The table is indexed by the level to be reached. With five entries, level 3 reads entry 4,
  // while level 4 would need entry 5 and gets null. An empty table also gives null. The signed
  // size keeps the comparison with an int level free of unsigned conversion.
  if (level + 1 >= std::ssize(thresholds)) return std::nullopt;
  return thresholds[level + 1];
}

std::string CustomerExperienceText(const CustomerGeneralInfo& customer) {
  return CollectionBookRegularItem::ExperienceText(customer.data().encounterExp, NextThreshold(customer));
}

// Ordinary and TLS managers are looked up separately by id. The result may be null, which
// ShowManagerColour treats as not hired.
const ManagerGeneralInfo* ManagerOf(int id, bool isTLS) {
  return isTLS ? Book().GetManagerTLSGeneralInfo(id) : Book().GetManagerGeneralInfo(id);
}

}  // namespace

// --- A member

// Visits past the next level's need wait for the level-up, which the sign beside the count offers: the count stops
// at the need, as the bar does, rather than read "37/5".
std::string CollectionBookRegularItem::ExperienceText(int experience, std::optional<int> nextThreshold) {
  // The test is for a value being present, not for a non-zero one: a need of 0 still takes the
  // "{0} of {1}" copy, and only null selects the top-level copy.
  if (nextThreshold) {
    const std::string copy = Zoq::Copy()->GetCopy("Popup_CustomerBook_Customer_Detail_Encounter_Level");
    return Replace(Replace(copy, "{0}", std::to_string(std::min(experience, *nextThreshold))), "{1}",
                   std::to_string(*nextThreshold));
  }
  return Replace(Zoq::Copy()->GetCopy("Popup_CustomerBook_Customer_Detail_Encounter_Level_Max"), "{0}",
                 std::to_string(experience));
}

// The default "404040" is 64 of 255 in each channel, about a quarter of full brightness.
Color CollectionBookRegularItem::LockedColor() const { return Util::ParseHexColor(lockedColor); }

void CollectionBookRegularItem::ShowCustomerFigure(FigurePortrait& figure, Image& picture,
                                                   const std::string& customerKey) {
  // The result of Show decides which of the two is seen. The picture's object is switched both
  // ways, so a cell that last showed a figure gets its picture back as soon as no figure is drawn.
  const bool drawn = figure.Show(customerKey.empty() ? "" : kFigurePrefix + customerKey);
  picture.Owner()->SetActive(!drawn);
}

void CollectionBookRegularItem::PaintPortrait(Color colour, bool fade) {
  // Any fade still running must stop first, or it would go on writing its own colours over the one
  // set here. Picture and figure have separate tweens, so each is killed by its own object.
  Tweens::Kill(characterImage);
  Tweens::Kill(Ref<Object>(figurePortrait));
  if (!fade) {
    characterImage->color = colour;
    figurePortrait->SetTint(colour);
    return;
  }
  Tweens::Tint(characterImage, colour, kNewFadeSeconds).SetDelay(kNewFadeDelay);
  // The starting tint is read now, not when the delay ends. Callers that want a fade from the dark
  // therefore paint the locked colour at once and then call again with the fade.
  const Color from = figurePortrait->Tint();
  // The tween runs on over later frames, so it holds its own reference to the figure and tests it
  // before each write. Each channel is mixed in a straight line: from 0.25 to 1, halfway through,
  // gives 0.625.
  Tweens::Value(Ref<Object>(figurePortrait), 0, 1, kNewFadeSeconds, [portrait = figurePortrait, from, colour](float t) {
    const auto mix = [t](float a, float b) { return a + (b - a) * t; };
    if (portrait)
      portrait->SetTint({mix(from.r, colour.r), mix(from.g, colour.g), mix(from.b, colour.b), mix(from.a, colour.a)});
  }).SetDelay(kNewFadeDelay);
}

void CollectionBookRegularItem::Setup(Ref<CollectionBookRegularView> view, Mode mode, std::string key, bool isEmpty,
                                      bool isTLS) {
  // These five values are all that RefreshView and the tap handler have to go on later, so they
  // are stored before anything is drawn.
  regularView = view;
  currentMode = mode;
  currentKey = std::move(key);
  currentIsEmpty = isEmpty;
  currentIsTLS = isTLS;
  // The bar's parent is switched, not the fill alone, so the surrounding part goes with it.
  // ShowCustomerProgress brings it back for a customer who has been met and has a level to reach.
  expBar->Owner()->Parent()->SetActive(false);
  // The cards are shared by both pages, and a manager has no visits to count.
  expProgressText->SetText("");
  upgradeSign->SetActive(false);
  rootHolo->SetActive(false);
  // An empty place has no key to open the detail popup with, so it takes no taps.
  itemButton->interactable = !isEmpty;
  // This is the customer size. The manager branches below enlarge the picture to 280 or 400, and a
  // cell reused from that page would otherwise keep the larger size.
  characterImage->Owner()->SetSize({220, 220});
  ShowCustomerFigure(*figurePortrait, *characterImage, "");
  PaintPortrait(Color(1, 1, 1, 1));

  if (mode == Mode::Manager) {
    SetSprite(frameImage, "ui_collectionbook_image_frame_small_manager");
    if (isEmpty) {
      SetSprite(characterImage, "ui_collectionbook_image_customer_ComingSoon");
      PaintPortrait(LockedColor());
    } else {
      // std::stoi throws on text that is not a number. The key is sound here because the card
      // makes it with std::to_string, and empty places have already been dealt with above.
      const int id = std::stoi(currentKey);
      // The first manager comes with the story, and has a picture of her own.
      if (id == 0 && !isTLS) {
        SetSprite(characterImage, "rezazu-neutral");
        characterImage->Owner()->SetSize({280, 280});
      } else {
        TrySetSprite(characterImage, G::asset->GetPremiumManagerSprite(id, isTLS));
        characterImage->Owner()->SetSize({400, 400});
      }
      ShowManagerColour(true);
    }
  } else if (isEmpty) {
    SetSprite(characterImage, "ui_collectionbook_image_customer_ComingSoon");
    SetSprite(frameImage, "ui_collectionbook_image_frame_small_1");
    PaintPortrait(LockedColor());
  } else if (const CustomerGeneralInfo* customer = Book().GetCustomerGeneralInfo(currentKey)) {
    // The picture is set even for customers with a figure, because it is what remains visible when
    // no figure is drawn.
    SetSprite(characterImage, "ui_collectionbook_image_" + currentKey);
    ShowCustomerFigure(*figurePortrait, *characterImage, currentKey);
    // This is a reference to the book's own record, so clearing isNew below changes shared state
    // and not a copy.
    CollectionBookCustomerData& data = customer->data();
    // Checked before isNew, so a customer not yet met stays dark and keeps the flag; the fade is
    // still to come once the first visit has been counted.
    if (data.encounterExp < 1) {
      PaintPortrait(LockedColor());
    } else if (data.isNew) {
      // Met for the first time: it comes out of the dark once, when the page first shows it.
      PaintPortrait(LockedColor());
      PaintPortrait(Color(1, 1, 1, 1), /*fade=*/true);
      // Cleared when the fade starts, not when it ends. If the page is set up again during those
      // two seconds, the fade is killed and the customer simply appears in full colour.
      data.isNew = false;
    }
    ShowCustomerProgress(true);
  }
  // Setup runs repeatedly on the same cell. Without the clear, handlers would pile up and a single
  // tap would open the popup several times.
  itemButton->onClick.Clear();
  itemButton->onClick.Add(this, &CollectionBookRegularItem::OnItemButtonPressed);
}

// Setup passes true and RefreshView passes false. On a refresh, a newly hired manager goes
// straight to full colour and isNew is left alone, so the next Setup can still play the fade.
void CollectionBookRegularItem::ShowManagerColour(bool fadeWhenNew) {
  const ManagerGeneralInfo* manager = ManagerOf(std::stoi(currentKey), currentIsTLS);
  const bool hired = manager && Book().IsManagerHired(manager->id, currentIsTLS);
  if (!hired) {
    PaintPortrait(LockedColor());
  } else if (fadeWhenNew && manager->data().isNew) {
    PaintPortrait(LockedColor());
    PaintPortrait(Color(1, 1, 1, 1), /*fade=*/true);
    manager->data().isNew = false;
  } else {
    PaintPortrait(Color(1, 1, 1, 1));
  }
}

void CollectionBookRegularItem::ShowCustomerProgress(bool atSetup) {
  const CustomerGeneralInfo* customer = Book().GetCustomerGeneralInfo(currentKey);
  if (!customer) return;
  // Levels count from 0 and the frame sprites from 1, so level 0 uses frame 1. The frame is set
  // before the visit check below, so customers not yet met get one too; their bar and count stay
  // as Setup left them.
  SetSprite(frameImage, Format("ui_collectionbook_image_frame_small_{0}", customer->data().level + 1));
  if (customer->data().encounterExp < 1) return;
  const auto next = NextThreshold(*customer);
  expBar->Owner()->Parent()->SetActive(next.has_value());
  // Three visits of five fill 0.6 of the bar, and 37 of five would give 7.4 but is capped at 1.
  // Raising the divisor to at least 1 avoids dividing by zero when the need is 0.
  if (next) expBar->fillAmount = std::min(1.0f, static_cast<float>(customer->data().encounterExp) / std::max(1, *next));
  expProgressText->SetText(CustomerExperienceText(*customer));
  // Sign and holo exclude each other: the sign needs a next level, and the holo shows only when
  // there is none. A customer who reaches the top level therefore loses bar and sign and gains the
  // holo on the next refresh.
  upgradeSign->SetActive(next && Book().CustomerCanLevelUp(currentKey));
  rootHolo->SetActive(!next);
}

void CollectionBookRegularItem::RefreshView() {
  // Must come first: an empty place has an empty key, and std::stoi would throw on it in manager
  // mode.
  if (currentIsEmpty) return;
  if (currentMode == Mode::Manager) return ShowManagerColour(false);
  ShowCustomerProgress(false);
}

void CollectionBookRegularItem::OnItemButtonPressed() {
  G::uiRoot->ShowCollectionBookRegularDetailPopup(currentMode, currentKey, currentIsTLS);
  G::gameSupport->trackingHandler->TrackCollectionBookUIInteraction(
      "tap", Format("{0}_tap", currentMode == Mode::Manager ? "manager" : "customer"), currentKey);
}

// --- A card

void CollectionBookRegularGroup::SetupTLSManager(Ref<CollectionBookRegularView> view, int groupId,
                                                 const std::vector<ManagerGeneralInfo>& managerGeneralInfos) {
  // Whether the card counts as TLS is not passed on here. Setup takes it from the first manager's
  // isTLS, so the list must hold TLS managers only.
  Setup(view, Mode::Manager, groupId, nullptr, &managerGeneralInfos);
}

void CollectionBookRegularGroup::Setup(Ref<CollectionBookRegularView> view, Mode mode, int groupId,
                                       const std::vector<CustomerGeneralInfo>* customers,
                                       const std::vector<ManagerGeneralInfo>* managers) {
  // Only the list that matches the mode is read. Both pointers are borrowed for the length of this
  // call: the cells receive copied keys, and neither list is kept.
  regularView = view;
  currentMode = mode;
  currentGroupId = groupId;
  currentIsTLS = false;
  imgPinDecor->Owner()->SetActive(false);
  if (mode == Mode::Customer && customers && !customers->empty()) {
    // The first customer's bundle speaks for the whole card, so a group must not mix bundles. It
    // is lowered because it becomes part of the sprite names below, and an empty one means an
    // ordinary group.
    const std::string bundle = ToLower(customers->front().db->tlsBundleId);
    currentIsTLS = !bundle.empty();
    // The key keeps its space.
    titleText->SetText(Zoq::Copy()->GetCopy(Format("Popup_Book_Customer_Grouping_ group_{0}", groupId)));
    imgPinDecor->Owner()->SetActive(currentIsTLS);
    if (currentIsTLS) SetSprite(imgPinDecor, "ui_collectionbook_image_clip_decor_tls_" + bundle);
    SetSprite(imgBg, "ui_collectionbook_container_outline_rectangle" + (currentIsTLS ? "_" + bundle : ""));
    imgBg->color = Util::ParseHexColor(currentIsTLS ? "FFFFFF" : "FFEDC3");
  } else if (mode == Mode::Manager && managers && !managers->empty()) {
    currentIsTLS = managers->front().isTLS;
    if (groupId >= 0) {
      // Location names count from 1, so ordinary group 0 takes Popup_MapLocation_Name_1. TLS
      // groups use their id unshifted.
      titleText->SetText(Zoq::Copy()->GetCopy(currentIsTLS ? Format("Popup_Book_Manager_Grouping_ TLS_{0}", groupId)
                                                           : Format("Popup_MapLocation_Name_{0}", groupId + 1)));
    }
    SetSprite(imgBg, "ui_collectionbook_container_outline_rectangle");
    imgBg->color = Util::ParseHexColor("FFEDC3");
  }
  rewardHeaderText->SetCopyKey("Popup_Book_Reward");
  claimButtonActiveText->SetCopyKey("Popup_Book_Button_Claim");
  claimButtonInactiveText->SetCopyKey("Popup_Book_Button_Claim");

  const size_t members =
      mode == Mode::Customer ? (customers ? customers->size() : 0) : (managers ? managers->size() : 0);
  // The loop goes over the cells, not the members. A group of three on a card of four leaves the
  // last cell as an empty place, and members beyond the last cell are not shown.
  for (size_t slot = 0; slot < items.size(); ++slot) {
    if (slot >= members) {
      items[slot]->Setup(view, mode, "", true, currentIsTLS);
      continue;
    }
    const std::string key =
        mode == Mode::Customer ? (*customers)[slot].db->prefabKey : std::to_string((*managers)[slot].id);
    items[slot]->Setup(view, mode, key, false, currentIsTLS);
  }
  // Has to follow the choice of currentIsTLS above, since the manager reward lookups depend on it.
  RefreshReward();
  claimButton->onClick.Clear();
  claimButton->onClick.Add(this, [this] { Detach(OnClaimButtonPressed()); });
}

std::vector<SerializablePlayerCurrency> CollectionBookRegularGroup::Rewards() const {
  const auto& config = G::gameConfig->collectionBookConfig;
  // The list depends on the mode alone, so all groups of one mode give the same rewards.
  return currentMode == Mode::Customer ? config.customerGroupCompletedRewards : config.managerGroupCompletedRewards;
}

void CollectionBookRegularGroup::RefreshItemView() {
  for (const auto& item : items) item->RefreshView();
  RefreshReward();
}

void CollectionBookRegularGroup::RefreshReward() {
  const int g = currentGroupId;
  // Customer groups are found by id alone, while manager groups also need the TLS flag to tell the
  // two sets apart.
  const bool claimed = currentMode == Mode::Customer ? Book().IsCustomerGroupRewardClaimed(g)
                                                     : Book().IsManagerGroupRewardClaimed(g, currentIsTLS);
  const bool claimable = currentMode == Mode::Customer ? Book().CanClaimCustomerGroupRewards(g)
                                                       : Book().CanClaimManagerGroupRewards(g, currentIsTLS);
  rootReward->SetActive(!claimed);
  claimButton->Owner()->SetActive(!claimed);
  rewardClaimedSign->SetActive(claimed);
  claimButton->interactable = claimable;
  claimButtonActiveBg->SetActive(claimable);
  claimButtonInactiveBg->SetActive(!claimable);
  // A claimed card has its reward root hidden, so there is no need to fill the displays.
  if (claimed) return;

  // Hidden first because the card may have shown a longer list before: with two rewards and three
  // displays, the third stays hidden.
  for (const auto& display : rewardView) display->Owner()->SetActive(false);
  const auto rewards = Rewards();
  for (size_t i = 0; i < rewards.size() && i < rewardView.size(); ++i) {
    const CurrencyDisplayStyle style{.SagaMapId = G::sagaMapService->sagaMapId,
                                     .CurrencyVersion = DefaultCurrencyVersion,
                                     .displayShape = CurrencyDisplayShape::BelowGlow,
                                     .imageSize = Vec2(150, 150),
                                     .fontSize = 57,
                                     .fontColor = Color(1, 1, 1, 1),
                                     .fontOffset = Vec2(0, 0),
                                     .fontRectSize = Vec2(100, 40)};
    rewardView[i]->Owner()->SetActive(true);
    rewardView[i]->SetupDataOnly(CurrencyDisplayData::AsCurrency(PlayerCurrency(rewards[i]), style), true);
  }
}

Task<> CollectionBookRegularGroup::OnClaimButtonPressed() {
  // Taken up front so that the last step can tell whether the card still exists before it touches
  // regularView.
  const Ref<CollectionBookRegularGroup> self(this);
  // The displays are frozen before the claim is tried, so the counters do not jump to the new
  // totals ahead of the animation. Each path below has to let them go again, itself or through the
  // inventory bar.
  G::currencyTweens->FreezeAllDisplayValue(true);
  const auto inventory = PurchaseInventoryUI::OnScreen();
  if (inventory) inventory->RefreshValue();
  const bool claimed = currentMode == Mode::Customer ? Book().TryClaimCustomerGroupReward(currentGroupId)
                                                     : Book().TryClaimManagerGroupReward(currentGroupId, currentIsTLS);
  if (claimed) {
    std::vector<PlayerCurrency> rewards;
    for (const auto& reward : Rewards()) rewards.emplace_back(reward);
    // The same switches RefreshReward sets for a claimed group, applied directly so the card
    // changes at once without rereading the book.
    rootReward->SetActive(false);
    claimButton->Owner()->SetActive(false);
    rewardClaimedSign->SetActive(true);
    if (inventory) {
      inventory->Owner()->SetAsLastSibling();
      // The bar lets the displays go itself; the book goes on meanwhile.
      Detach(inventory->OnAfterPurchase(rewards, {}, false, 3, true));
    }
    // In the lobby the rewards fly to its counters, and each landing lets its display go; the others go at once.
    if (!inventory || !inventory->IsAnimating()) {
      // The order matters: everything is released, and then only the rewarded currencies are held
      // again. Done the other way round, the release would undo those holds and the totals would
      // show before the rewards land.
      G::currencyTweens->FreezeAllDisplayValue(false);
      for (const PlayerCurrency& reward : rewards) G::currencyTweens->FreezeDisplayValue(reward.type, true);
      F::AnimateCurrencies(rewards, false, false, {});
    }
  } else {
    // Nothing was granted and no animation will follow, so the freeze is lifted here or the
    // counters would stay stuck.
    G::currencyTweens->FreezeAllDisplayValue(false);
  }
  if (self && regularView && regularView->book) regularView->book->RefreshRedDotNotif();
  co_return;
}

// --- The page

void CollectionBookRegularView::Setup(Mode mode) {
  // currentMode starts as Customer, so a first Setup for customers skips the Reset, as does
  // setting up the same page again.
  if (mode != currentMode) {
    Reset();
    currentMode = mode;
  }
  rootDecorCustomer->SetActive(mode == Mode::Customer);
  rootDecorManager->SetActive(mode == Mode::Manager);
  // All pooled cards are hidden, and the loops below show only those they fill. After a page of
  // twelve groups, a page of five leaves seven cards hidden instead of showing old members.
  for (const auto& card : itemGroupList) card->Owner()->SetActive(false);
  SetSprite(imgBookCover,
            mode == Mode::Customer ? "ui_collectionbook_image_cover_pink" : "ui_collectionbook_image_cover_blue");

  const Ref<CollectionBookRegularView> self(this);
  shownGroups = 0;
  if (mode == Mode::Customer) {
    for (const auto& [groupId, members] : Book().GetGroupedCustomers()) {
      const auto card = GetGroupView(shownGroups++);
      card->Owner()->SetActive(true);
      card->Setup(self, mode, groupId, &members, nullptr);
    }
    return;
  }
  for (const auto& [groupId, members] : Book().GetGroupedManager()) {
    const auto card = GetGroupView(shownGroups++);
    card->Owner()->SetActive(true);
    card->Setup(self, mode, groupId, nullptr, &members);
  }
  // TLS cards carry on from the same counter, so they follow the ordinary ones: with three
  // ordinary groups, the first TLS group takes card 3.
  for (const auto& [groupId, members] : Book().GetGroupedManagerTLS()) {
    const auto card = GetGroupView(shownGroups++);
    card->Owner()->SetActive(true);
    card->SetupTLSManager(self, groupId, members);
  }
}

Ref<CollectionBookRegularGroup> CollectionBookRegularView::GetGroupView(int index) {
  // Cards are cloned on demand and kept for later pages. Asking for index 2 of an empty list makes
  // three cards, so the returned index is valid for any index from 0 up.
  while (std::ssize(itemGroupList) <= index)
    itemGroupList.push_back(Clone(itemGroupPrefab, groupContainer)->GetComponent<CollectionBookRegularGroup>());
  return itemGroupList[index];
}

void CollectionBookRegularView::RefreshGroupViews() {
  // Cards past shownGroups are hidden and may still hold the keys and mode of another page, so
  // they are left alone until a Setup fills them again.
  for (int i = 0; i < shownGroups && i < std::ssize(itemGroupList); ++i) itemGroupList[i]->RefreshItemView();
}
