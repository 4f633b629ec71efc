// A gift that can be claimed again once its countdown has run out: the shop's free daily gems.
#pragma once

#include "engine/core/date_time.h"
#include "engine/scene/component.h"

class CustomButton;
class Text;

struct TimedClaimViewData {
  enum class TimeState { Claim, Counting };
  TimeState State = TimeState::Claim;
  DateTime ClaimTime;
  int32_t ClaimAmount = 0;
};

class TimedClaimView : public Component {
 public:
  using Data = TimedClaimViewData;
  using TimeState = Data::TimeState;

  void SetUp(const Data& data);
  TimeState State() const { return _state; }

  Ref<CustomButton> Button;

 private:
  void OnUpdate() override;

  Ref<Text> _timer, _claimAmount;
  Ref<SceneObject> _claimButton, _timerArea;
  FIELDS(Button, _timer, _claimAmount, _claimButton, _timerArea)

  DateTime _claimTime;
  int64_t _lastSecond = -1;
  TimeState _state = TimeState::Claim;
};
