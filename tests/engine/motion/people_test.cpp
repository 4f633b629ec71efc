// The figures in content/people answer to the parameters that the level sets.
#include "engine/content/bundle.h"
#include "engine/motion/animator.h"
#include "support/engine_test.h"

namespace {

// Meet must come first in a test, since Set and Part reach through the person and animator it
// fills in.
struct PeopleTest : EngineTest {
  void Meet(const std::string& look) {
    person = Clone(Content::Find<SceneObject>("person_" + look));
    animator = person->GetComponent<Animator>();
  }
  void Set(const char* parameter, bool value) {
    animator->SetBool(parameter, value);
    // Each change plays for 0.3 s before the next, so a pose's flag and Receiving never switch in
    // the same frame.
    StepSeconds(0.3f);
  }
  Ref<SceneObject> Part(const char* name) const { return person->FindDescendant(name); }

  Ref<SceneObject> person;
  Ref<Animator> animator;
};

TEST_F(PeopleTest, ACustomerTakesEveryPoseAndLeavesItDressed) {
  Meet("customer_0");
  for (const char* pose : {"Dragged",          "Waiting",          "CustomerStatusAction",
                           "Facial",           "Massage",          "StoneMassage",
                           "LavaStoneMassage", "Haircut",          "WashDry",
                           "DeepCleansing",    "HeadMassage",      "ManiPedi",
                           "Eyebrows",         "ThermalTreatment", "HotTub",
                           "BodyScrub_L5",     "BodyScrub_L6",     "Bath",
                           "ColdShower",       "HotTowel",         "SupineUndressed"}) {
    // The flag and the state it leads to share one name, so the same string sets the first and
    // checks the second.
    Set(pose, true);
    Set("Receiving", true);
    EXPECT_EQ(animator->CurrentState().name, pose);
    Set(pose, false);
    Set("Receiving", false);
    EXPECT_TRUE(Part("Clothes")->ActiveSelf() && Part("Face_None")->ActiveInHierarchy()) << pose;
    // Between 1.23 and 1.29 high, 0.6 s after the pose's flag cleared and 0.3 s after Receiving
    // did.
    EXPECT_NEAR(Part("Skull")->Position().y, 1.26f, 0.03f) << pose;
  }
}

TEST_F(PeopleTest, TheHeroineCarriesUprightWhileWalkingAndKeepsCheering) {
  Meet("heroine");
  Set("Moving", true);
  Set("ItemLeftHand", true);
  // The hand's up axis may lean about 11 degrees at most, as the cosine of that is 0.98.
  EXPECT_GT((Part("HandLeft")->Rotation() * kUp).y, 0.98f);
  EXPECT_GT(Part("HandLeft")->Position().z, 0.25f);
  animator->SetTrigger("Win");
  // Moving and ItemLeftHand are still set here, and neither may end the cheer.
  StepSeconds(5);
  EXPECT_EQ(animator->CurrentState().name, "Win");
}

}  // namespace
