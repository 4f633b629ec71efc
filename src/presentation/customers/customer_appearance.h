// A customer's look: expressions, props, the before and after of a trait, the flush of impatience, and particles.
#pragma once

#include "engine/scene/component.h"

class Customer;
class Material;
class ParticleSystem;
class Renderer;

ENUM(CustomerExpression, None, Happy, Angry, Cry, Sleep);

struct CustomerExpressionWrapper {
  CustomerExpression expression = CustomerExpression::None;
  Ref<SceneObject> obj;
  FIELDS(expression, obj)
};

struct CustomerBeforeAfterWrapper {
  Ref<Renderer> renderer;
  OptionalRef<Material> matBefore, matAfter;
  FIELDS(renderer, matBefore, matAfter)
};

// Parts that a template leaves unbound are found in the figure by their usual names.
class CustomerAppearance : public Component {
 public:
  bool allowFootprints = false;  // While a trait that leaves dirt is in effect.

  // False when nothing changed.
  bool ShowExpression(CustomerExpression expression, bool forceUpdate = false);
  void ShowBeforeAfter(bool isAfter);
  void ShowProps(bool show);
  void ShowFreezingEffect(bool show);
  void ShowCompletedParticles();

  // These take templates. A trait's particle is attached once, and stays until it is removed.
  void AddCustomerStatusParticle(Ref<ParticleSystem> particle);
  void RemoveCustomerStatusParticle(Ref<ParticleSystem> particle);
  void SpawnParticle(Ref<ParticleSystem> particle);
  void OnGamePaused(bool paused);

 private:
  void OnCreated() override;
  void OnStart() override;
  void OnUpdate() override;
  void ShowInitialLook();
  bool IsLowOnPatience() const;
  void SetShaderFlag(std::string_view name, bool on);

  Ref<Customer> customer;
  OptionalRef<ParticleSystem> maxPatienceGlowPrefab;
  std::vector<Ref<Renderer>> renderersToColorTint;
  OptionalRef<SceneObject> _clothes, rootFootprints;
  std::vector<Ref<SceneObject>> _stoneMassageObjects, _props, beforeObjects, afterObjects;
  std::vector<CustomerExpressionWrapper> _heads;
  std::vector<CustomerBeforeAfterWrapper> beforeAfterWrappers;
  FIELDS(customer, maxPatienceGlowPrefab, renderersToColorTint, _clothes, rootFootprints, _stoneMassageObjects, _props,
         beforeObjects, afterObjects, _heads, beforeAfterWrappers)

  Ref<ParticleSystem> maxPatienceGlow;
  std::vector<Ref<ParticleSystem>> customerStatusParticleList;
  CustomerExpression currentExpression = CustomerExpression::None;
  bool isFlushed = false;
  bool isSimplifiedPatience = false;
};
