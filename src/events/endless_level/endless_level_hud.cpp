#include "events/endless_level/endless_level_hud.h"

#include "app/g.h"
#include "data/save/user_data.h"
#include "engine/core/class_registry.h"
#include "engine/motion/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "events/endless_level/endless_level_manager.h"
#include "framework/util/time_texts.h"
#include "simulation/level/level_data_storage.h"
#include "ui/animation/ui_animation_view.h"
#include "ui/hub/ui_root.h"
#include "ui/widgets/custom_button.h"

REGISTER_CLASS(EndlessLevelHUD, UIView);

namespace {

constexpr float kBarSeconds = 0.5f;
constexpr float kPointsArrivalPause = 1;

EndlessLevelManager& Endless() { return *G::EndlessLevelManager; }

}  // namespace

bool EndlessLevelHUD::Visible() const {
  const bool eventSpa = G::levelDataStorage && G::levelDataStorage->isTLSSaga;
  return Endless().IsUnlocked() && !eventSpa && G::userData->endlessLevelData.isActive;
}

// New points that still have to fly in leave the old ones on the badge until they land.
void EndlessLevelHUD::Setup() {
  const bool visible = Visible();
  if (visible) {
    if (!Endless().showParticleLobby) {
      RefreshProgressBar(false);
      RefreshPointsText();
    }
    button->onClick.Clear();
    button->onClick.Add(this, &EndlessLevelHUD::OnClick);
  }
  Owner()->SetActive(visible);
}

void EndlessLevelHUD::RefreshProgressBar(bool animate) {
  const float fill = Endless().GetMilestoneProgress(-1, false);
  cachedCurrentPoint = Endless().GetCurrentMilestonePoint();
  if (animate) {
    Detach(Tweens::Fill(imgProgressBar, fill, kBarSeconds));
  } else {
    imgProgressBar->fillAmount = fill;
  }
}

void EndlessLevelHUD::RefreshPointsText() { txtPoints->SetText(std::to_string(Endless().GetCurrentMilestonePoint())); }

void EndlessLevelHUD::DoTick() {
  if (!Owner()->ActiveInHierarchy()) return;
  txtTimer->SetText(ToPrettySimpleTime(std::max(Endless().GetTimeRemaining(), TimeSpan{}), 0, false, true));
}

void EndlessLevelHUD::OnClick() {
  if (!G::userData->Tutorial.HasTutorial(TutorialType::EndlessLevelUnlocked, false) || Endless().IsEventEnded()) return;
  Detach(G::uiRoot->ShowEndlessLevelPreLevelPopup({}, {}));
}

// The pre-level window animates the same gain on its bars, so the last run's points are left as they were.
Task<> EndlessLevelHUD::TryAnimateReceivePoints() {
  int difference = 0;
  if (!Owner()->ActiveInHierarchy() || !Endless().MilestonePointHasUpdated(difference)) co_return;
  const Ref<EndlessLevelHUD> self(this);
  G::uiRoot->UIAnimationView.GetWindow()->SpawnSpecialParticles(SpecialParticleType::EndlessLevelCustomer, difference,
                                                                Vec3{0}, Owner()->Position(), Owner());
  co_await Delay(kPointsArrivalPause);
  if (!self->IsAlive()) co_return;
  // The badge gives a little as the points land, as a pressed button does.
  Detach(Tweens::PunchScale(button->Owner(), Vec3{0.15f, 0.15f, 0}, kBarSeconds));
  RefreshPointsText();
  RefreshProgressBar(true);
}
