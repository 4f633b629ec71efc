// Presents a newly unlocked chapter and its rewards.
#pragma once

#include "ui/hub/ui_popup.h"

class CustomButton;
class Image;
class SimpleCurrencyItem;
class Text;

class ChapterUnlockWindow : public UIPopup {
 public:
  Task<> SetUp(int chapterId);

 private:
  void OnCreated() override;
  // Only closes the popup: nothing is unlocked or granted here.
  void OnUnlock() { Detach(Hide()); }

  Ref<CustomButton> unlockButton;
  Ref<Text> titleText, descText, congratulationsText, chapterTitleText, chapterNameTitle, chapterDescriptionTitle;
  Ref<Image> chapterIcon;
  // SetUp fills these from the front and hides the ones left over, so their number caps how many
  // rewards can be seen.
  std::vector<Ref<SimpleCurrencyItem>> rewards;
  FIELDS(unlockButton, titleText, descText, congratulationsText, chapterTitleText, chapterNameTitle,
         chapterDescriptionTitle, chapterIcon, rewards)
};
