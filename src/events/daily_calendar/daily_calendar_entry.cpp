/*
 * Draws one calendar day from a DailyCalendarEntryData and reports presses on its two buttons
 * through the callbacks in that data. SetUp decides from the day's state which marks are visible,
 * and keeps the data so that a later press can pass on the entry's id. The title and reward part
 * is a free function, so that other day views can share it.
 */
#include "events/daily_calendar/daily_calendar_entry.h"

#include "engine/core/class_registry.h"
#include "engine/ui/text.h"
#include "framework/copy/copy_manager.h"
#include "framework/zoq.h"
#include "ui/widgets/custom_button.h"
#include "ui/widgets/simple_currency_item.h"

REGISTER_CLASS(DailyCalendarEntry, Component);

void ShowDayTitleAndReward(const std::vector<Ref<Text>>& titles,
                           const std::vector<Ref<SimpleCurrencyItem>>& currenciesItems,
                           const DailyCalendarEntryData& data) {
  // Ids count from 0 and days from 1, so entry 0 is titled as day 1.
  const std::string title = CopyUtil::Format(Zoq::Copy()->GetCopy("Popup_WeeklyLogin_Day"), "0", data.ID + 1);
  for (const Ref<Text>& text : titles) text->SetText(title);
  if (currenciesItems.empty()) return;
  const Ref<SimpleCurrencyItem>& first = currenciesItems.front();
  first->Owner()->SetActive(data.State != DailyEntryState::Claimed);
  // A reward with a count of 0 is not written, and the item keeps what it showed before.
  if (data.Rewards.count > 0) first->SetUp(data.Rewards);
}

void DailyCalendarEntry::OnCreated() {
  claimButton->onClick.Add(this, &DailyCalendarEntry::OnClick);
  watchButton->onClick.Add(this, &DailyCalendarEntry::OnClickAd);
  for (const Ref<SimpleCurrencyItem>& item : currenciesItems) item->Owner()->SetActive(false);
}

// A special day shows its own look in place of the plain due and not-yet-due marks.
void DailyCalendarEntry::SetUp(const DailyCalendarEntryData& data) {
  _data = data;
  Action = data.Action;
  AdAction = data.AdAction;
  ShowDayTitleAndReward(titles, currenciesItems, data);
  claimed->SetActive(data.State == DailyEntryState::Claimed);
  // A Missed day matches none of these three plain marks; a special one still shows specialReward.
  claimable->SetActive(data.State == DailyEntryState::Claimable && !data.isSpecial);
  notClaimable->SetActive(data.State == DailyEntryState::NotClaimable && !data.isSpecial);
  specialReward->SetActive(data.isSpecial && data.State != DailyEntryState::Claimed);
  rootButton->SetActive(!data.isReset && data.State == DailyEntryState::Claimable);
  txtClaimButton->SetCopyKey("Popup_WeeklyLogin_Button_Claim");
  txtWatchButton->SetCopyKey("Popup_WeeklyLogin_Button_Claim_2x");
}

void DailyCalendarEntry::OnClick() {
  // The callback may be empty, and calling an empty std::function throws.
  if (Action) Action(_data.ID);
}

void DailyCalendarEntry::OnClickAd() {
  if (AdAction) AdAction(_data.ID);
}
