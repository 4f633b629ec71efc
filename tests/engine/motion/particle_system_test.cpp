/*
 * Spawns particle systems from markup and steps frames to check the cap, retirement, and pausing
 * and stopping through a parent.
 */
#include "engine/motion/particle_system.h"

#include "support/engine_test.h"

namespace {

using ParticleSystemTest = EngineTest;

TEST_F(ParticleSystemTest, ABurstHonoursALateCapAndItsParticlesCanBeRetired) {
  const auto system = Spawn("<ParticleSystem burst='50' lifetime='9' position='3 4'/>")->GetComponent<ParticleSystem>();
  // Lowered after the spawn but before a frame runs, so the burst of 50 must still leave 5.
  system->maxParticles = 5;
  StepFrames(2);
  ASSERT_EQ(system->ParticleCount(), 5);
  EXPECT_EQ(system->Particles()[0].position, Vec3(3, 4, 0));
  for (Particle& particle : system->Particles()) particle.remainingLifetime = 0;
  StepFrames();
  EXPECT_FALSE(system->IsRunning());
}

TEST_F(ParticleSystemTest, PausingAndStoppingReachTheChildren) {
  const auto root =
      Spawn("<ParticleSystem destroyWhenDone='true'><ParticleSystem rate='10' loop='true'/></ParticleSystem>");
  const auto parent = root->GetComponent<ParticleSystem>(), child = root->Child(0)->GetComponent<ParticleSystem>();
  // At 10 a second, 0.55 s makes 5.5, so 5 whole particles, clear of a boundary.
  StepSeconds(0.55f);
  parent->Pause();
  StepSeconds(3);
  EXPECT_EQ(child->ParticleCount(), 5);
  parent->Play();
  parent->Stop();
  StepSeconds(0.2f);
  EXPECT_TRUE(root);
  StepSeconds(1);
  EXPECT_FALSE(root);
}

}  // namespace
