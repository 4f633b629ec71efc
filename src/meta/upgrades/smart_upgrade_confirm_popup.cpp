/*
 * Builds the confirmation of a bulk upgrade from a list of single steps. Setup prices the whole
 * list, turns each step into an entry, merges the entries by group and clones one card for each
 * merged entry. The cards live in previews until Back or the next Setup destroys them. Both
 * buttons end in Back, the confirm button after running the caller's handler.
 */
#include "meta/upgrades/smart_upgrade_confirm_popup.h"

#include "app/g.h"
#include "assets/asset_manager.h"
#include "engine/core/class_registry.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/copy/copy_manager.h"
#include "framework/util/number_texts.h"
#include "framework/zoq.h"
#include "meta/upgrades/upgrade_entry_view.h"
#include "meta/upgrades/upgrade_progress_view.h"
#include "meta/upgrades/upgrade_service.h"
#include "simulation/level/level_data_storage.h"
#include "ui/hub/common_async_tasks.h"
#include "ui/widgets/currency_visual_setter.h"
#include "ui/widgets/custom_button.h"
#include "ui/widgets/loader_image.h"

REGISTER_CLASS(SmartUpgradeItemPreview, Component);
REGISTER_CLASS(SmartUpgradeConfirmPopup, UIPopup);

namespace {

// Level is left out because the steps of one group differ in it. Location is not compared either,
// so the steps merged together need to share one.
bool SameGroup(const StationUpgradeAddress& a, const StationUpgradeAddress& b) {
  return a.Type == b.Type && a.Task == b.Task && a.GroupId == b.GroupId;
}

// 2 of 5 gives 0.4; with no levels at all the bar is full.
float Share(int part, int whole) { return whole > 0 ? static_cast<float>(part) / static_cast<float>(whole) : 1; }

}  // namespace

std::vector<StatsViewData> SmartUpgradeConfirmPopup::CombineStats(const std::vector<StatsViewData>& existing,
                                                                  const std::vector<StatsViewData>& added) {
  // Works on a copy, one entry for each type that is added. An existing duration of 8 gives way to
  // an added 6, and an amount of 2 to a 3; on a tie the existing one stays.
  std::vector<StatsViewData> result = existing;
  for (const StatsViewData& b : added) {
    const auto a = std::ranges::find(result, b.StatsType, &StatsViewData::StatsType);
    if (a == result.end()) {
      result.push_back(b);
      continue;
    }
    // Shorter durations and larger amounts are the better of two.
    const bool better = b.StatsType == StatsType::Duration ? b.NextStatsProgress < a->NextStatsProgress
                                                           : b.NextStatsProgress > a->NextStatsProgress;
    if (!better) continue;
    // The better entry goes to the end instead of taking the old place, so the order of the
    // statistics, and of the views that show them, can change.
    result.erase(a);
    result.push_back(b);
  }
  return result;
}

// Levels 2 and 3 of one group and level 1 of another become two entries, at levels 3 and 1. The
// entries are shared, not copied, so the first one of each group is changed for the caller too.
// Its other fields, such as MaxLevel, stay as they were.
UpgradeEntries SmartUpgradeConfirmPopup::Merge(const UpgradeEntries& entries) {
  UpgradeEntries merged;
  for (const auto& entry : entries) {
    const auto earlier =
        std::ranges::find_if(merged, [&](const auto& kept) { return SameGroup(kept->Address, entry->Address); });
    if (earlier == merged.end()) {
      merged.push_back(entry);
      continue;
    }
    UpgradeEntryViewData& kept = **earlier;
    kept.Address.Level = std::max(kept.Address.Level, entry->Address.Level);
    kept.StatsViewData = CombineStats(kept.StatsViewData, entry->StatsViewData);
    kept.IncreaseAmount = kept.IncreaseAmount || entry->IncreaseAmount;
  }
  return merged;
}

