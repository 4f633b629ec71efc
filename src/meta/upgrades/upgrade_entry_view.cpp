/*
 * Draws one upgrade entry as a card of the upgrade window. SetState binds the entry and starts
 * SetUp, which waits out a held look, sets panels, texts and pictures, and awaits the statistics
 * before the level bar and the animation triggers. The two card kinds add their own parts through
 * ShowLevelDetails, ShowLevelBar and OnPurchased. A successful purchase comes back through
 * OnPurchaseSuccess, which plays the click and, after the last level, holds the look so that the
 * next SetUp waits.
 */
#include "meta/upgrades/upgrade_entry_view.h"

#include "app/g.h"
#include "assets/asset_manager.h"
#include "engine/core/class_registry.h"
#include "engine/motion/animator.h"
#include "engine/motion/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/copy/copy_manager.h"
#include "framework/zoq.h"
#include "meta/upgrades/upgrade_progress_view.h"
#include "meta/upgrades/upgrade_service.h"
#include "meta/upgrades/upgrade_window.h"
#include "simulation/customers/customer_status_manager.h"
#include "simulation/stations/item_type_extensions.h"
#include "ui/hub/ui_root.h"
#include "ui/widgets/custom_button.h"
#include "ui/widgets/loader_image.h"
#include "ui/widgets/simple_currency_item.h"

REGISTER_CLASS(UpgradeEntryCard, UpgradeCard);
REGISTER_CLASS(UpgradeEntryView, UpgradeEntryCard);
REGISTER_CLASS(UpgradeEntrySimplifiedView, UpgradeEntryCard);

namespace {

constexpr float kAppearSeconds = 0.2f;

std::string Copy(std::string_view key) { return Zoq::Copy()->GetCopy(key); }

bool IsTool(StationType type) { return G::customerStatusManager->IsToolStation(type); }

// The Ice machine's item group is named after the location's iced drink.
std::string NameOf(const StationUpgradeAddress& address) {
  if (address.Type == StationType::Ice && address.GroupId == 1)
    return EnumName(ItemTypeExtensions::GetIcedItemType(address.Location));
  return std::string(EnumName(address.Type));
}

// For a type X whose visual number comes out as 3, group 1 without a task gives "station_X_Item_3"
// and another group "station_X_3"; a task's name goes in after the type's. withName matters only
// where there is a task.
std::string Picture(const StationUpgradeAddress& address, int level, bool withName) {
  const std::string separator = address.GroupId == 1 ? "_Item_" : "_";
  // The number in the name is what StationVisualMax makes of the level, not the level itself.
  const int visual = UpgradeService::StationVisualMax(level, address.Type);
  if (address.Task != StationTaskType::None) {
    return fmt::format("station_{}_{}{}{}", withName ? NameOf(address) : std::string(EnumName(address.Type)),
                       EnumName(address.Task), separator, visual);
  }
  return fmt::format("station_{}{}{}", NameOf(address), separator, visual);
}

}  // namespace

std::string UpgradeEntryCard::PictureName(const StationUpgradeAddress& address, int level, bool locked) {
  if (locked) return "locked";
  if (IsTool(address.Type)) return "station_" + NameOf(address);
  return Picture(address, level, false);
}

// A tool has one picture, whatever its level, so its badge repeats it.
std::string UpgradeEntryCard::BadgeName(const StationUpgradeAddress& address, int level, bool locked) {
  if (locked || IsTool(address.Type)) return PictureName(address, level, locked);
  return Picture(address, level, true);
}

std::string UpgradeEntryCard::TitleOf(const StationUpgradeAddress& address, bool isTLS) {
  const std::string kind = address.GroupId == 1 ? "Item" : "Station";
  std::string key;
  // This case comes before the task's, so the Ice item's title names the drink and leaves out the
  // task.
  if (address.Type == StationType::Ice && address.GroupId == 1) {
    key = fmt::format("title_{}_{}", NameOf(address), kind);
  } else if (address.Task != StationTaskType::None) {
    key = fmt::format("title_{}_{}_{}", EnumName(address.Type), EnumName(address.Task), kind);
  } else {
    key = fmt::format("title_{}_{}", EnumName(address.Type), kind);
  }
  return isTLS ? Zoq::Copy()->TryGetTLSBaseCopy(key) : Zoq::Copy()->TryGetLocationBaseCopy(key, address.Location);
}

