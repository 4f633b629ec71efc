// Celebrates a completed collection with its badge and its reward, which was paid as the collection completed.
#pragma once

#include "commerce/currency/currency_display_data.h"
#include "ui/hub/ui_popup.h"

class Animator;
class CollectionSimpleBadgeView;
class CustomButton;

class CollectionCompletedWindow : public UIPopup {
 public:
  static constexpr const char* Rewards = "Rewards";

  void SetUp(const std::string& collectionKey, const std::vector<CurrencyDisplayData>& currencies);
  void OnShowRewardAnim();
  Task<> OnClose();

 private:
  void OnCreated() override;

  Ref<CustomButton> nextButton, claimButton;
  Ref<SceneObject> rewardContainer, collectionContainer;
  OptionalRef<Animator> animator;
  FIELDS(nextButton, claimButton, rewardContainer, collectionContainer, animator)

  OptionalRef<CollectionSimpleBadgeView> badge;
};
