/*
 * Pins a warning icon to a marker in the level and pops it up there. Setup places it, Show chooses
 * the picture and starts the bounce, and Hide only deactivates the object.
 */
#include "presentation/customers/customer_status_spawn_warning_ui.h"

#include "app/g.h"
#include "assets/asset_manager.h"
#include "engine/core/class_registry.h"
#include "engine/core/text.h"
#include "engine/motion/tweens.h"
#include "engine/ui/image.h"
#include "presentation/level_lookups.h"
#include "presentation/widget_placement.h"
#include "simulation/customers/customer_factory.h"
#include "simulation/customers/customer_status_spawn_warning.h"
#include "simulation/customers/location_markers.h"

REGISTER_CLASS(CustomerStatusSpawnWarningUI, Component);

void CustomerStatusSpawnWarningUI::Setup() {
  // With no marker in the level the widget stays where it was laid out.
  if (const auto anchor = G::customerFactory->CustomerStatusSpawnWarningPosition)
    WorldPin::Pin(Owner(), anchor->Owner()->Position());
}

void CustomerStatusSpawnWarningUI::Show(const CustomerStatusSpawnWarningWrapper& wrapper) {
  ShowSprite(icon, G::asset->GetSprite("indicator_" + ToLower(wrapper.statusName)));
  SetActive(true);
  ShowBounce();
}

void CustomerStatusSpawnWarningUI::Hide() { SetActive(false); }

void CustomerStatusSpawnWarningUI::ShowBounce() {
  // Finishes a bounce still running, so that the scale read next is the resting one and not a
  // value from mid-swing.
  tweenBounce.Complete();
  const Vec3 start = Owner()->LocalScale();
  Owner()->SetLocalScale(Vec3(0));
  // From a resting scale of 1 it grows from 0 to 1.2 and settles at 1; a kill midway restores 1
  // too.
  tweenBounce = Tweens::NewSequence(this)
                    .Append(Tweens::Scale(Owner(), start + 0.2f, 0.5f))
                    .Append(Tweens::Scale(Owner(), start, 0.2f))
                    .OnKill([this, start] { Owner()->SetLocalScale(start); });
}
