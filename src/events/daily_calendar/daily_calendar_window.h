// The daily calendar, in its short form (the week of today's entry, with claim, claim twice by advert and keep the
// streak) and its full form (the whole cycle). One class serves both templates.
#pragma once

#include "events/daily_calendar/daily_calendar_service.h"
#include "ui/hub/ui_popup.h"
#include "ui/widgets/reactive_value.h"

// Declared forward only, because this header names these types just inside Ref and OptionalRef. A
// source file that calls into one of them must include its full header.
class Animator;
class CurrencyVisualSetter;
class CustomButton;
class SimpleCurrencyItem;
class Text;

// What one entry shows.
struct DailyCalendarEntryData {
  int32_t ID = 0;
  PlayerCurrency Rewards;
  DailyEntryState State = DailyEntryState::None;
  // Both callbacks start empty, and calling an empty std::function throws, so test them before the
  // call.
  std::function<void(int)> Action;
  std::function<void(int)> AdAction;
  bool isSpecial = false;
  bool IsShort = false;
  bool isReset = false;
};

// One day of the calendar.
class DailyCalendarEntryRework : public Component {
 public:
  void SetUp(const DailyCalendarEntryData& data);
  void ShowMissedAnimation();
  void ShowSavedAnimation();

  std::vector<Ref<Text>> titles;
  std::vector<Ref<SimpleCurrencyItem>> currenciesItems;
  Ref<SceneObject> claimed;
  Ref<SceneObject> claimable;
  Ref<SceneObject> notClaimable;
  Ref<SceneObject> missed;
  Ref<SceneObject> special;
  Ref<Animator> anim;
  // Lists each Ref that the class declares above; the private _data stays out of it. A new
  // reference belongs in both places.
  FIELDS(titles, currenciesItems, claimed, claimable, notClaimable, missed, special, anim)

 protected:
  void OnCreated() override;

 private:
  // Held by value, so the entry does not depend on the lifetime of the struct that SetUp was
  // given.
  DailyCalendarEntryData _data;
};

class DailyCalendarWindow : public UIPopup {
 public:
  // Returns a Task, so the work may still be going on when the call itself comes back.
  Task<> SetUp(bool isShort);
  Task<bool> Show() override;
  void OnClose();
  void OpenAllRewardsCalendar();

  Ref<CustomButton> claimButton;
  Ref<CustomButton> adButton;
  Ref<Text> _gemsText;
  Ref<Text> coinsText;
  Ref<Text> _timer;
  std::vector<Ref<DailyCalendarEntryRework>> _dailyEntries;
  OptionalRef<CurrencyVisualSetter> currencyVisualSetter;
  Ref<SceneObject> coinHud;
  Ref<SceneObject> gemHud;
  // An OptionalRef may be unset, since one template can lack a part that the other has. Test it
  // before use.
  OptionalRef<SceneObject> rootButtons;
  OptionalRef<SceneObject> rootContinueRV;
  OptionalRef<SceneObject> rootStarEffect;
  OptionalRef<SceneObject> rootTalveniaDefault;
  OptionalRef<SceneObject> rootTalveniaSpecial;
  OptionalRef<CustomButton> continueButton;
  OptionalRef<CustomButton> skipContinueButton;
  OptionalRef<CustomButton> allRewardsButton;
  Ref<CustomButton> closeButton;
  Ref<Text> txtTitle;
  Ref<Text> txtSubTitle;
  OptionalRef<Text> txtContinueRV;
  FIELDS(claimButton, adButton, _gemsText, coinsText, _timer, _dailyEntries, currencyVisualSetter, coinHud, gemHud,
         rootButtons, rootContinueRV, rootStarEffect, rootTalveniaDefault, rootTalveniaSpecial, continueButton,
         skipContinueButton, allRewardsButton, closeButton, txtTitle, txtSubTitle, txtContinueRV)

 protected:
  void OnCreated() override;
  void OnStart() override;

 private:
  void UpdateEntryVisuals(bool isReset);
  // OnClaim and OnClickAd have the void(int) shape of an entry's Action and AdAction; steps that
  // have to wait belong in the methods that return a Task.
  void OnClaim(int id);
  void OnClickAd(int id);
  Task<> PlayDoubleAdvert(int id);
  Task<> OnRewardClaimed(int id);
  void ContinueRV();
  void SkipContinue();
  Ref<DailyCalendarEntryRework> EntryView(int id) const;
  void Freeze(const PlayerCurrency& reward, bool frozen);

  DailyCalendarWindowData data;
  // SetUp declares a parameter of the same name, which would hide this member in its body; there
  // the member needs this->.
  bool isShort = false;
  int offset = 0;
  PlayerCurrency lastClaimedReward;
  ReactiveValue<int64_t>::Unsubscriber gemsWatch, coinsWatch;
};
