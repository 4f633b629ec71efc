/*
 * Carries the buying and drawing steps that the entry cards build on. A press on the buy button
 * hands the window a callback, which comes back through OnPurchaseSuccess. A drawing takes a token
 * from NewDrawing, waits in WaitWhileHeld while holdSetup is set, and passes the same token on to
 * the Show methods. A later drawing cancels that token, so the earlier one stops at its next wait.
 */
#include "meta/upgrades/upgrade_card.h"

#include "engine/core/class_registry.h"
#include "engine/motion/animator.h"
#include "meta/upgrades/upgrade_entry_view.h"
#include "meta/upgrades/upgrade_progress_view.h"
#include "simulation/stations/station_type_extensions.h"
#include "ui/hub/common_async_tasks.h"
#include "ui/widgets/custom_button.h"
#include "ui/widgets/loader_image.h"
#include "ui/widgets/simple_currency_item.h"

REGISTER_CLASS(UpgradeCard, ListCell);

namespace {

constexpr float kHoldAfterMaxing = 1;

}  // namespace

void UpgradeCard::OnCreated() { buyButton->onClick.Add(this, &UpgradeCard::OnBuy); }

void UpgradeCard::OnBuy() {
  if (!OnPurchase) return;
  // The purchase may succeed after the card is gone, so the callback holds a reference it can
  // test.
  const Ref<UpgradeCard> self = this;
  OnPurchase(index, isRecommended, [self](bool max) {
    if (self) self->OnPurchaseSuccess(max);
  });
}

bool UpgradeCard::IsTarget(UpgradeType upgradeType, int level, int entityType) const {
  return viewData && viewData->UpgradeType == upgradeType && viewData->Address.Level == level &&
         static_cast<int>(viewData->Address.Type) == entityType;
}

CancellationToken UpgradeCard::NewDrawing() {
  // The fresh source is in place before the old one is cancelled, so the token returned below
  // belongs to the new drawing.
  std::exchange(drawing, {}).Cancel();
  return drawing.Token();
}

Task<bool> UpgradeCard::WaitWhileHeld(CancellationToken token) {
  const Ref<UpgradeCard> self = this;
  try {
    // The condition tests the card first, so the wait also ends when the card goes away.
    co_await Until([self] { return !self || !self->holdSetup; }, token);
  } catch (const Cancelled&) {
    co_return false;
  }
  co_return IsAlive();
}

// The old content stays for the maxing animation; the next drawing waits for it.
void UpgradeCard::HoldAfterMaxing() {
  holdSetup = true;
  const Ref<UpgradeCard> self = this;
  Detach(CommonAsyncTasks::DelayAction(kHoldAfterMaxing, [self] {
    if (self) self->holdSetup = false;
  }));
}

void UpgradeCard::ShowCosts(const UpgradeEntryViewData& entry, const CancellationToken& token) {
  for (size_t i = 0; i < costItems.size(); ++i) {
    // Slots past the last price are hidden: with three slots and one price, slots 1 and 2 go dark.
    costItems[i]->SetActive(i < entry.Costs.size());
    if (i < entry.Costs.size()) costItems[i]->SetUp(entry.Costs[i], token, false);
  }
}

void UpgradeCard::ShowBadge(const UpgradeEntryViewData& entry, int level, const CancellationToken& token) {
  const bool item = StationTypeExtensions::IsItemStation(entry.Address.Type);
  StationUpgradeAddress address = entry.Address;
  // Only the copy changes, so the entry keeps its real group.
  if (item) address.GroupId = 1;
  badge->SetImage(UpgradeEntryCard::BadgeName(address, item ? 1 : level, entry.Locked), token, address.Location);
}

Task<bool> UpgradeCard::ShowStats(std::shared_ptr<UpgradeEntryViewData> data, bool maxed, bool orMaxStats,
                                  bool showDescriptions, bool tls, CancellationToken token) {
  const Ref<UpgradeCard> self = this;
  for (size_t i = 0; i < progressViews.size(); ++i) {
    // With one current statistic, two of the last level and orMaxStats set, slot 0 takes the
    // current one and slot 1 the last level's; a third slot is hidden.
    const StatsViewData* stats = i < data->StatsViewData.size()                    ? &data->StatsViewData[i]
                                 : orMaxStats && i < data->MaxStatsViewData.size() ? &data->MaxStatsViewData[i]
                                                                                   : nullptr;
    if (!stats) {
      progressViews[i]->SetActive(false);
      continue;
    }
    co_await progressViews[i]->SetUp(*stats, data->UpgradeType, maxed, data->Address, static_cast<int>(i),
                                     data->SagaMapId, token, showDescriptions, tls);
    // The card may be gone or overtaken after the wait. The data is held by value, so the
    // statistics outlive it.
    if (!self || token.IsCancelled()) co_return false;
    progressViews[i]->SetActive(true);
  }
  co_return true;
}

void UpgradeCard::SetTrigger(const char* trigger) {
  if (animator->Owner()->ActiveInHierarchy()) animator->SetTrigger(trigger);
}
