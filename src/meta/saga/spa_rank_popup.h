// Explains the spa rating: the medal of the player's rank, what each rank does for VIP visits, and which VIPs are
// met already. Closing it reopens the pre-level window that it came from.
#pragma once

#include "meta/saga/spa_rank_open_source.h"
#include "simulation/tutorials/tutorial_agent_registry.h"
#include "ui/hub/ui_popup.h"

class CustomButton;
class SpaRankMedal;
class Text;
class TextTooltipView;

// One registration serves both agent roles: lessons ask by address whether the popup is open, but
// get no target inside it.
class SpaRankPopup : public UIPopup, public ITutorialBindingAgent, public IIsUiOpenAgent {
 public:
  // How long the tooltip waits for a press before it goes by itself.
  static constexpr float kTooltipSeconds = 3;
  // Added after the release or the timeout, so an untouched tooltip lasts about 3.25 seconds.
  static constexpr float kTooltipLingerSeconds = 0.25f;

  // Reads rank, chances and met VIPs at the call; later changes show only after another Setup.
  void Setup(SpaRankOpenSource source);
  Task<bool> Show() override;
  Task<bool> Hide() override;
  void OnBtnTooltipClicked();
  void OnBtnInfoClicked();
  void OnBtnCloseClicked();

  bool CanMatch(const std::string& address) const override;
  bool IsOpen(const std::string& address) const override;
  Task<Ref<SceneObject>> GetTarget(std::string address) override;

 protected:
  void OnCreated() override;
  Task<> OnShow() override;
  void OnUpdate() override;

 private:
  Routine TouchAnywhereToHideTooltip();

  Ref<Text> txtTitle;
  Ref<Text> txtDesc;
  Ref<Text> txtMedalName;
  Ref<Text> txtMedalDesc;
  // Indexed by rank: element 0 shows the chance at rank 0.
  std::vector<Ref<Text>> txtPercentages;
  Ref<CustomButton> btnInfo;
  Ref<CustomButton> btnClose;
  Ref<SpaRankMedal> spaRankMedal;
  OptionalRef<SceneObject> rootModels;
  OptionalRef<SceneObject> rootVipRich;
  OptionalRef<SceneObject> rootVipPolitician;
  OptionalRef<SceneObject> rootVipTrainer;
  // Indexed by rank, like the two particle lists below; medals beyond the configured milestones
  // are hidden.
  std::vector<Ref<SceneObject>> rootTooltipMedals;
  std::vector<Ref<SceneObject>> rootTooltipGlowParticles;
  std::vector<Ref<SceneObject>> rootTooltipStarParticles;
  Ref<TextTooltipView> tooltip;
  // Indexed by rank; may be shorter than the ranks.
  std::vector<Color> colorsTxtMedalName;
  FIELDS(txtTitle, txtDesc, txtMedalName, txtMedalDesc, txtPercentages, btnInfo, btnClose, spaRankMedal, rootModels,
         rootVipRich, rootVipPolitician, rootVipTrainer, rootTooltipMedals, rootTooltipGlowParticles,
         rootTooltipStarParticles, tooltip, colorsTxtMedalName)

  SpaRankOpenSource openSource = SpaRankOpenSource::PreLevel;
  // Kept so that a new tap can stop the wait before it.
  Routine touchAnywhereRoutine;
};
