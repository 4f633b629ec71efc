// The lobby's note of the next spa to open and the keys gathered towards it.
#pragma once

#include <string>

#include "engine/scene/component.h"
#include "framework/lang_support.h"

struct BranchToCome;
class Text;

class NextSpaToUnlockView : public Component {
 public:
  void UpdateView();
  // The note as it reads once so many spas are claimed, for what it draws to be made ahead of the claim.
  BranchToCome AsClaimed(int claimed) const;

 protected:
  // The note is written from two copy texts, so it is written again when the player changes language, as the lobby's
  // labels of a single copy text follow it by themselves.
  void OnUpdate() override;

 private:
  struct Words {
    std::string keys, name;
  };
  // Of the spa after so many claimed.
  static Words WordsFor(int claimed);

  LangSupport writtenIn = LangSupport::None;
  Ref<Text> textNextSpaName;
  Ref<Text> textKeyCollected;
  FIELDS(textNextSpaName, textKeyCollected)
};
