/*
 * Shows the title, description and picture of one station type, each found by a key built from the
 * type's name. Setup fills the popup, and the close button starts CloseSequence, which plays the
 * closing clip before hiding it.
 */
#include "meta/upgrades/upgrade_tool_description_popup.h"

#include "app/g.h"
#include "assets/asset_manager.h"
#include "engine/core/class_registry.h"
#include "engine/motion/animator.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/copy/copy_manager.h"
#include "framework/zoq.h"
#include "ui/hub/common_async_tasks.h"
#include "ui/widgets/custom_button.h"

REGISTER_CLASS(UpgradeToolDescriptionPopup, UIPopup);

namespace {

constexpr const char* kCloseClip = "General_Popup-Close";

}  // namespace

// Bound once, so that however often the popup is set up, a press closes it once.
void UpgradeToolDescriptionPopup::OnCreated() {
  closeButton->onClick.Add(this, &UpgradeToolDescriptionPopup::CloseSequence);
}

void UpgradeToolDescriptionPopup::Setup(StationType stationType) {
  const std::string name(EnumName(stationType));
  titleText->SetText(Zoq::Copy()->GetCopy(fmt::format("Popup_{}_Infographic_Title", name)));
  descriptionText->SetText(Zoq::Copy()->GetCopy(fmt::format("Popup_{}_Infographic_Desc", name)));
  // With no picture for this type, the image keeps the one it had.
  if (const auto sprite = G::asset->GetSprite("image_description_" + name)) descriptionImage->sprite = sprite;
}

Task<> UpgradeToolDescriptionPopup::CloseSequence() {
  // Without an animator or the clip, the popup hides at once.
  if (closeAnimation && closeAnimation->HasState(kCloseClip)) {
    closeAnimation->Play(kCloseClip);
    co_await CommonAsyncTasks::Delay(closeAnimation->LengthOf(kCloseClip));
    // The popup may be destroyed during the wait, after which its members must not be touched.
    if (!IsAlive()) co_return;
  }
  Detach(Hide());
}
