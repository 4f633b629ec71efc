/*
 * Checks that a badge reached through its untyped interface gets data of its own type, or null, in
 * its typed SetUp, and that data of another type throws std::bad_cast.
 */
#include "ui/widgets/special_event_badge.h"

#include "support/engine_test.h"

namespace {

struct PassData : ISpecialEventBadgeData {};
struct RushData : ISpecialEventBadgeData {};

struct PassBadge : SpecialEventBadge<PassData> {
  Task<> SetUp(std::shared_ptr<PassData> data) override {
    received.push_back(data);
    return {};
  }
  std::vector<std::shared_ptr<PassData>> received;
};

using SpecialEventBadgeTest = EngineTest;

TEST_F(SpecialEventBadgeTest, OnlyItsOwnKindOfDataOrNoneReachesABadge) {
  const auto badge = SceneObject::Create("Badge")->AddComponent<PassBadge>();
  // Through the interface the RushData call compiles; PassBadge's own SetUp would refuse that
  // pointer.
  const Ref<ISpecialEventBadge> anyBadge = badge;
  const auto data = std::make_shared<PassData>();
  Await(anyBadge->SetUp(data));
  Await(anyBadge->SetUp(nullptr));
  EXPECT_THROW(Await(anyBadge->SetUp(std::make_shared<RushData>())), std::bad_cast);
  EXPECT_THAT(badge->received, testing::ElementsAre(data, nullptr));
}

}  // namespace