void UpgradeEntryCard::OnCreated() {
  // The base hooks up the buy button, so leaving this call out would make the card unable to buy.
  UpgradeCard::OnCreated();
  toolInfoButton->onClick.Add(this, [this] {
    if (viewData) G::uiRoot->ShowUpgradeToolDescriptionPopup(viewData->Address.Type);
  });
  // SetUp replaces both backgrounds for a TLS entry, so the originals are kept here for when the
  // card is bound to another kind.
  spriteDefaultNormalBg = normalBackground->sprite;
  spriteDefaultToolBg = toolBackground->sprite;
}

void UpgradeEntryCard::SetState(std::shared_ptr<UpgradeEntryViewData> data, Purchase click, int viewIndex, bool hidden,
                                bool tls) {
  // Without an entry the card keeps its former binding and look.
  if (!data) return;
  fadeGroup->alpha = hidden ? 0 : 1;
  index = viewIndex;
  // The binding changes at once, even while SetUp still waits behind a held look, so a press in
  // that time goes out with the new index and callback.
  OnPurchase = std::move(click);
  viewData = data;
  isTLS = tls;
  // SetUp reads isTLS from the card, so it starts only after the fields are stored. The last use
  // of data may move it, as viewData has its own share.
  Detach(SetUp(std::move(data)));
}

// A card bound while the window set up is clear until it appears.
void UpgradeEntryCard::PlayAppearAnimation() {
  SetTrigger("Appear");
  Tweens::Fade(fadeGroup, 1, kAppearSeconds);
}

void UpgradeEntryCard::OnPurchaseSuccess(bool max) {
  SetTrigger(max ? "Clicked_Max" : "Clicked_Normal");
  OnPurchased(max);
  if (const auto window = G::uiRoot->UpgradeUi.IfLoaded()) window->UpdateBulkUpgradeButtonVisual();
  // The hold must be set before the card is drawn again, since a drawing waits only if it finds
  // the hold in place.
  if (max) HoldAfterMaxing();
}

Task<> UpgradeEntryCard::SetUp(std::shared_ptr<UpgradeEntryViewData> data) {
  // Read before the wait: once the wait is over the hold has been lifted, and nothing would tell
  // that the maxing animation is due.
  const bool maxedAnimationDue = IsSimplified() && holdSetup;
  const CancellationToken token = NewDrawing();
  // False means that a newer drawing has taken over or the card is gone, so nothing may be
  // touched.
  if (!co_await WaitWhileHeld(token)) co_return;

  const UpgradeEntryViewData& entry = *data;
  const bool maxed = entry.Address.Level == entry.MaxLevel;
  const bool tool = IsTool(entry.Address.Type);
  // Only a level upgrade that still has a next step shows progress; a count upgrade shows none.
  progressBarPanel->SetActive(!maxed && entry.UpgradeType == UpgradeType::IncreaseLevel);
  // The price needs something to pay and something to buy: a maxed or locked entry hides it even
  // if costs are listed.
  costPanel->SetActive(!entry.Costs.empty() && !maxed && !entry.Locked);
  lockedLook->SetActive(entry.Locked);
  unlockedRoot->SetActive(!entry.Locked && !tool);
  toolRoot->SetActive(tool && !entry.Locked);
  recommendedPanel->SetActive(entry.Recommended);
  if (entry.Recommended) recommendedText->SetText(Copy("Popup Ugrade Tag Recommended"));
  maxLevelPanel->SetActive(maxed);
  toolPurchasedPanel->SetActive(maxed);
  // At the last level a level upgrade hides its statistics, while a count upgrade keeps them.
  for (const Ref<SceneObject>& panel : statPanels)
    panel->SetActive(!maxed || entry.UpgradeType == UpgradeType::IncreaseCount);
  addStationBadge->SetActive(entry.IncreaseAmount);
  nextUpgradeUnlockText->SetActive(entry.UpgradeLocked);
  ShowLevelDetails(entry, maxed);
  buyButton->ButtonSound = maxed ? "" : "buy_btn";

  nextUpgradeUnlockText->SetText(Format(Copy("Popup_Upgrade_Item_NextUpgrade_Unlock"), entry.UnlockUpgradeLevel));
  unlockLevelText->SetText(Format(Copy("Popup_Upgrade_Item_Unlock"), entry.UnlockLevel + 1));
  if (isTLS) {
    // If the sprite is not found, the background stays as it was.
    if (const auto sprite = G::asset->GetWorldSprite("card_pink_tls")) normalBackground->sprite = sprite;
    if (const auto sprite = G::asset->GetWorldSprite("card_blue_tls")) toolBackground->sprite = sprite;
  } else {
    normalBackground->sprite = spriteDefaultNormalBg;
    toolBackground->sprite = spriteDefaultToolBg;
  }
  ShowCosts(entry, token);

  // The picture never goes past the last level: a visual level of 6 with a maximum of 5 draws 5.
  const int level = std::min(entry.visualLevel, entry.MaxLevel);
  const StationUpgradeAddress& address = entry.Address;
  if (isTLS) {
    picture->SetImages_TLS(PictureName(address, level, entry.Locked), token);
  } else {
    picture->SetImages(PictureName(address, level, entry.Locked), token, address.Location);
  }
  ShowBadge(entry, level, token);
  const std::string title = TitleOf(address, isTLS);
  if (!token.IsCancelled()) {
    for (const Ref<Text>& text : titleTexts) text->SetText(title);
    if (tool) toolDescriptionText->SetText(Copy(fmt::format("desc_{}_Station", EnumName(address.Type))));
  }
  // This is the one wait after the hold, so the drawing is checked again before the card's own
  // state is changed. A bar without a current statistic is hidden here, as the last level's are
  // not asked for.
  if (!co_await ShowStats(data, maxed, false, true, isTLS, token) || !IsAlive()) co_return;
  ShowLevelBar(entry, token);
  isRecommended = entry.Recommended;
  if (IsSimplified()) {
    // The maxing animation takes precedence, so an entry that is also marked to appear does not
    // replace it.
    if (maxedAnimationDue) {
      SetTrigger("Maxed");
    } else if (entry.ForceAnimateAppeared) {
      SetTrigger("Appeared");
    }
  }
}

