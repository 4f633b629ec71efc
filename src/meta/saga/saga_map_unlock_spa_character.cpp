/*
 * Switches the character and her speech bubble on and off; she starts hidden.
 */
#include "meta/saga/saga_map_unlock_spa_character.h"

#include "engine/core/class_registry.h"
#include "engine/motion/animator.h"
#include "engine/ui/text.h"
#include "framework/util/ui_extensions.h"

REGISTER_CLASS(SagaMapUnlockSpaCharacter, Component);

void SagaMapUnlockSpaCharacter::OnCreated() {
  ShowCharacter(false);
  if (txtBubble) txtBubble->SetCopyKey("NewSpa_Bubbletext_Talvenia");
}

void SagaMapUnlockSpaCharacter::ShowCharacter(bool flag) {
  // The owner is switched on before the trigger, so the cheer reaches an active character.
  Owner()->SetActive(flag);
  TrySetActive(rootCharacter, true);
  if (flag) TrySetTrigger(Ref<Animator>(characterAnimator), "Celebrate");
}

void SagaMapUnlockSpaCharacter::ShowText(bool flag) { TrySetActive(rootText, flag); }
