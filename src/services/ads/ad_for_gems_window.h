// Offers gems from the free-gems bag for a rewarded video, and counts down while the videos are used up.
#pragma once

#include "data/save/offer_records.h"
#include "engine/core/date_time.h"
#include "ui/hub/ui_popup.h"

class CustomButton;
class Text;
struct PlayerCurrency;

class AdForGemsWindow : public UIPopup {
 public:
  Task<bool> Show() override;
  Task<bool> Hide() override;
  void WatchAd();
  void ClosePopup();
  void PlaySFXWatchedAnimation();

 private:
  void OnCreated() override;
  void OnUpdate() override;
  void RefreshWatchButton();
  Task<> OnFinishedWatchRV(PlayerCurrency reward);

  Ref<CustomButton> btnWatchAd, btnClose;
  Ref<Text> txtTitle, txtDesc, txtAmountRange, txtAvailability, txtBtnWatchAdDisabled, txtTimer;
  Ref<SceneObject> rootBtnWatchAd, rootBtnWatchAdDisabled, rootGems;
  FIELDS(btnWatchAd, btnClose, txtTitle, txtDesc, txtAmountRange, txtAvailability, txtBtnWatchAdDisabled, txtTimer,
         rootBtnWatchAd, rootBtnWatchAdDisabled, rootGems)

  std::optional<AdTypeData> freeGemsData;
  DateTime freeGemsCooldownInSec;  // When the free-gems stop ends.
  bool limitReached = false;
  bool watchedRV = false;
};
