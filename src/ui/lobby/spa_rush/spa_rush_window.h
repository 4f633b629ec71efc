// The special-event spa rush's window: one entry a reward tier, the progress over all tiers, the points, the time
// left, and buttons that close it or go on to the next level. No flow opens it yet; it is ready for the spa rush's
// special-event handler. Tutorials find it at its addresses.
#pragma once

#include "data/config/special_event_config.h"
#include "engine/core/date_time.h"
#include "simulation/tutorials/tutorial_agent_registry.h"
#include "ui/hub/ui_popup.h"

class Animator;
class CustomButton;
class Image;
class SpaRushEntry;
class Sprite;
class Text;

class SpaRushWindow : public UIPopup, public ITutorialBindingAgent {
 public:
  static constexpr const char* kWindowAddress = "ui/spa_rush_window";
  static constexpr const char* kIntroAddress = "ui/spaRush/intro";

  struct Data {
    int32_t CurrentTier = 0;  // Tiers completed.
    bool EventCompleted = false;
    int64_t Points = 0;
    std::vector<SpaRushRewards> Rewards;
  };

  void SetUp(Data data);
  Task<bool> Show() override;
  Task<bool> Hide() override;
  Task<> CollectReward(int tier);
  // Writes the time left each frame and stops once it has written a negative time.
  Task<> UpdateTimer(DateTime endTime, CancellationToken cancellation);

  bool CanMatch(const std::string& address) const override;
  Task<Ref<SceneObject>> GetTarget(std::string address) override;

  // The share of the whole ladder that the points have climbed; a share above the last goal is not clamped.
  static float ProgressOf(const Data& data, bool* completed = nullptr);

 protected:
  void OnCreated() override;

 private:
  Ref<Text> txtTitle, txtDescription, timeLeft, points;
  Ref<CustomButton> closeButton, playButton;
  std::vector<Ref<SpaRushEntry>> entries;
  Ref<SceneObject> completedObject, playObject;
  OptionalRef<SceneObject> tutorialHighlight;
  OptionalRef<Image> imgBg;
  OptionalRef<Animator> progressAnimator;
  // The animator only stores its "ProgressFill", so the bar is moved here.
  OptionalRef<Image> progressFill;
  FIELDS(txtTitle, txtDescription, timeLeft, points, closeButton, playButton, entries, completedObject, playObject,
         tutorialHighlight, imgBg, progressAnimator, progressFill)

  float progressFillAmount = 0;
  CancellationSource timerTokenSource;
};

// The picture of that name in the theme of the running live-op spa rush; none while it does not run in one.
Ref<Sprite> SpaRushThemedSprite(const std::string& name);
// Writes the time left each frame, and stops once it has written a negative time.
Task<> CountDownTo(Ref<Text> text, DateTime endTime, CancellationToken cancellation);

// How the spa rush's window and its teaser close: to a claimable chest of the map, to the pre-level window that the
// lobby meant to open, or to the map's next level.
Task<> CloseSpaRushWindowFlow(Ref<UIPopup> window);
