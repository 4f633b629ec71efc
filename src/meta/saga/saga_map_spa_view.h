// A spa's building on the saga map: closed with the keys it still needs, ready to open, or open, when it becomes the
// button to that spa's station upgrades. The heroine celebrates beside it when it opens.
#pragma once

#include "engine/core/task.h"
#include "meta/saga/saga_map_unlock_spa_character.h"
#include "meta/saga/saga_view_data.h"
#include "ui/hub/ui_view.h"

class AnimationPlayer;
class CustomButton;
class Image;
class Text;

class SagaMapSpaView : public UIView {
 public:
  static constexpr const char* UnlockAnimClip = "SagaMap_NewSpaUnlock";

  int spaId = 0;  // The location, from 1.
  Ref<SceneObject> panel;
  Ref<SceneObject> unlockedPanel;
  Ref<SceneObject> lockedPanel;
  OptionalRef<SceneObject> amountPanel;
  OptionalRef<SceneObject> levelRequirementPanel;
  OptionalRef<Text> spaLocationTitle;
  OptionalRef<Text> sapLocationAmount;
  OptionalRef<Text> levelRequirementText;
  OptionalRef<AnimationPlayer> spaUnlockAnim;
  Ref<CustomButton> button;
  OptionalRef<Image> upgradeButtonBg;
  OptionalRef<Image> upgradeButtonArrow;
  OptionalRef<SceneObject> talvenia;
  std::vector<Vec3> talveniaSpots;
  std::vector<int> talveniaLevelBreaks;
  OptionalRef<SceneObject> lockedSpaView;
  OptionalRef<SceneObject> unlockedSpaView;
  OptionalRef<SagaMapUnlockSpaCharacter> unlockSpaCharacter;
  OptionalRef<Animator> upgradeIconAnim;

  SagaMapSpaViewData viewData;

  void SetUp();
  void OnSagaMapUpdate() { SetUp(); }
  void SetLocalizedText();
  void RefreshIconUpgradeAnimation();
  void OnSpaClicked();
  Task<> AnimateSpaUnlocked();
  void ShowUnlockSpaCharacter(bool flag);
  void ShowUnlockedSpaView();
  // The panel that leads to the spa's upgrades, hidden while the spa is still to claim, dressed as it shows once the
  // spa is the last claimed, so that what it draws can be made ahead of its claim. Null once it shows.
  Ref<SceneObject> UpgradesPanelAsClaimed();

 protected:
  void OnCreated() override;
  void OnStart() override { SetUp(); }

 private:
  // The last spa claimed leads to its upgrades in the plain button, the others in the yellow one.
  void DressUpgradeButton(bool lastClaimed);

  FIELDS(spaId, panel, unlockedPanel, lockedPanel, amountPanel, levelRequirementPanel, spaLocationTitle,
         sapLocationAmount, levelRequirementText, spaUnlockAnim, button, upgradeButtonBg, upgradeButtonArrow, talvenia,
         talveniaSpots, talveniaLevelBreaks, lockedSpaView, unlockedSpaView, unlockSpaCharacter, upgradeIconAnim)
};
