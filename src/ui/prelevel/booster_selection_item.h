// A booster's slot on a pre-level screen: tapped to choose it for the coming level, to buy more, or to learn when it
// opens. The screen decides the status; the slot toggles between chosen and not chosen by itself.
#pragma once

#include "engine/core/date_time.h"
#include "engine/core/task.h"
#include "engine/scene/component.h"
#include "ui/prelevel/booster_service.h"

class CanvasGroup;
class CustomButton;
class Image;
class Text;

class BoosterSelectionItem : public Component {
 public:
  struct Data {
    BoosterStatus Status = BoosterStatus::Locked;
    int64_t Count = 0;
    bool Recommended = false;
    int UnlockLevel = 0;
    std::function<void(Boost, BoosterStatus)> OnClick;
    Boost BoostType = Boost::None;
    DateTime InfiniteTime;
  };

  void SetUp(Data data);
  void OnClick();
  void ShowCorrectContainer();
  void SetBackgroundColor(const std::string& hexColor);
  void SetInfoPopup(bool show);
  void ToggleInfoPopup();
  void TryUpdateInfiniteTimer(DateTime end);
  void CancelInfiniteTimer() { infiniteTimerCancellationToken.Cancel(); }

  BoosterStatus Status() const { return status; }
  Ref<SceneObject> TutorialHighlight() const { return tutorialHighlight ? tutorialHighlight.Get() : Owner(); }

  Boost BoosterType = Boost::None;

 private:
  void OnCreated() override;
  void OnDisabled() override;
  Task<> ShowLockedPopup(CancellationToken token);
  void HideLockedPopup(float seconds);
  Task<> RunInfiniteTimer(DateTime end, CancellationToken token);

  Ref<SceneObject> lockedContainer, availableContainer, unavailableContainer, selectedContainer;
  Ref<Text> amountText;
  OptionalRef<Image> background;
  Ref<SceneObject> recommendedTag;
  OptionalRef<SceneObject> recommendedFrame;
  Ref<CustomButton> button;
  Ref<Text> infiniteTimeTitle;
  Ref<SceneObject> infiniteTimePanel;
  Ref<CanvasGroup> lockedPopup;
  Ref<Text> lockedPopupText;
  OptionalRef<Text> lockedPopupTitle;  // The booster's name over its unlock level.
  OptionalRef<SceneObject> infoPopup;
  OptionalRef<Text> infoText;
  OptionalRef<Text> recommendedLabel;
  OptionalRef<SceneObject> tutorialHighlight;
  FIELDS(BoosterType, lockedContainer, availableContainer, unavailableContainer, selectedContainer, amountText,
         background, recommendedTag, recommendedFrame, button, infiniteTimeTitle, infiniteTimePanel, lockedPopup,
         lockedPopupText, lockedPopupTitle, infoPopup, infoText, recommendedLabel, tutorialHighlight)

  BoosterStatus status = BoosterStatus::Locked;
  std::function<void(Boost, BoosterStatus)> OnBoosterClicked;
  bool activePopup = false;
  CancellationSource cancellationSource;
  int64_t count = 0;
  CancellationSource infiniteTimerCancellationToken;
  TimeSpan timeLeft;
};

// Marks a booster that is active; the screens leave it alone.
class BoosterActiveItem : public Component {
 public:
  void SetUp(bool active) { Owner()->SetActive(active); }

  Boost Type = Boost::None;
  FIELDS(Type)
};

// Both pre-level screens keep the boosters chosen for the coming level the same way: a tap on a slot chooses or
// drops its booster, and a booster that has run out offers more for gems.
namespace BoosterChoice {
// What a slot shows of its booster before this level, with what is chosen so far; the screen adds the click.
BoosterSelectionItem::Data SlotData(Boost boost, const std::vector<Boost>& chosen, LevelInfoData level);
// Returns whether the booster has run out, so that the screen offers more.
bool ApplyClick(std::vector<Boost>& chosen, Boost boost, BoosterStatus status);
// As if the player tapped each slot of that booster: how a booster chosen elsewhere, or just bought, gets chosen.
void ClickSlotsOf(const std::vector<Ref<BoosterSelectionItem>>& slots, Boost boost);
Task<> OfferMore(Boost boost);
}  // namespace BoosterChoice
