// The game's social handler against the embedded server: the pull at start, clubs and their chat with another player,
// notifications and scores that could not be posted.
#include "social/social_handler.h"

#include <gmock/gmock.h>

#include "app/game_support.h"
#include "app/parameter.h"
#include "data/save/user_data.h"
#include "engine/core/json.h"
#include "framework/zoq.h"
#include "local_server/embedded_server.h"
#include "platform/storage/key_value_store.h"
#include "platform/storage/preferences.h"
#include "server/protocol/message_json.h"
#include "server/social_manager.h"
#include "social/leaderboard_handler.h"
#include "support/game_test.h"
#include "support/other_players.h"

namespace {

using local_server::Fault;

// Boots a game for each test and lets its first social pull finish, so a test body starts with a
// signed-in player. Most calls on the handler end later, while the game steps: a test either
// awaits the task or steps until the handler's own fields show the result.
class SocialHandlerTest : public GameTest {
 protected:
  void SetUp() override {
    game.Boot();
    // Both flags matter: a game that is initialized may still be pulling social data, and a test
    // would then read half-filled fields. A failed ASSERT here also keeps the test body from
    // running.
    ASSERT_TRUE(StepUntil([] { return G::initialized && !Social().retrievingSocialData; }));
    StepSeconds(2);
  }

  // Dereferences without a check, so it may be called only once the game has booted.
  static SocialHandler& Social() { return *G::gameSupport->socialHandler; }
  static local_server::EmbeddedServer& Server() { return *local_server::EmbeddedServer::Running(); }

  // Another player on the same server, with a session of their own.
  SocialManager& SignIn(const std::string& login) { return *Await(others.SignIn(login)); }

