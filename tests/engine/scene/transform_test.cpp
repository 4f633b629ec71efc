// Where an object stands in the world, as its parents move it: what it keeps of that between changes.
#include "engine/scene/scene_object.h"
#include "support/engine_test.h"

namespace {

class TransformTest : public EngineTest {
 protected:
  static Quat Turn(float degrees, Vec3 axis) { return glm::angleAxis(glm::radians(degrees), axis); }

  const Ref<SceneObject> root = SceneObject::Create("root");
  const Ref<SceneObject> middle = SceneObject::Create("middle", root);
  const Ref<SceneObject> leaf = SceneObject::Create("leaf", middle);
};

// A world rotation read alone, with the matrix and size of every object still to be worked out, must still be read
// again once a parent turns, by the parent's turn or by the leaf's moving to another parent.
TEST_F(TransformTest, AWorldRotationReadAloneFollowsEachChangeAboveIt) {
  const Quat a = Turn(30, {0, 0, 1}), b = Turn(45, {1, 0, 0}), c = Turn(-20, {0, 1, 0});
  root->SetLocalRotation(a);
  middle->SetLocalRotation(b);
  leaf->SetLocalRotation(c);
  EXPECT_EQ(leaf->Rotation(), a * b * c);

  const Quat turned = Turn(75, {0, 1, 0});
  root->SetLocalRotation(turned);
  EXPECT_EQ(leaf->Rotation(), turned * b * c) << "the root's turn was not seen below it";
  EXPECT_EQ(middle->Rotation(), turned * b);

  const Ref<SceneObject> other = SceneObject::Create("other");
  const Quat d = Turn(10, {0, 0, 1});
  other->SetLocalRotation(d);
  leaf->SetParent(other, false);
  EXPECT_EQ(leaf->Rotation(), d * c) << "the leaf kept the rotation of the parent that it left";

  // Its matrix read after, with its rotation already known, turns its points as that rotation does.
  const Vec3 point{1, 2, 3};
  const Vec3 moved = leaf->TransformPoint(point) - leaf->Position();
  const Vec3 expected = d * c * point;
  for (int axis = 0; axis < 3; ++axis) EXPECT_NEAR(moved[axis], expected[axis], 1e-5f);
}

}  // namespace
