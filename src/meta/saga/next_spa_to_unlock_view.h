// The lobby's note of the next spa to open and the keys gathered towards it.
#pragma once

#include "engine/scene/component.h"
#include "framework/lang_support.h"

class Text;

class NextSpaToUnlockView : public Component {
 public:
  void UpdateView();

 protected:
  // The note is written from two copy texts, so it is written again when the player changes language, as the lobby's
  // labels of a single copy text follow it by themselves.
  void OnUpdate() override;

 private:
  LangSupport writtenIn = LangSupport::None;
  Ref<Text> textNextSpaName;
  Ref<Text> textKeyCollected;
  FIELDS(textNextSpaName, textKeyCollected)
};