  OtherPlayers others;
};

TEST_F(SocialHandlerTest, TheStartPullsTheAccountTheGlobalChatAndTheScores) {
  ASSERT_TRUE(Social().player.has_value());
  EXPECT_EQ(Social().player->nk.value().id, Social().GetNakamaId());
  EXPECT_FALSE(Social().globalChatId.empty());
  EXPECT_TRUE(Social().friends.has_value());
  // Either state is fine after a start: scores already synced, or a board that is still open to
  // join.
  EXPECT_EQ(Social().leaderboardHandler->leaderboardState == LeaderboardState::Synced ||
                Social().leaderboardHandler->openForJoining,
            true);
  // Only an explicit metadata pull fills the country.
  EXPECT_EQ(Social().userMetadata.ByteSizeLong(), 0u);

  // Copied before the second pull, which must come back to the same global chat instead of opening
  // another.
  const std::string chat = Social().globalChatId;
  Await(Social().PullSocialData());
  EXPECT_EQ(Social().globalChatId, chat);
}

TEST_F(SocialHandlerTest, AClubIsFoundJoinedChattedInAndLeftByAnotherPlayer) {
  // The call is not awaited. Its outcome shows in currentGuild and guildChatId, and both are
  // waited for, because the club's id and its chat room are needed below.
  Social().GuildCreate("Lotus Lovers", "We steam.", gameServer::Open, gameServer::ANY, 30, 0, 3);
  ASSERT_TRUE(StepUntil([] { return Social().currentGuild && !Social().guildChatId.empty(); }, 10));
  ASSERT_TRUE(Social().IsGuildAdmin());
  const std::string club = Social().currentGuild->nk->id;

  // Bo talks to the server through a bare SocialManager, with no handler between, so what the
  // handler shows later can only have come to it from the server.
  SocialManager& other = SignIn("the-login-of-bo");
  const auto handle = RequestHandle::New();
  // The percent signs stand for any text on either side, so "%Lotus%" finds "Lotus Lovers".
  const std::vector<GuildData> found = Await(other.GuildList(handle, "%Lotus%"));
  ASSERT_EQ(found.size(), 1u);
  // Doubled braces are fmt's way to write a plain one; the server gets {"userId": "...", "clubId":
  // "..."}.
  Await(other.GuildJoin(handle, fmt::format(R"({{"userId": "{}", "clubId": "{}"}})", other.GetNakamaId(), club)));
  // Bo joins the club first and its chat second; the message then goes to the channel id that
  // joining the chat gave.
  const std::string channel = Await(other.ChatJoinGuild(handle, club)).value().id;
  Await(other.ChatSend(handle, channel, "hello from Bo", gameServer::MESSAGE));
  ASSERT_TRUE(handle->Succeeded());

  EXPECT_TRUE(StepUntil(
      [&] {
        // Looked up with find, as the room may have no entry yet and operator[] would add an empty
        // one. The newest message is at the front.
        const auto held = Social().channelMessages.find(Social().guildChatId);
        return held != Social().channelMessages.end() && !held->second.messages.empty() &&
               held->second.messages.front().message == "hello from Bo";
      },
      10));

  EXPECT_TRUE(Await(Social().GuildGetJoinedMember(club)));
  // The founder and Bo.
  EXPECT_EQ(Social().guildMembers.size(), 2u);
  Await(other.GuildLeave(handle, club, gameServer::MEMBER));
  ASSERT_TRUE(handle->Succeeded());
  // The test asks for no new member list after the leave: the handler has to drop Bo by itself
  // while the game steps.
  EXPECT_TRUE(StepUntil([] { return Social().guildMembers.size() == 1; }, 10));
}

// Each of two players sees the other on the global board once both have posted.
TEST_F(SocialHandlerTest, TwoPlayersSeeEachOtherOnTheBoardAfterAPost) {
  // Ada's score goes through the handler under test, while Bo's is a request built by hand, so his
  // name and id must be filled in here.
  Await(Social().leaderboardHandler->LeaderboardPost(Parameter::GLOBAL_LEADERBOARD, 120, "Ada", false));
  SocialManager& other = SignIn("the-login-of-bo");
  const auto handle = RequestHandle::New();
  gameServer::RequestPostTournamentLeaderboard post;
  post.set_id(Parameter::GLOBAL_LEADERBOARD);
  post.set_score(80);
  post.set_username("Bo");
  post.set_userid(other.GetNakamaId());
  Await(other.LeaderboardPost(handle, MessageToJson(post)));
  ASSERT_TRUE(handle->Succeeded());

  // A missing page gives an empty list, so the expectations below fail with a message instead of
  // reading a page that is not there.
  const auto owners = [](const SocialManager::Page& page) {
    std::vector<std::string> ids;
    if (page) {
      for (const auto& record : page->records) ids.push_back(record.ownerId);
    }
    return ids;
  };
  const auto seenByBo = owners(Await(other.LeaderboardGet(handle, Parameter::GLOBAL_LEADERBOARD, 10, "")));
  const auto seenByAda =
      owners(Await(Zoq::Social()->LeaderboardGet(RequestHandle::New(), Parameter::GLOBAL_LEADERBOARD, 10, "")));
  // A superset, so the order of the records and further players on the board do not matter.
  EXPECT_THAT(seenByBo, testing::IsSupersetOf({Social().GetNakamaId(), other.GetNakamaId()}));
  EXPECT_THAT(seenByAda, testing::IsSupersetOf({Social().GetNakamaId(), other.GetNakamaId()}));
}

TEST_F(SocialHandlerTest, TheClubOfAnotherCannotBeChangedFromHere) {
  SocialManager& other = SignIn("the-login-of-bo");
  const auto handle = RequestHandle::New();
  // No description is sent, which is why an empty one is expected at the end.
  const std::string request = fmt::format(R"({{"userId": "{}", "name": "Cedar", "limit": 30}})", other.GetNakamaId());
  const std::string club = Await(other.GuildCreate(handle, request)).nk.value().id;

  // None of the three calls is awaited; the seconds stepped after them give the server time to
  // answer before Bo looks at his club.
  Social().GuildDisband(club);
  Social().GuildKickMembers(club, {other.GetNakamaId()});
  Social().GuildUpdate(club, "taken over", gameServer::Private, gameServer::ANY, 5, 0, 1);
  StepSeconds(3);
  // Finding the club at all shows that it was not disbanded. The empty description shows that the
  // update was turned away, and the one member that the kick was.
  const std::vector<GuildData> found = Await(other.GuildList(handle, "Cedar"));
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found.front().nk->description, "");
  EXPECT_EQ(Await(other.GuildGetJoinedMember(handle, club)).size(), 1u);
}

