// Shows the item parts of a reward assembling into items, one view for each kind; the player may skip to the end.
// The window changes nothing saved: its opener turns full sets into items once it closes.
#pragma once

#include "meta/saga/item_part_data.h"
#include "ui/hub/ui_popup.h"

class Animator;
class CustomButton;
class ItemPartAssemble;
class Text;

class ItemPartCompletedWindow : public UIPopup {
 public:
  static constexpr const char* CountingDown = "Counting_Down";
  static constexpr const char* Done = "Done";
  static constexpr const char* Skip = "Skip";

  Task<> SetUp(std::vector<ItemPartData> parts);
  Task<> PlayItemAssembles(std::vector<ItemPartData> parts);
  void OnSkip();
  void OnClose() { Detach(Hide()); }
  void ReducePartCount();
  void SetPartText();
  void FinalizeParts();

  int64_t partAmount = 0;
  bool skipped = false;

 protected:
  void OnCreated() override;

 private:
  Task<> Run(size_t views, CancellationToken token);
  size_t ViewsShown(const std::vector<ItemPartData>& parts) const;

  Ref<Text> partText;
  // Says whether the reward completes an item, or only brings parts towards one.
  Ref<Text> titleText;
  OptionalRef<Animator> animator;
  std::vector<Ref<ItemPartAssemble>> itemPartAssembles;
  Ref<SceneObject> closeButtonContainer;
  Ref<CustomButton> skipButton;
  Ref<CustomButton> closeButton;
  FIELDS(partText, titleText, animator, itemPartAssembles, closeButtonContainer, skipButton, closeButton)

  std::optional<CancellationSource> tokenSource;
};
