/*
 * Puts a camera, a grid object and a growing object into a bare scene, lets frames run and checks
 * where each stands or how large it is.
 */
#include "presentation/scene/grid_object.h"
#include "support/engine_test.h"

namespace {

using SceneComponentsTest = EngineTest;

TEST_F(SceneComponentsTest, TheCameraStandsOneDiagonalFromTheRoomAndLooksAtIt) {
  const auto camera = Spawn(R"(<Node component="AutoCameraPlacer" AutoCameraPlacer.size="3 4 12"/>)");
  StepFrames();
  // The size's diagonal is the root of 9 + 16 + 144, which is 13, shared evenly by height and
  // depth: 13 / √2 = 9.19.
  EXPECT_LT(glm::distance(camera->Position(), Vec3(0, 9.19f, -9.19f)), 0.01f);
  EXPECT_LT(glm::length(camera->Position() + camera->Forward() * 13.0f), 0.01f);
}

TEST_F(SceneComponentsTest, AGridObjectSnapsWheneverItIsMoved) {
  const auto object = SceneObject::Create("Crate");
  object->AddComponent<GridObject>()->data = New<GridObjectData>();
  // Cells centre on halves, and 2.0, on a border, goes to the lower one.
  for (const auto [from, to] : {std::pair(2.3f, 2.5f), {2.0f, 1.5f}, {-0.9f, -0.5f}}) {
    object->SetPosition({from, 4, 0.4f});
    StepFrames();
    EXPECT_EQ(object->Position(), Vec3(to, 0, 0.5f)) << from;
  }
}

TEST_F(SceneComponentsTest, AGrowingObjectEndsAtItsOwnSize) {
  const auto object = Spawn(R"(<GrowOnStart duration="1" scale="2"/>)");
  StepSeconds(0.5f);
  // Half the duration gives about half of 2.
  EXPECT_NEAR(object->LocalScale().x, 1, 0.1f);
  StepSeconds(1);
  EXPECT_EQ(object->LocalScale(), Vec3(2));
}

}  // namespace
