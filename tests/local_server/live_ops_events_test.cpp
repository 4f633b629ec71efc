// The live-ops service keeps the game's named events, each player's apart, and refuses a batch that no game sends.

#include "support/server_test.h"

namespace {

class LiveOpsEventsTest : public ServerTest {
 protected:
  ServerSessionPtr Identity(const std::string& id) {
    return Await(client->SignIn(api::AuthenticateIdentity{.id = id}));
  }
  std::vector<api::PublishedEvent> Stored(const ServerSessionPtr& session) {
    return Await(client->Send(session, api::ListPublishedEvents{})).events;
  }

  Ref<ServerClient> client = NewClient("live-ops key");
};

TEST_F(LiveOpsEventsTest, EventsAreKeptForTheirPlayerAndABadBatchIsRefusedWhole) {
  const auto ann = Identity("ann");
  const auto bob = Identity("bob");
  Await(client->Send(
      ann, api::PublishEvents{.events = {{"level_complete", 100, {{"level", "3"}}}, {"d1_retained", 101, {}}}}));
  const auto kept = Stored(ann);
  ASSERT_EQ(kept.size(), 2);
  EXPECT_EQ(kept[0].name, "level_complete");
  EXPECT_EQ(kept[0].timestampSec, 100);
  EXPECT_EQ(kept[0].metadata.at("level"), "3");
  EXPECT_TRUE(Stored(bob).empty());

  const api::PublishedEvent good{"fine", 1, {}};
  const std::vector<std::vector<api::PublishedEvent>> refused = {
      {good, {"", 1, {}}},
      {good, {std::string(200, 'x'), 1, {}}},
      {good, {"long_value", 1, {{"k", std::string(200, 'v')}}}},
      std::vector<api::PublishedEvent>(501, good),
  };
  for (const auto& batch : refused) {
    EXPECT_EQ(StatusOf([&] { Await(client->Send(ann, api::PublishEvents{.events = batch})); }),
              HttpStatus::kBadRequest);
  }
  EXPECT_EQ(Stored(ann).size(), 2);
}

}  // namespace
