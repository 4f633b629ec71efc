// The calendar's older day view, which carries its own claim and claim-twice buttons; the calendar windows show
// `DailyCalendarEntryRework`, whose buttons are the window's. Both write a day's title and reward the same way.
#pragma once

#include "events/daily_calendar/daily_calendar_window.h"

class CustomButton;

// Every title reads "Day N", and the first currency item shows the day's reward until it is claimed.
void ShowDayTitleAndReward(const std::vector<Ref<Text>>& titles,
                           const std::vector<Ref<SimpleCurrencyItem>>& currenciesItems,
                           const DailyCalendarEntryData& data);

class DailyCalendarEntry : public Component {
 public:
  void SetUp(const DailyCalendarEntryData& data);
  void OnClick();
  void OnClickAd();

  Ref<CustomButton> claimButton;
  Ref<CustomButton> watchButton;
  Ref<Text> txtClaimButton;
  Ref<Text> txtWatchButton;
  std::vector<Ref<Text>> titles;
  std::vector<Ref<SimpleCurrencyItem>> currenciesItems;
  Ref<SceneObject> claimed;
  Ref<SceneObject> claimable;
  Ref<SceneObject> notClaimable;
  Ref<SceneObject> specialReward;
  Ref<SceneObject> rootButton;
  FIELDS(claimButton, watchButton, txtClaimButton, txtWatchButton, titles, currenciesItems, claimed, claimable,
         notClaimable, specialReward, rootButton)

  std::function<void(int)> Action;
  std::function<void(int)> AdAction;

 protected:
  void OnCreated() override;

 private:
  DailyCalendarEntryData _data;
};
