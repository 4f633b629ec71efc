/*
 * Switches the parts of a customer's figure on and off, sets shader flags on its renderers and
 * attaches particle clones to it. OnCreated fills what the template left unbound, so it has to run
 * before OnStart sets the first look. After that OnUpdate polls the customer for the flush and the
 * footprints, and other code asks for the rest. Status particles and the glow are kept so that a
 * pause can reach them; a spawned burst is not.
 */
#include "presentation/customers/customer_appearance.h"

#include "app/g.h"
#include "data/config/game_config.h"
#include "engine/core/class_registry.h"
#include "engine/core/observable_list.h"
#include "engine/core/text.h"
#include "engine/graphics/material.h"
#include "engine/graphics/model.h"
#include "engine/graphics/renderer.h"
#include "engine/motion/particle_system.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "framework/util/ui_extensions.h"
#include "simulation/customers/customer.h"
#include "ui/widgets/string_hash.h"

REGISTER_CLASS(CustomerAppearance, Component);

namespace {

void SetAllActive(const std::vector<Ref<SceneObject>>& objects, bool active) {
  for (const auto& object : objects) TrySetActive(object, active);
}

void FindIfUnbound(std::vector<Ref<SceneObject>>& parts, const SceneObject& figure,
                   const std::vector<std::string>& names) {
  // A list with even one bound entry is left as it is. Otherwise each name that is found adds an
  // entry, so a figure with only "Stones" gets a list of one.
  if (!parts.empty()) return;
  for (const auto& name : names) {
    if (auto part = figure.FindDescendant(name)) parts.push_back(part);
  }
}

constexpr Vec3 kBurstTurn{-90, 0, 0};

Ref<ParticleSystem> StartParticle(const Ref<ParticleSystem>& original, const Ref<SceneObject>& parent,
                                  std::optional<Vec3> turn = std::nullopt) {
  const auto particle = Clone(original, parent);
  if (turn) particle->Owner()->SetLocalEuler(*turn);
  particle->Stop();
  particle->Play();
  return particle;
}

// Makes a test that knows a clone by its name, which must contain the template's name, since the
// clone is a different object from the template. The name is captured by value, so the test does
// not need the template afterwards.
auto CloneOf(const Ref<ParticleSystem>& original) {
  return [name = original->Owner()->name](const Ref<ParticleSystem>& clone) {
    return Contains(clone->Owner()->name, name);
  };
}

}  // namespace

void CustomerAppearance::OnCreated() {
  const SceneObject& figure = *Owner();
  if (!_clothes) _clothes = figure.FindDescendant("Clothes");
  FindIfUnbound(_stoneMassageObjects, figure, {"Stones", "LavaStones"});
  FindIfUnbound(_props, figure, {"Props"});
  FindIfUnbound(beforeObjects, figure, {"Before"});
  FindIfUnbound(afterObjects, figure, {"After"});
  if (_heads.empty()) {
    // The name of a face is built from its enum value, such as "Face_Happy" for Happy. An
    // expression without a face gets no entry here, and ShowExpression later refuses it.
    for (const auto expression : EnumValues<CustomerExpression>()) {
      if (auto face = figure.FindDescendant("Face_" + EnumName(expression))) _heads.push_back({expression, face});
    }
  }
  if (renderersToColorTint.empty()) {
    for (const auto& model : figure.GetComponentsInChildren<Model>(true)) renderersToColorTint.emplace_back(model);
  }
}

void CustomerAppearance::OnStart() {
  if (maxPatienceGlowPrefab) {
    maxPatienceGlow = Clone<ParticleSystem>(maxPatienceGlowPrefab, Owner());
    maxPatienceGlow->SetActive(false);
  }
  ShowInitialLook();
  // A reset of the tag list puts clothes, stones and face back to their first state; other changes
  // to the list do nothing here.
  customer->CustomerTags.changed.Add(this, [this](ListChange change, int, const StringHash&) {
    if (change == ListChange::Reset) ShowInitialLook();
  });
  ShowBeforeAfter(false);
  isSimplifiedPatience = G::gameConfig->abTestConfig.useSimplifiedPatience;
}

