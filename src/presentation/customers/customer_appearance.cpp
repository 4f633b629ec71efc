#include "presentation/customers/customer_appearance.h"

#include "engine/core/not_built.h"

bool CustomerAppearance::ShowExpression(CustomerExpression expression, bool forceUpdate) {
  NOT_BUILT();
  return {};
}

void CustomerAppearance::ShowBeforeAfter(bool isAfter) { NOT_BUILT(); }

void CustomerAppearance::ShowProps(bool show) { NOT_BUILT(); }

void CustomerAppearance::ShowFreezingEffect(bool show) { NOT_BUILT(); }

void CustomerAppearance::ShowCompletedParticles() { NOT_BUILT(); }

void CustomerAppearance::AddCustomerStatusParticle(Ref<ParticleSystem> particle) { NOT_BUILT(); }

void CustomerAppearance::RemoveCustomerStatusParticle(Ref<ParticleSystem> particle) { NOT_BUILT(); }

void CustomerAppearance::SpawnParticle(Ref<ParticleSystem> particle) { NOT_BUILT(); }

void CustomerAppearance::OnGamePaused(bool paused) { NOT_BUILT(); }

void CustomerAppearance::OnCreated() { NOT_BUILT(); }

void CustomerAppearance::OnStart() { NOT_BUILT(); }

void CustomerAppearance::OnUpdate() { NOT_BUILT(); }

void CustomerAppearance::ShowInitialLook() { NOT_BUILT(); }

bool CustomerAppearance::IsLowOnPatience() const {
  NOT_BUILT();
  return {};
}

void CustomerAppearance::SetShaderFlag(std::string_view name, bool on) { NOT_BUILT(); }
