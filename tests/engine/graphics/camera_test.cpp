/*
 * Checks that a camera's conversions between world, screen and ray agree with its matrices in both
 * projections, and which camera counts as the main one.
 */
#include "engine/graphics/camera.h"

#include "support/engine_test.h"

namespace {

using CameraTest = EngineTest;

TEST_F(CameraTest, PointsRaysAndTheProjectionAgree) {
  const auto camera = Spawn(R"(<Camera position="2 9 -9" rotation="45 10 0"/>)")->GetComponent<Camera>();
  const Vec3 point(5, 2, 1);
  for (const bool orthographic : {false, true}) {
    camera->orthographic = orthographic;
    const Vec3 screen = camera->WorldToScreenPoint(point);
    EXPECT_GT(screen.x, camera->PixelSize().x / 2);
    EXPECT_GT(screen.y, camera->PixelSize().y / 2);
    EXPECT_LT(glm::distance(camera->ScreenToWorldPoint(screen), point), 1e-3f);

    const Ray ray = camera->ScreenPointToRay(screen);
    EXPECT_LT(glm::distance(ray.At(glm::distance(ray.origin, point)), point), 1e-3f);

    // Dividing by w gives -1 to 1 across the screen, and adding 1 and halving gives 0 to 1, which
    // the pixel size scales to screen coordinates.
    const Vec4 clip = camera->Projection() * camera->View() * Vec4(point, 1);
    EXPECT_LT(glm::distance((Vec2(clip) / clip.w + 1.0f) * 0.5f * camera->PixelSize(), Vec2(screen)), 0.1f);
  }
}

TEST_F(CameraTest, TheMainCameraIsTheTaggedOneWhileItIsActive) {
  EXPECT_FALSE(Camera::Main());
  const auto plain = Spawn("<Camera/>");
  const auto tagged = Spawn(R"(<Camera tag="MainCamera" depth="5"/>)");
  EXPECT_EQ(Camera::Main()->Owner(), tagged);
  DestroyNow(tagged.Get());
  // With the tagged camera gone, the untagged one takes over at once, without a frame between.
  EXPECT_EQ(Camera::Main()->Owner(), plain);
}

}  // namespace
