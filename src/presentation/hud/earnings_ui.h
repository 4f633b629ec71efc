// Counters of the level's earnings: one that rolls up to the total, and a plain one.
#pragma once

#include "engine/motion/ease.h"
#include "engine/scene/component.h"

class Text;

class EarningsUI : public Component {
 public:
  int32_t CurrentValue = 0;

  void UpdateEarningsText();

 private:
  void OnCreated() override;
  void OnStart() override { UpdateEarningsText(); }
  void OnUpdate() override;

  Ref<Text> earnings;
  float scrollDuration = 1;
  AnimationCurve easing;
  bool endScreen = false;
  FIELDS(earnings, scrollDuration, easing, endScreen)

  double valueChangeTime = 0;
};

class EndGameEarningsUI : public Component {
 public:
  Ref<Text> text;
  FIELDS(text)

 private:
  void OnUpdate() override;
};