void UpgradeEntryView::ShowLevelDetails(const UpgradeEntryViewData& data, bool maxed) {
  // Cards are bound again to other entries, so the stars are cleared at every drawing.
  for (const Ref<SceneObject>& star : maxLevelStars) star->SetActive(false);
  for (const Ref<SceneObject>& star : currentLevelStars) star->SetActive(false);
  levelCaption->SetActive(!maxed);
  levelCaptionBackground->SetActive(!maxed);
  // Each chip stands under its own card's root, the station's or the tool's, so a card shows one.
  const bool points = !maxed && data.upgradeScoreIncrease > 0;
  pointsRoot->SetActive(points);
  toolPointsRoot->SetActive(points);
  if (!maxed) {
    // The caption names the level on offer: an entry at level 2 is captioned 3.
    levelCaption->SetText(Format(Copy("Popup_Upgrade_Item_Level"), data.Address.Level + 1));
    // What the level adds to the spa score. The chip's look, the score's star and lilac, tells it from the price.
    const std::string gain = std::to_string(data.upgradeScoreIncrease);
    pointsText->SetText(gain);
    toolPointsText->SetText(gain);
  }
  maxLevelText->SetText(Copy("Popup_Upgrade_Item_MaxLevel"));
}

void UpgradeEntryView::OnPurchased(bool max) {
  // An entry that adds no points leaves the window's score alone.
  if (ViewData() && ViewData()->upgradeScoreIncrease > 0) {
    if (const auto window = G::uiRoot->UpgradeUi.IfLoaded()) window->OnStationUpgradeScoreIncreased(this);
  }
}

void UpgradeEntrySimplifiedView::ShowLevelDetails(const UpgradeEntryViewData& data, bool maxed) {
  for (size_t i = 0; i < levelBarDividers.size(); ++i) {
    // With a MaxLevel of 5 and eight dividers, the first five show.
    levelBarDividers[i]->SetActive(static_cast<int>(i) < data.MaxLevel);
  }
  maxUpgradeText->SetText(Copy("Popup_Upgrade_Item_MaxUpgrade"));
  toolBoughtText->SetText(Copy("Popup_Upgrade_Item_Bought"));
}

void UpgradeEntrySimplifiedView::ShowLevelBar(const UpgradeEntryViewData& data, const CancellationToken& token) {
  if (token.IsCancelled()) return;
  // Level 2 of 5 fills 0.4 of the bar. An entry without levels shows a full bar, which also avoids
  // dividing by zero.
  levelBarFill->fillAmount =
      data.MaxLevel > 0 ? static_cast<float>(data.Address.Level) / static_cast<float>(data.MaxLevel) : 1;
}