TEST_F(SocialHandlerTest, ANotificationIsDealtWithOnceAndTakenWhenSeenBefore) {
  // The data is itself JSON text; its username ends up in the message shown to the player.
  const NotificationData request{
      .id = "n1", .senderId = "someone", .data = R"({"username": "Bo"})", .code = NotificationCode::FriendRequest};
  ASSERT_TRUE(Social().OnNotificationReceived(request));
  EXPECT_EQ(Social().notifWrapper.notifications.back().messages, "User Bo want to be friend with you");
  // True means dealt with, not added: the repeated id is accepted again, yet the list stays at one
  // entry.
  EXPECT_TRUE(Social().OnNotificationReceived(request));
  EXPECT_EQ(Social().notifWrapper.notifications.size(), 1u);
  // The id is searched with its quotes, so that a longer one such as "n10" could not pass for it.
  EXPECT_NE(Preferences::GetString("nakamaNotifications").find("\"n1\""), std::string::npos);

  // Unreadable data does not hold a notification back. The name is just left empty, hence the two
  // spaces in the expected text.
  const NotificationData unreadable{.id = "n2", .data = "not json", .code = NotificationCode::FriendRequestAccepted};
  ASSERT_TRUE(Social().OnNotificationReceived(unreadable));
  EXPECT_EQ(Social().notifWrapper.notifications.back().messages, "User  accepted your friend request");
}

TEST_F(SocialHandlerTest, ANotificationWaitsForTheGameToBeReady) {
  G::gameReady = false;
  const NotificationData notice{.id = "n3", .code = NotificationCode::NewReferral};
  // False means not taken: nothing is held, so the same notification can be offered again and is
  // accepted once the game is ready.
  EXPECT_FALSE(Social().OnNotificationReceived(notice));
  EXPECT_TRUE(Social().notifWrapper.notifications.empty());
  G::gameReady = true;
  EXPECT_TRUE(Social().OnNotificationReceived(notice));
}

TEST_F(SocialHandlerTest, AnotherDeviceEndsThisOneOnceItsAlertIsAnswered) {
  ASSERT_TRUE(Social().OnNotificationReceived({.id = "taken-over", .code = NotificationCode::MultipleSessions}));
  // This kind is reported as dealt with but is not kept in the list, unlike the friend request of
  // the earlier test.
  EXPECT_FALSE(Social().notifWrapper.Contains("taken-over"));
  Play("until ForceQuitPopup");
  EXPECT_TRUE(Sees("ForceQuitPopup"));
}

