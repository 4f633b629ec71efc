// The way into a level of the event spa: its goals, the chest strip of its block, boosters, the free extra by advert
// and the event's premium manager, in the event's own look.
#pragma once

#include "simulation/tutorials/tutorial_agent_registry.h"
#include "ui/hub/ui_popup.h"
#include "ui/prelevel/prelevel_view_data.h"

enum class Boost : int32_t;
class CustomButton;
class Image;
class LevelGoalMinimalisticItem;
class BoosterSelectionItem;
class Text;
class TimeLimitedSpaLevelProgressView;

class TimeLimitedSpaPreLevelPopup : public UIPopup, public ITutorialBindingAgent, public IIsUiOpenAgent {
 public:
  using Action = std::function<void()>;
  static constexpr const char* windowAddress = "ui/pre_level_ui";

  Task<> SetUp(PrelevelViewData data, Action onPlayCallback, Action onCloseCallback);
  Task<> ReshowSetup();
  void OnBoosterPurchased(Boost boost);
  void SetupManagerOffer();
  Task<> OnClose(bool dequeueLobby);

  bool CanMatch(const std::string& address) const override;
  bool IsOpen(const std::string& address) const override;
  Task<Ref<SceneObject>> GetTarget(std::string address) override;

  OptionalRef<SceneObject> rootHighlightFTUE;
  PrelevelViewData viewData;
  bool isLoadingScene = false;
};
