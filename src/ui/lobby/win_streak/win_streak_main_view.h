// The bar of the level run's older win streak, with the bonus it has reached, for the windows before and after a
// level. Nothing drives it today; its operations are ready for a caller. It knows its tutorial address, but never
// joins the tutorial agents, so no lesson can point at it.
#pragma once

#include "simulation/tutorials/tutorial_agent_registry.h"
#include "ui/lobby/win_streak/win_streak_effect_text.h"

class AnimationPlayer;
class Image;
class Text;

class WinStreakMainView : public Component, public ITutorialBindingAgent {
 public:
  static constexpr const char* kAddress = "ui/levelend/win_streak";

  struct Data {
    int32_t Order = 0;       // Bonuses reached.
    int32_t TotalCount = 0;  // Bonuses in the table.
    WinStreakEffectType Type = WinStreakEffectType::None;
    double Effect = 0;
  };

  Task<> SetUpPreLevel(Data data);
  Task<> SetUpPostLevel(Data data);
  Task<> AnimateFill(Data data);
  Task<> ResetProgress(int totalCount);
  Task<> PlayLevelIncrease();
  void SetActive(bool active);
  Task<std::string> GetLocalizedPopupText(Data data);

  bool CanMatch(const std::string& address) const override;
  Task<Ref<SceneObject>> GetTarget(std::string address) override;

 private:
  void SetUp(const Data& data);

  OptionalRef<Image> rewardImage;
  Ref<Image> fillImage;
  OptionalRef<Text> progressText, txtTitle;
  OptionalRef<AnimationPlayer> anim;
  FIELDS(rewardImage, fillImage, progressText, txtTitle, anim)
};
