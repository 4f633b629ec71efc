// The button that shows how near the next chapter is.
#pragma once

#include "meta/saga/chapter_progress_view.h"

class Button;
class SimpleDividerView;
class Text;

ENUM(ChapterButtonState, Normal, LastChapter, UnlockChapter, ComingSoon);

class ChapterMapButtonView : public ChapterProgressView {
 public:
  struct ViewData {
    std::vector<float> Dividers;
    // Read only in the Normal state, where it picks the sprite and the title.
    int NextChapterId = 0;
    // Put straight on the bar as its fill fraction.
    float Progress = 0;
    ChapterButtonState StateType{};
  };

  Task<> SetUp(ViewData viewData);
  void SetLocalizedText(int chapterId);
  // Every chapter has the template's icon.
  Task<> SetSprite(int chapterId) { return {}; }

  Ref<Button> MapButton;

 private:
  Ref<SceneObject> nextChapter, lastChapter, unlockChapter;
  std::vector<Ref<SimpleDividerView>> dividers;
  Ref<Image> chapterIcon;
  Ref<Text> title;
  // Handed to each divider in use, along with that divider's value from ViewData::Dividers.
  float barWidth = 375;
  FIELDS(nextChapter, lastChapter, unlockChapter, dividers, chapterIcon, title, MapButton, barWidth)
};
