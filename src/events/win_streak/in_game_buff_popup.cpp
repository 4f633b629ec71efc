/*
 * Fills the popup's two buff rows and runs the hand-over to the HUD. Setup asks the buff manager
 * for each kind's total and remembers which rows are active and whether the streak is maxed. Show
 * relies on those flags, so Setup has to run first. Show then starts the flights, makes the
 * station timers bounce and ends with the HUD's own buff sequence.
 */
#include "events/win_streak/in_game_buff_popup.h"

#include "app/g.h"
#include "assets/asset_manager.h"
#include "engine/core/class_registry.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "events/win_streak/lo_win_streak_buff_manager.h"
#include "events/win_streak/win_streak_buff_timer_ui.h"
#include "framework/copy/copy_manager.h"
#include "framework/util/ui_extensions.h"
#include "framework/zoq.h"
#include "presentation/hud/hud_presentation_factory.h"
#include "presentation/stations/station_presentation_factory.h"
#include "presentation/stations/station_timer_ui.h"
#include "ui/animation/special_particle_type.h"
#include "ui/animation/ui_animation_view.h"
#include "ui/hub/ui_root.h"

REGISTER_CLASS(InGameBuffPopup, UIPopup);

namespace {

using enum LOWinStreakBuffRewardType;

constexpr float kBeforeBounceSeconds = 1;

}  // namespace

void InGameBuffPopup::Setup() {
  const LOWinStreakBuffManager& buffs = *G::loWinStreakBuffManager;
  isMaxed = buffs.IsMilestoneCompleted();
  // Fills one row and returns whether its buff is granted. A kind without a total has its row
  // hidden and its picture and text left alone.
  const auto line = [&](LOWinStreakBuffRewardType type, const Ref<SceneObject>& root, const Ref<Text>& text,
                        const Ref<Image>& image, std::string_view icon) {
    const auto total = buffs.GetBuffTotal(type);
    root->SetActive(total.has_value());
    if (!total) return false;
    // The sprite name is built from the kind and the maxed state: "item" on a maxed streak gives
    // "ui_winstreakbuff_image_reward_item_maxed".
    TrySetSprite(image,
                 G::asset->GetSprite(fmt::format("ui_winstreakbuff_image_reward_{}{}", icon, isMaxed ? "_maxed" : "")));
    text->SetText(
        CopyUtil::Format(Zoq::Copy()->GetCopy("Popup_NewStreakBuff_Event_InGame_Duration"), "0", total->durationSec));
    return true;
  };
  buffItemDurationActive =
      line(DecreaseItemsGenerationDuration, rootBuffItemDuration, textBuffItemDuration, imageBuffItemDuration, "item");
  buffStationDurationActive = line(DecreaseStationsDuration, rootBuffStationDuration, textBuffStationDuration,
                                   imageBuffStationDuration, "station");
}

// Returns false, with no flights or bounces, if the base popup did not show.
Task<bool> InGameBuffPopup::Show() {
  if (!co_await UIPopup::Show()) co_return false;
  // Hiding is detached, not awaited, so the popup closes while the particles are already on their
  // way.
  Detach(Hide());
  FlyToTimers();
  co_await Delay(kBeforeBounceSeconds);
  if (const auto stations = G::stationPresentationFactory) {
    std::vector<AnyTask> bounces;
    for (const auto* timers : {&stations->stationTimers, &stations->boostedStationTimers}) {
      // Walks over a copy of the list, so a timer added or removed while the bounces start can't
      // upset the loop.
      for (const auto& timer : std::vector(*timers)) {
        if (timer) bounces.push_back(timer->TryToAnimateBounce());
      }
    }
    // The bounces run side by side and are not awaited, so the HUD sequence below starts without
    // waiting for them.
    Detach(WhenAll(std::move(bounces)));
  }
  // The factory is looked up again here because the HUD may have gone during the delay.
  if (G::hudPresentationFactory) co_await G::hudPresentationFactory->SequenceWinStreakBuff();
  co_return true;
}

void InGameBuffPopup::FlyToTimers() {
  const auto hud = G::hudPresentationFactory;
  if (!hud) return;
  const auto flights = G::uiRoot->UIAnimationView.GetWindow();
  const auto fly = [&](bool active, const Ref<WinStreakBuffTimerUI>& timer, SpecialParticleType plain,
                       SpecialParticleType maxed) {
    // Skips a kind that the streak doesn't grant, and a HUD that has no timer for it.
    if (!active || !timer) return;
    flights->SpawnSpecialParticles(isMaxed ? maxed : plain, 1, Vec3{0}, timer->Owner()->Position(), timer->Owner());
  };
  fly(buffItemDurationActive, hud->winStreakBuffItemDuration, SpecialParticleType::BuffItemDuration,
      SpecialParticleType::BuffItemDurationMaxed);
  fly(buffStationDurationActive, hud->winStreakBuffStationDuration, SpecialParticleType::BuffStationDuration,
      SpecialParticleType::BuffStationDurationMaxed);
}
