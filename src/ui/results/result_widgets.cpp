/*
 * Fills small parts of the result window with the texts and sprites that callers hand in. For the
 * hint after a defeat, one lookup turns the win type into a pair of copy keys; it answers both
 * whether there is a hint and what its header and description say, so the two agree. The lookup
 * reads the combo flags and the upgrade state afresh on each call.
 */
#include "ui/results/result_widgets.h"

#include "app/g.h"
#include "data/config/game_config.h"
#include "engine/core/class_registry.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/copy/copy_manager.h"
#include "framework/util/ui_extensions.h"
#include "framework/zoq.h"
#include "meta/saga/saga_map_service.h"

REGISTER_CLASS(LevelFinishedTipTooltip, Component);
REGISTER_CLASS(VictoryRewardItem, Component);
REGISTER_CLASS(VictoryTooltipReward, Component);

namespace {

struct TipKeys {
  const char *header, *description;
};

std::optional<TipKeys> TipFor(WinType winType) {
  switch (winType) {
    case WinType::Money:
    case WinType::DynamicMoney:
      // Tested before the upgrades, so with a streak both coin goals get its text whether or not
      // the upgrades are open.
      if (UsesComboStreak()) {
        return TipKeys{"Result_Screen_Lost_Tips_Unlimited_Title", "Result_Screen_Lost_Unlimited_Tips_Desc"};
      }
      // Before the upgrades open, the tip tells of the combo alone rather than of a button the player cannot use.
      if (!G::sagaMapService->IsUpgradesUnlocked()) {
        return TipKeys{"Result_Screen_Lost_Tooltip_Header", "Result_Screen_Lost_Tips_Desc"};
      }
      return TipKeys{"Result_Screen_Lost_Tooltip_Header", "Result_Screen_Lost_Tooltip_Desc"};
    case WinType::Happiness: return TipKeys{"Result_Screen_Lost_Smiley_Title", "Result_Screen_Lost_Smiley_Desc"};
    case WinType::Customers: return TipKeys{"Result_Screen_Lost_Customer_Title", "Result_Screen_Lost_Customer_Desc"};
    case WinType::Likes: return TipKeys{"Result_Screen_Lost_Like_Title", "Result_Screen_Lost_Like_Desc"};
    // HasTip is then false, and Setup blanks both texts.
    default: return std::nullopt;
  }
}

}  // namespace

bool UsesComboStreak() {
  const auto& tests = G::gameConfig->abTestConfig;
  // The milestone flag wins: with both flags on there is no streak.
  return tests.useNewCombo && !tests.useComboMilestone;
}

bool LevelFinishedTipTooltip::HasTip(WinType winType) { return TipFor(winType).has_value(); }

void LevelFinishedTipTooltip::Setup(WinType winType, const Ref<Sprite>& goalIcon) {
  for (const IconViewWrapper& view : iconViews) {
    // Every view is set, not just the matching one, so an icon left on by an earlier Setup for
    // another goal goes off.
    view.rootIcon->SetActive(view.winType == winType);
    if (view.winType == winType && view.coin) TrySetSprite(view.coin, goalIcon);
  }
  const auto tip = TipFor(winType);
  tooltipHeader->SetText(tip ? Zoq::Copy()->GetCopy(tip->header) : "");
  tooltipDesc->SetText(tip ? Zoq::Copy()->GetCopy(tip->description) : "");
}

void VictoryRewardItem::Setup(std::string_view textValue) { TrySetText(txtValue, textValue); }

void VictoryRewardItem::Setup(std::string_view textValue, Ref<Sprite> sprite) {
  TrySetSprite(imgIcon, sprite);
  Setup(textValue);
}

void VictoryRewardItem::SetupHomeDecorFurnitureUnlocked(Ref<Sprite> sprite) {
  TrySetSprite(imgIcon, sprite);
  // The icon and the indicator are opposites, so a first call with null and a later one with the
  // sprite swap them.
  imgIcon->SetActive(bool(sprite));
  TrySetActive(loadingIndicator, !sprite);
}

void VictoryTooltipReward::Setup(std::string_view textReward, std::string_view textValue) {
  TrySetText(txtReward, textReward);
  TrySetText(txtValue, textValue);
}
