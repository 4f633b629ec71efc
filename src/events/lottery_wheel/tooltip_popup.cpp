#include "events/lottery_wheel/tooltip_popup.h"

#include "engine/core/class_registry.h"
#include "engine/motion/animation_player.h"
#include "engine/motion/animator.h"
#include "ui/widgets/custom_button.h"

REGISTER_CLASS(TooltipPopup, Component);

void TooltipPopup::OnCreated() {
  if (!disabled) SetDisabled(disabledDefault);
  popupButton->onClick.Add(this, &TooltipPopup::TogglePopup);
  popup->SetActive(false);
}

void TooltipPopup::SetDisabled(bool isDisabled) {
  disabled = isDisabled;
  CancelToken();
  if (popup) popup->SetActive(false);
}

void TooltipPopup::TogglePopup() {
  if (!disabled || *disabled) return;
  CancelToken();
  if (popup->ActiveSelf()) return popup->SetActive(false);
  cancellationSource.emplace();
  Detach(TryTogglePopup(cancellationSource->Token()));
}

Task<> TooltipPopup::TryTogglePopup(CancellationToken token) {
  if (tooltipAnim) tooltipAnim->Play(OPEN_ANIM);
  popup->SetActive(true);
  co_await Delay(popupHideAfter, token);
  if (tooltipAnim && tooltipAnim->GetClip(CLOSE_ANIM)) co_await tooltipAnim->PlayToEnd(CLOSE_ANIM);
  if (token.IsCancelled()) co_return;
  popup->SetActive(false);
}

void TooltipPopup::CancelToken() {
  if (cancellationSource) cancellationSource->Cancel();
  cancellationSource.reset();
}

void TooltipPopup::ReParentPopupHolder(const Ref<SceneObject>& newParent) { popup->SetParent(newParent); }

void TooltipPopup::ResetTooltipPosition() {
  if (popup && popupPosition) popup->SetPosition(popupPosition->Position());
}

// The list goes with the wheel's window or its next layout, whose closing may come while it is shown: its timer
// ends with it, or it would hide a list that is no longer there.
void TooltipPopup::DeleteTooltip() {
  CancelToken();
  if (popup) Destroy(popup);
}

void TooltipPopup::OnDestroyed() { CancelToken(); }
