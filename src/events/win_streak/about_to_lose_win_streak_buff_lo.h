// Warns that giving up would cost the win streak's buffs: the buff streak falls to 0, short of its last buff.
#pragma once

#include "engine/scene/component.h"

class Text;

class AboutToLoseWinStreakBuffLO : public Component {
 public:
  // Only for a level that counts for a buff streak of at least one win, with the buff's pictures at hand.
  bool CanShow() const;
  void Setup();

 private:
  void OnEnabled() override;

  Ref<Text> currWinStreak, targetWinStreak, descText;
  FIELDS(currWinStreak, targetWinStreak, descText)
};
