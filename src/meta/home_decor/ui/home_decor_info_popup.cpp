/*
 * Fills a room's information popup with its name, progress and reward, and shows the reward
 * tooltip for a few seconds on demand. Setup may run again for another room, as it replaces the
 * click handlers and sets each text anew. The tooltip's timer is guarded by a counter, so a
 * repeated press starts the time over.
 */
#include "meta/home_decor/ui/home_decor_info_popup.h"

#include "app/g.h"
#include "commerce/currency/currency_display_data.h"
#include "engine/core/class_registry.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/copy/copy_manager.h"
#include "framework/zoq.h"
#include "meta/home_decor/home_decor_manager.h"
#include "ui/widgets/custom_button.h"
#include "ui/widgets/reward_tooltip_view.h"

REGISTER_CLASS(HomeDecorInfoPopup, UIPopup);

namespace {

// The address it answers to; no lesson asks it, as the popup never joins the tutorial agents.
constexpr char kAddress[] = "ui/endless_level_info";
constexpr float kTooltipSeconds = 3;
constexpr float kTooltipGrace = 0.25f;

}  // namespace

void HomeDecorInfoPopup::Setup(HouseInfoData infoData) {
  const auto copy = [](std::string_view key) { return Zoq::Copy()->GetCopy(key); };
  HomeDecorManager& manager = *G::homeDecorManager;
  txtTitle->SetText(copy("Popup_Meta_Infographic_Room_HowitWorks"));
  txtStep1->SetText(copy("Popup_Meta_Infographic_Room_Desc_Decorate"));
  txtStep2->SetText(copy("Popup_Meta_Infographic_Room_Desc_Complete"));
  txtStep3->SetText(copy("Popup_Meta_Infographic_Room_Desc_Extra"));
  txtRoomName->SetText(manager.GetRoomName(infoData));
  // Both counts pass the same flag, so the bar compares like with like: 3 applied of 5 gives 0.6.
  const int applied = manager.GetAppliedRoomSlotCount(infoData, true);
  const int target = manager.GetRoomSlotCount(infoData, true);
  // Filled in two passes: the first puts the applied count in place 0, the second puts the target
  // in place 1 of that result.
  std::string progress = CopyUtil::Format(copy("Popup_Meta_Infographic_Room_ProgressBar"), "0", applied);
  txtRoomProgress->SetText(CopyUtil::Format(progress, "1", target));
  // A room without mandatory slots is done at once, so its bar is full.
  imgProgressBar->fillAmount = target > 0 ? static_cast<float>(applied) / static_cast<float>(target) : 1.0f;
  // Without this, a second Setup would leave two handlers on one button.
  btnClose->onClick.Clear();
  btnClose->onClick.Add(this, &HomeDecorInfoPopup::OnBtnCloseClicked);
  rewardInfoButton->onClick.Clear();
  rewardInfoButton->onClick.Add(this, &HomeDecorInfoPopup::OnRewardInfoButtonPressed);
  std::vector<PlayerCurrencyContainer> containers;
  rewardTooltipView->Setup(manager.GetRoomMandatoryRewards(infoData, containers), false, false,
                           CurrencyDisplayShape::Tooltip);
  const bool open = !manager.IsRoomMandatoryCompleted(infoData.houseIndex, infoData.roomIndex);
  rewardIcon->SetActive(open);
  rewardInfoButton->interactable = open;
}

bool HomeDecorInfoPopup::IsOpen(const std::string& address) const {
  return address == kAddress && Owner()->ActiveInHierarchy();
}

// Tests the prefix only and holds even while the popup is hidden, whereas IsOpen needs the exact
// address and an active popup.
bool HomeDecorInfoPopup::CanMatch(const std::string& address) const { return address.starts_with(kAddress); }

void HomeDecorInfoPopup::OnBtnCloseClicked() { Detach(Hide()); }

void HomeDecorInfoPopup::OnRewardInfoButtonPressed() {
  rewardTooltipView->ShowTooltipWithAnimator();
  Detach(HideTooltipLater(++touchAnywhereRoutine));
}

Task<> HomeDecorInfoPopup::HideTooltipLater(int generation) {
  co_await Delay(kTooltipSeconds, DestroyToken());
  co_await NextFrame(DestroyToken());
  co_await Delay(kTooltipGrace, DestroyToken());
  // With presses at 0 and 2 seconds, the first timer wakes after about 3.25 with generation 1
  // against 2 and leaves; the second hides the tooltip at about 5.25.
  if (generation != touchAnywhereRoutine) co_return;
  rewardTooltipView->HideTooltipWithAnimator(false);
}