void CustomerAppearance::ShowInitialLook() {
  TrySetActive(_clothes, true);
  SetAllActive(_stoneMassageObjects, false);
  // Forced, because currentExpression starts as None, and an unforced call would return before it
  // had set which head is visible.
  ShowExpression(CustomerExpression::None, true);
}

void CustomerAppearance::OnUpdate() {
  const bool flushed = customer->PatienceIsActive && IsLowOnPatience();
  if (std::exchange(isFlushed, flushed) != flushed) SetShaderFlag(MaterialProperty::kImpatient, flushed);
  TrySetActive(rootFootprints, allowFootprints && !customer->IsBeingDragged);
}

bool CustomerAppearance::IsLowOnPatience() const {
  const float patience = customer->CurrentPatience();
  // In the simplified mode the heart count decides, so 1 is low and 2 is not. Otherwise the
  // patience itself does: 1 is low and 1.5 is not.
  return isSimplifiedPatience ? customer->GetOneLayerHeart(patience) < 2 : patience <= 1;
}

void CustomerAppearance::SetShaderFlag(std::string_view name, bool on) {
  for (const auto& renderer : renderersToColorTint) renderer->properties.SetFloat(name, on ? 1 : 0);
}

bool CustomerAppearance::ShowExpression(CustomerExpression expression, bool forceUpdate) {
  if (expression == currentExpression && !forceUpdate) return false;
  // An expression without a head is refused, which keeps the present face on; the loop below would
  // otherwise hide every head.
  if (!std::ranges::count(_heads, expression, &CustomerExpressionWrapper::expression)) return false;
  for (const auto& head : _heads) TrySetActive(head.obj, head.expression == expression);
  currentExpression = expression;
  return true;
}

void CustomerAppearance::ShowBeforeAfter(bool isAfter) {
  for (const auto& part : beforeAfterWrappers) TrySetMaterial(part.renderer, isAfter ? part.matAfter : part.matBefore);
  SetAllActive(beforeObjects, !isAfter);
  SetAllActive(afterObjects, isAfter);
}

void CustomerAppearance::ShowProps(bool show) { SetAllActive(_props, show); }

void CustomerAppearance::ShowFreezingEffect(bool show) { SetShaderFlag(MaterialProperty::kFrozen, show); }

void CustomerAppearance::ShowCompletedParticles() { TrySetSceneObjectActive(maxPatienceGlow, true); }

void CustomerAppearance::AddCustomerStatusParticle(Ref<ParticleSystem> particle) {
  if (!IsAlive() || !particle || std::ranges::any_of(customerStatusParticleList, CloneOf(particle))) return;
  customerStatusParticleList.push_back(StartParticle(particle, Owner()));
}

void CustomerAppearance::RemoveCustomerStatusParticle(Ref<ParticleSystem> particle) {
  if (!particle) return;
  const auto attached = std::ranges::find_if(customerStatusParticleList, CloneOf(particle));
  if (attached == customerStatusParticleList.end()) return;
  (*attached)->Stop();
  Destroy((*attached)->Owner());
  customerStatusParticleList.erase(attached);
}

// The clone is turned so that a burst written along its forward axis goes up.
void CustomerAppearance::SpawnParticle(Ref<ParticleSystem> particle) {
  if (IsAlive() && particle) StartParticle(particle, Owner(), kBurstTurn)->destroyWhenDone = true;
}

void CustomerAppearance::OnGamePaused(bool paused) {
  // A copy, so that the glow can join this pass without becoming a status particle. The glow is
  // null when there is no prefab for it, hence the check in the loop.
  auto effects = customerStatusParticleList;
  effects.push_back(maxPatienceGlow);
  for (const auto& effect : effects) {
    if (!effect) continue;
    if (paused) {
      effect->Pause();
    } else if (effect->IsPaused()) {
      // Only an effect that is paused is played, so resuming does not restart one that was in some
      // other state.
      effect->Play();
    }
  }
}
