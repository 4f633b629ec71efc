/*
 * Walks an agent over a floor with one obstacle, checking how far it strays from the straight line
 * and what stopping or disabling leaves of its path.
 */
#include "engine/navigation/nav_mesh_agent.h"
#include "support/engine_test.h"

namespace {

struct NavigationTest : EngineTest {
  // The greatest distance from the x axis on the way.
  float WalkTo(Vec3 target) {
    float widest = 0;
    agent->SetDestination(target);
    EXPECT_TRUE(StepUntil([&] {
      widest = std::max(widest, std::abs(walker->Position().z));
      return !agent->HasPath();
    }));
    EXPECT_EQ(walker->Position(), target * Vec3(1, 0, 1));
    return widest;
  }

  // Turned a quarter, the 4 by 1 obstacle spans z from -2 to 2 across the walker's line, so going
  // round strays 2 plus some clearance.
  Ref<SceneObject> room =
      Spawn("<NavMeshSurface extent='16 10'><NavMeshObstacle extent='4 1' rotation='0 90 0'/></NavMeshSurface>");
  Ref<SceneObject> walker = Spawn("<NavMeshAgent position='-4 0 0' speed='2'/>");
  Ref<NavMeshAgent> agent = walker->GetComponent<NavMeshAgent>();
};

TEST_F(NavigationTest, GoesAroundFurnitureOnlyWhileItIsThere) {
  EXPECT_NEAR(WalkTo({4, 1, 0}), 2.25f, 0.15f);
  room->Child(0)->SetActive(false);
  EXPECT_LT(WalkTo({-4, 0, 0}), 0.01f);
  EXPECT_NEAR(walker->Forward().x, -1, 0.01f);
}

TEST_F(NavigationTest, ReachesSpotsInsideFurnitureAndBeyondTheFloor) {
  // The spot is 0.2 from the far face at x = 0.5 but 0.8 from the near one, so the walker still
  // goes round.
  EXPECT_GT(WalkTo({0.3f, 0, 0}), 2);
  WalkTo({12, 0, 0});
}

TEST_F(NavigationTest, StoppingKeepsThePathAndDisablingDropsIt) {
  agent->SetDestination({4, 0, 0});
  StepSeconds(0.5f);
  EXPECT_NEAR(glm::length(agent->Velocity()), 2, 0.01f);
  agent->isStopped = true;
  const Vec3 held = walker->Position();
  StepSeconds(1);
  EXPECT_EQ(walker->Position(), held);
  EXPECT_TRUE(agent->HasPath());
  agent->SetEnabled(false);
  EXPECT_FALSE(agent->SetDestination(Vec3(0)));
  EXPECT_EQ(agent->Destination(), held);
}

}  // namespace
