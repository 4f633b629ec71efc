// Warns that giving up would end the win streak: the streak falls to 0, short of its grand prize.
#pragma once

#include "engine/scene/component.h"

class Text;

class AboutToLoseWinStreakLO : public Component {
 public:
  // Only for a level that counts for a streak of at least one win.
  bool CanShow() const;
  void Setup();

 private:
  void OnEnabled() override;

  Ref<Text> currWinStreak, targetWinStreak, descText;
  FIELDS(currWinStreak, targetWinStreak, descText)
};
