/*
 * Gives the race panels their shared bar animation, tap binding and art loading. The two
 * animations are awaited by the caller and work on the same bar, so they should run one after the
 * other.
 */
#include "events/score_races/live_op_panel.h"

#include "app/g.h"
#include "assets/asset_manager.h"
#include "engine/core/class_registry.h"
#include "engine/graphics/sprite.h"
#include "engine/motion/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/util/ui_extensions.h"
#include "ui/widgets/custom_button.h"

REGISTER_CLASS(LiveOpPanel, UIView);

namespace {

constexpr float kFillSeconds = 0.7f;

}  // namespace

Task<> LiveOpPanel::AnimateFill(float endValue) {
  const Ref<Image> bar = fillImage;
  // The duration is fixed, so a long way fills faster than a short one.
  co_await Tweens::To(
      bar, [bar] { return bar->fillAmount; }, [bar](float value) { bar->fillAmount = value; }, endValue, kFillSeconds)
      .SetEase(Ease::OutQuad);
}

Task<> LiveOpPanel::ResetProgress(int totalCount) {
  if (fillImage->fillAmount <= 0) co_return;
  // The old points vanish before the bar drains, and the new text waits until it is empty.
  TrySetText(progressText, "");
  co_await AnimateFill(0);
  // The panel may be gone after the wait.
  if (IsAlive()) TrySetText(progressText, fmt::format("{} / {}", 0, totalCount));
}

void LiveOpPanel::SetActive(bool active) { Owner()->SetActive(active); }

void LiveOpPanel::BindClick(std::function<void()> onClick) {
  button->onClick.Clear();
  button->onClick.Add(std::move(onClick));
}

void LiveOpPanel::SetThemedSprite(const Ref<Image>& image, const std::string& name, const std::string& theme) {
  if (!image) return;
  const auto sprite = G::asset->GetSpriteScheduledLiveEvent(name, theme);
  // Set both ways, so a later theme that has the picture shows the image again.
  image->Owner()->SetActive(sprite != nullptr);
  if (sprite) image->sprite = sprite;
}

void LiveOpPanel::SetPlainSprite(const Ref<Image>& image, const std::string& name) {
  TrySetSprite(image, G::asset->GetSprite(name));
}