void SmartUpgradeConfirmPopup::Setup(std::vector<StationUpgradeAddress> upgradeList, std::function<void()> onConfirm) {
  const bool isTLS = G::levelDataStorage->isTLSSaga;
  confirm = std::move(onConfirm);
  titleText->SetCopyKey("Start_Screen_Bulk_Upgrade_Confirmation_Button");
  if (backButton->txt) backButton->txt->SetCopyKey("Back");
  // Setup can run again on the same popup; without clearing, one tap would run the handlers of
  // each earlier Setup as well.
  backButton->onClick.Clear();
  backButton->onClick.Add(this, &SmartUpgradeConfirmPopup::Back);

  if (confirmButton->txt) {
    // The price is that of the unmerged list: two steps of one group are both counted, though they
    // share a card.
    confirmButton->txt->SetText(
        PrettyString(G::upgradeService->GetUpgradeListPriceCoinsTotal(upgradeList, isTLS), 1000));
  }
  confirmButton->onClick.Clear();
  confirmButton->onClick.Add(this, [this] {
    // The handler may set this popup up again, so it runs on a copy.
    if (const auto onConfirm = confirm) onConfirm();
    Back();
  });
  if (confirmCoinImage) confirmCoinImage->UpdateCashVisuals(/*checkIsTLS=*/true);

  // Cards of an earlier Setup go first. The exchange empties the list before they are destroyed,
  // so it holds none of them afterwards.
  for (const Ref<SmartUpgradeItemPreview>& preview : std::exchange(previews, {})) Destroy(preview->Owner());
  UpgradeEntries entries;
  // Each entry's address is a copy of its step, so that merging leaves the caller's list alone.
  for (const StationUpgradeAddress& step : upgradeList)
    entries.push_back(G::upgradeService->GetUpgradeEntryViewData(step, isTLS));
  for (const auto& entry : Merge(entries)) {
    const auto preview = Clone(previewTemplate, container);
    // The clone is switched on here, so the template itself can stay hidden.
    preview->SetActive(true);
    preview->Setup(entry, isTLS);
    previews.push_back(preview);
  }
}

void SmartUpgradeConfirmPopup::Back() {
  for (const Ref<SmartUpgradeItemPreview>& preview : std::exchange(previews, {})) Destroy(preview->Owner());
  Detach(Hide());
}

void SmartUpgradeItemPreview::Setup(std::shared_ptr<UpgradeEntryViewData> data, bool isTLS) {
  const StationUpgradeAddress& address = data->Address;
  titleText->SetText(UpgradeEntryCard::TitleOf(address, isTLS));
  if (isTLS) {
    // Without this sprite the card keeps the background that it has.
    if (const auto sprite = G::asset->GetWorldSprite("card_pink_tls")) background->sprite = sprite;
  }
  // The location's own picture first; the event spa has only plain ones.
  const std::string name = UpgradeEntryCard::PictureName(address, address.Level, false);
  picture->SetImage(name, CommonAsyncTasks::OnDisableToken(Owner()),
                    isTLS ? LoaderImage::kNoLocation : address.Location);

  // The first bar shows the level that the player has now, the second the level after the
  // purchase: 1 and 3 of 5 fill 0.2 and 0.6.
  const int saved = G::upgradeService->GetCurrentUpgradeStationLevel(address.Location, address.Type, address.Task,
                                                                     address.GroupId, isTLS);
  beforeLevelBar->fillAmount = Share(saved, data->MaxLevel);
  afterLevelBar->fillAmount = Share(address.Level, data->MaxLevel);
  for (size_t i = 0; i < levelBarDividers.size(); ++i)
    levelBarDividers[i]->SetActive(static_cast<int>(i) < data->MaxLevel);
  addStationBadge->SetActive(data->IncreaseAmount);

  const CancellationToken token = CommonAsyncTasks::OnDisableToken(Owner());
  // Views without a statistic are hidden, and statistics beyond the last view are not shown. Each
  // view's setup runs on detached, so it gets the token tied to this card being disabled.
  for (size_t i = 0; i < progressViews.size(); ++i) {
    progressViews[i]->SetActive(i < data->StatsViewData.size());
    if (i < data->StatsViewData.size()) {
      Detach(progressViews[i]->SetUp(data->StatsViewData[i], data->UpgradeType, false, address, static_cast<int>(i),
                                     data->SagaMapId, token, true, isTLS));
    }
  }
}
