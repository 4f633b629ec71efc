/*
 * Holds the words of one label and can show it for a limited time.
 */
#include "ui/alerts/alert_view.h"

#include "app/g.h"
#include "engine/core/class_registry.h"
#include "engine/ui/text.h"
#include "framework/audio/audio_player.h"

REGISTER_CLASS(AlertView, Component);

namespace {

constexpr float kFloatingSeconds = 2;

}  // namespace

void AlertView::SetTitle(std::string text) { title->SetText(std::move(text)); }

const std::string& AlertView::Title() const { return title->GetText(); }

void AlertView::ShowFloatingText() {
  // Without this the wait of an earlier showing would hide the label too soon: shown again after
  // 1.5 seconds, it would vanish at 2 instead of 3.5.
  floatingTextRoutine.Stop();
  SetActive(true);
  floatingTextRoutine = Float();
}

Routine AlertView::Float() {
  co_await EndOfFrame();
  G::audioPlayer->PlayClip(AudioType::customerstatus_station_dirty, 1, 1);
  co_await Delay(kFloatingSeconds);
  SetActive(false);
}
