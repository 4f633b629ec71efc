/*
 * OnUpdate averages the frames of each interval and writes the result to the text on its own
 * object, if there is one; while the switch is off it writes an empty string.
 */
#include "debug/scenes/fps_meter.h"

#include "engine/core/frame.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text.h"

REGISTER_CLASS(FPSOMeter, Component);

namespace {

// Off again at each boot, as at the start of a run.
const ResetHook resetFpsSwitch([] { FPSOToggler::SetIsFpsActive(false); });

}  // namespace

void FPSOMeter::OnStart() { _text = Owner()->GetComponent<Text>(); }

void FPSOMeter::OnUpdate() {
  const float delta = Frame::DeltaTime();
  _timeleft -= delta;
  // At scale 1 a delta of 0.02 adds 50, and at scale 2 a delta of 0.04 adds 50 too.
  if (delta > 0) _accum += Frame::TimeScale() / delta;
  ++_frames;
  if (_timeleft > 0) return;
  const float rate = _frames ? _accum / static_cast<float>(_frames) : 0;
  if (const Ref<Text> text = _text) {
    text->SetText(FPSOToggler::IsFpsActive() ? std::to_string(RoundToInt(rate)) : std::string());
    text->color = rate > kGood   ? Color{0, 1, 0, 1}
                  : rate > kFair ? Color{1, 0.92156863f, 0.015686275f, 1}
                                 : Color{1, 0, 0, 1};
  }
  _accum = 0;
  _frames = 0;
  _timeleft = updateInterval;
}