// The device leaves the account that another device took over, and the account's save with it. At every write of the
// way, where a kill would stop it, a device whose login is no longer the account's holds a new player's save: the next
// start would otherwise carry the account's progress over to the new account that it signs in as.
TEST_F(SocialHandlerTest, ADeviceTakenOverKeepsNoSaveOfTheAccountOnceItsLoginIsGone) {
  Social().SavePlatformId("games-service-player");
  // Level 30 marks the account's progress. It has to be saved before the hook below is set,
  // because the hook reads the stored save and not G::userData.
  G::userData->Progress.MaxUnlockedLevel = 30;
  G::Save(false);
  const std::string login = Preferences::GetString("authId");
  ASSERT_FALSE(login.empty());
  // The first counter numbers the writes for the failure message. The second counts those at which
  // the save was really checked, so the test cannot pass without one check.
  int steps = 0, stepsOutOfTheAccount = 0;
  // Runs ahead of a write and so sees the storage just as a kill at that moment would leave it.
  KeyValueStore::beforeWrite = [&] {
    ++steps;
    // While both logins are in place the device still belongs to the account, and the account's
    // save may stay. Once either is changed or gone, the save is checked.
    if (Preferences::GetString("authId") == login && !Preferences::GetString(Parameter::PLATFORM_SERVICE_ID).empty())
      return;
    ++stepsOutOfTheAccount;
    const auto saved = FromJson<UserData>(Preferences::GetString(Parameter::USERDATA_KEY));
    // A save that is missing or cannot be read fails here too.
    EXPECT_TRUE(saved && saved->Progress.MaxUnlockedLevel < 30) << "a kill at step " << steps;
  };
  ASSERT_TRUE(Social().OnNotificationReceived({.id = "taken-over", .code = NotificationCode::MultipleSessions}));
  Play("until ForceQuitPopup");
  KeyValueStore::beforeWrite = nullptr;
  EXPECT_GT(stepsOutOfTheAccount, 0);
}

// With false a message goes in front, with true behind: "b", then "b a", then "c b a".
TEST_F(SocialHandlerTest, HistoryPagesGoBehindAndTheNewestInFront) {
  Social().AddNewMessageTo({{.message = "b"}}, "room", false);
  Social().AddNewMessageTo({{.message = "a"}}, "room", true);
  Social().AddNewMessageTo({{.message = "c"}}, "room", false);
  std::vector<std::string> texts;
  for (const ChatMessage& message : Social().channelMessages.at("room").messages) texts.push_back(message.message);
  EXPECT_EQ(texts, (std::vector<std::string>{"c", "b", "a"}));
}

TEST_F(SocialHandlerTest, ScoresThatCouldNotBePostedAddUpUntilOneIs) {
  LeaderboardHandler& boards = *Social().leaderboardHandler;
  // The two refusals are used up by the first two posts, so the third gets through.
  Server().faults.Add("post_leaderboard", Fault::Refuse, 2);
  Await(boards.LeaderboardPost(Parameter::GLOBAL_LEADERBOARD, 100, "Ada", false));
  Await(boards.LeaderboardPost(Parameter::GLOBAL_LEADERBOARD, 50, "Ada", false));
  // 100 and 50 are kept as one sum, which the accepted post of 5 then clears.
  EXPECT_EQ(G::userData->leaderboardData.pendingLeaderboardScore, 150);
  Await(boards.LeaderboardPost(Parameter::GLOBAL_LEADERBOARD, 5, "Ada", false));
  EXPECT_EQ(G::userData->leaderboardData.pendingLeaderboardScore, 0);

  // Asks the server itself, to see that the accepted post left one record under this player's
  // account.
  const auto page = Await(Zoq::Social()->LeaderboardGet(RequestHandle::New(), Parameter::GLOBAL_LEADERBOARD, 10, ""));
  ASSERT_TRUE(page.has_value());
  ASSERT_EQ(page->records.size(), 1u);
  EXPECT_EQ(page->records.front().ownerId, Social().GetNakamaId());
}

// Needs no game, as the lookup is static. The tier count doubles as the answer for a name that is
// not known, be it empty or "expert".
TEST(LeaderboardTiers, OnlyTheTwoLowestAreKnownByName) {
  EXPECT_EQ(LeaderboardHandler::GetTierFrom(""), gameServer::LEADERBOARD_TIER_COUNT);
  EXPECT_EQ(LeaderboardHandler::GetTierFrom("amateur"), gameServer::AMATEUR);
  EXPECT_EQ(LeaderboardHandler::GetTierFrom("veteran"), gameServer::VETERAN);
  EXPECT_EQ(LeaderboardHandler::GetTierFrom("expert"), gameServer::LEADERBOARD_TIER_COUNT);
}

}  // namespace
