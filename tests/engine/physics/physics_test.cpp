/*
 * Casts rays at boxes set along z, and moves a box through a trigger that records entries and
 * exits in order as characters.
 */
#include "engine/physics/physics.h"

#include "support/engine_test.h"

namespace {

using PhysicsTest = EngineTest;

struct Doorway : Component, ITriggerListener {
  void OnTriggerEnter(Ref<BoxCollider>) override { visits += '+'; }
  void OnTriggerExit(Ref<BoxCollider>) override { visits += '-'; }
  std::string visits;
};

TEST_F(PhysicsTest, RaysMeetPlacedBoxesOfTheirLayersNearestFirst) {
  Spawn("<BoxCollider layer='Floor' position='0 0 10'/>");
  const auto near = Spawn("<BoxCollider position='0 0 5' extent='2 1 1' rotation='0 90 0' scale='2'/>");
  const Ray ray{Vec3(0), kForward};
  const auto hits = Physics::RaycastAll(ray);
  ASSERT_EQ(hits.size(), 2u);
  // Extent 2, scaled by 2 and turned onto z, makes the box 4 deep: its face stands at 5 - 2 = 3.
  EXPECT_NEAR(hits[0].distance, 3, 1e-4f);
  EXPECT_EQ(Physics::Raycast(ray, MaskOf(Layer::Floor))->point.z, 9.5f);
  EXPECT_FALSE(Physics::Raycast({Vec3(0), -kForward}));
  near->GetComponent<BoxCollider>()->SetEnabled(false);
  // The floor's face, at 9.5, lies past the limit of 9.
  EXPECT_FALSE(Physics::Raycast(ray, kAllLayers, 9));
}

TEST_F(PhysicsTest, ATriggerHearsWalkersComeAndGoEvenByDestruction) {
  const auto doorway = Spawn("<BoxCollider isTrigger='true'/>")->AddComponent<Doorway>();
  Spawn("<BoxCollider name='Furniture'/>");
  const auto walker = Spawn("<BoxCollider component='NavMeshAgent'/>");
  // Enters at 0.5, stays at 0, leaves at -3, enters at 0, leaves when destroyed; the furniture,
  // there throughout, adds nothing.
  for (const float x : {3.0f, 0.5f, 0.0f, -3.0f, 0.0f}) {
    walker->SetPosition({x, 0, 0});
    StepFrames();
  }
  Destroy(walker);
  StepFrames(2);
  EXPECT_EQ(doorway->visits, "+-+-");
}

}  // namespace
