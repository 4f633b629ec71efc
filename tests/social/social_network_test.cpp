// The social network as the game meets it: a login sheet to accept or cancel, a profile and picture taken over, and
// invites that come back as referrals when the invited friend logs in; and the invite milestones that they open.
#include <fstream>

#include "app/game_support.h"
#include "app/signals/f.h"
#include "commerce/currency/player_currency_service.h"
#include "data/db/db_service.h"
#include "data/save/user_data.h"
#include "framework/zoq.h"
#include "platform/platform.h"
#include "platform/sdk/social_network.h"
#include "server/server_util.h"
#include "social/facebook_manager.h"
#include "social/fb_handler.h"
#include "social/invite_friends_handler.h"
#include "social/social_handler.h"
#include "support/game_test.h"
#include "ui/alerts/alert_service.h"
#include "ui/alerts/alert_view.h"

namespace {

class SocialNetworkTest : public EngineTest {
 protected:
  // A game whose player is `user` on the network, with `friends`; the games of one test share the network.
  DrivenGame& BootAs(const std::string& user, const std::string& friends) {
    const auto settings = tempFolder / (user + ".json");
    std::ofstream(settings) << fmt::format(R"({{"socialNetwork": {{"user": "{}", "friends": "{}"}}}})", user, friends);
    game.reset();
    // The games take turns on one server and one network: the last one's databases go with the next.
    const std::filesystem::path folder = tempFolder / user;
    std::filesystem::create_directories(folder);
    if (!lastFolder.empty() && lastFolder != folder) {
      for (const char* file : {"server.sqlite", "server.sqlite-wal", "server.sqlite-shm", "social_network.db",
                               "social_network.db-wal", "social_network.db-shm"}) {
        if (std::filesystem::exists(lastFolder / file)) {
          std::filesystem::copy_file(lastFolder / file, folder / file,
                                     std::filesystem::copy_options::overwrite_existing);
        }
      }
    }
    lastFolder = folder;
    game.emplace(Game::Options{.dataFolder = folder, .settingsFile = settings});
    game->Boot();
    game->WaitUntilReady();
    StepSeconds(2);
    return *game;
  }
  static FBHandler& Network() { return *G::gameSupport->fbHandler; }
  static void LogIn(bool accept) {
    Network().Login();
    ASSERT_TRUE(StepUntil([] { return SocialNetworkSdk::IsSheetShowing(); }, 5));
    SocialNetworkSdk::AnswerSheet(accept);
    StepSeconds(3);
  }

  std::filesystem::path lastFolder;
  std::optional<DrivenGame> game;
};

TEST_F(SocialNetworkTest, ACancelledLoginChangesNothingAndAnAcceptedOneTakesTheProfileAndPicture) {
  BootAs("ada", "");
  LogIn(false);
  EXPECT_FALSE(Network().IsLoggedIn());
  EXPECT_EQ(Network().GetUserFullName(), " ");

  LogIn(true);
  ASSERT_TRUE(Network().IsLoggedIn());
  EXPECT_EQ(Network().GetUserFullName(), "Sam Rivers");
  const std::string id = Network().profile.userID;
  ASSERT_FALSE(id.empty());
  EXPECT_TRUE(std::ranges::all_of(id, [](char c) { return std::isdigit(c); }));
  EXPECT_TRUE(std::filesystem::exists(Platform::DataFolder() / (id + "_.jpg")));
  SocialHandler& social = *G::gameSupport->socialHandler;
  const auto picture = Await(social.DownloadProfilePic(social.GetNakamaId()));
  ASSERT_TRUE(picture.has_value());
  EXPECT_EQ(picture->at(0), 0xFF);  // A JPEG's first byte.
}

// An older game kept the network beside its data folder, which for a relative folder was wherever it was started from;
// the network now lives in the data folder, and a file left beside it is taken in with what it knew.
TEST_F(SocialNetworkTest, ANetworkKeptBesideTheDataFolderMovesIntoIt) {
  BootAs("ada", "");
  LogIn(true);
  const std::string id = Network().profile.userID;
  ASSERT_FALSE(id.empty());
  game.reset();
  const std::filesystem::path inside = tempFolder / "ada" / "social_network.db";
  const std::filesystem::path beside = tempFolder / "social_network.db";
  ASSERT_TRUE(std::filesystem::exists(inside));
  for (const std::string suffix : {"", "-wal", "-shm"}) {
    if (std::filesystem::exists(inside.string() + suffix))
      std::filesystem::rename(inside.string() + suffix, beside.string() + suffix);
  }

  BootAs("ada", "");
  LogIn(true);
  EXPECT_EQ(Network().profile.userID, id) << "the network still knows the player";
  EXPECT_TRUE(std::filesystem::exists(inside));
  EXPECT_FALSE(std::filesystem::exists(beside));
}

TEST_F(SocialNetworkTest, AnInviteComesBackAsAReferralWhenTheFriendLogsIn) {
  BootAs("ada", "bo");
  LogIn(true);
  const std::string ada = G::gameSupport->socialHandler->GetNakamaId();
  Network().InviteFriends();
  ASSERT_TRUE(StepUntil([] { return SocialNetworkSdk::IsSheetShowing(); }, 5));
  SocialNetworkSdk::AnswerSheet(true);
  StepSeconds(2);
  EXPECT_EQ(Zoq::Facebook()->invitedFriends.to.size(), 1u);
  EXPECT_EQ(Await(Util::ServerGetReferrals(ada)), 0);

  BootAs("bo", "ada");
  LogIn(true);
  EXPECT_TRUE(StepUntil([&] { return Await(Util::ServerGetReferrals(ada)) == 1; }, 10));
  // The request was cleared away, so a second login credits nobody again.
  const auto requests = Await(Zoq::Facebook()->API("/me/apprequests"));
  EXPECT_EQ(requests.rawResult, R"({"data":[]})");
}

// The Invite of the milestones asks a player who is not in the network to log in first, then goes on to the invite,
// and says when it went out.
TEST_F(SocialNetworkTest, AnInviteThatNeedsALoginGoesOnOnceThePlayerIsInAndSaysItWentOut) {
  BootAs("ada", "bo");
  const auto saysSent = [] {
    return std::ranges::any_of(Scene::FindAll<AlertView>(),
                               [](const auto& alert) { return alert->Title() == "Invitation sent!"; });
  };
  G::inviteFriendsHandler->OnFriendsEntryClicked(FriendEntryState::Current, 0);
  ASSERT_TRUE(StepUntil([] { return SocialNetworkSdk::IsSheetShowing(); }, 5));
  SocialNetworkSdk::AnswerSheet(true);
  ASSERT_TRUE(StepUntil([] { return SocialNetworkSdk::IsSheetShowing(); }, 10)) << "the invite follows the login";
  EXPECT_TRUE(Network().IsLoggedIn());
  EXPECT_FALSE(saysSent());
  SocialNetworkSdk::AnswerSheet(true);
  ASSERT_TRUE(StepUntil(saysSent, 5));
  EXPECT_EQ(Zoq::Facebook()->invitedFriends.to.size(), 1u);

  // A declined invite says nothing.
  StepSeconds(4);
  G::inviteFriendsHandler->OnFriendsEntryClicked(FriendEntryState::Current, 0);
  ASSERT_TRUE(StepUntil([] { return SocialNetworkSdk::IsSheetShowing(); }, 5));
  SocialNetworkSdk::AnswerSheet(false);
  StepSeconds(1);
  EXPECT_FALSE(saysSent());
}

TEST_F(SocialNetworkTest, FriendsWhoPlayAreListedAndAnInviteMergesEachIdOnce) {
  BootAs("bo", "ada");
  EXPECT_TRUE(Await(Network().GetFriends()).empty());
  LogIn(true);
  BootAs("ada", "bo");
  LogIn(true);
  EXPECT_EQ(Await(Network().GetFriends()).size(), 1u);

  FacebookManager& manager = *Zoq::Facebook();
  manager.invitedFriends.to = {"2"};
  EXPECT_EQ(manager.GetNewInvitedFriendsCount({{"1", "2", "1", ""}}), 1);
  EXPECT_EQ(manager.invitedFriends.to, (std::vector<std::string>{"2", "1"}));
}

class InviteMilestonesTest : public GameTest {
 protected:
  void SetUp() override {
    Boot();
    auto& rows = G::dbService->db->inviteFriendsDBs;
    rows.clear();
    for (int id = 0; id <= 5; ++id) {
      rows.push_back({.id = id, .rewards = {{.Items = {PlayerCurrency::Gems(10 * id)}}}});
    }
  }
  static std::vector<FriendEntryState> States(int& focus) {
    std::vector<InviteFriendsEntryData> entries;
    G::inviteFriendsHandler->FillInviteFriendsEntries(entries, focus);
    std::vector<FriendEntryState> states;
    for (const auto& entry : entries) states.push_back(entry.State);
    return states;
  }
};

TEST_F(InviteMilestonesTest, TheTrackRunsFromTheTopAndFocusesTheFirstThatMatters) {
  using enum FriendEntryState;
  FriendsCache& cache = G::userData->FriendsCache;
  int focus = 0;
  cache = {.ClaimedFriends = {1}, .MaxClaimableId = 3};
  EXPECT_EQ(States(focus), (std::vector{Inactive, Current, Claimable, Claimable, Claimed}));
  EXPECT_EQ(focus, 4);

  cache = {};
  EXPECT_EQ(States(focus), (std::vector{Inactive, Inactive, Inactive, Inactive, Current}));
  EXPECT_EQ(focus, 5);

  cache = {.ClaimedFriends = {1, 2, 3, 4, 5}, .MaxClaimableId = 5};
  EXPECT_EQ(States(focus), (std::vector{Claimed, Claimed, Claimed, Claimed, Claimed}));
  EXPECT_EQ(focus, 5);
}

TEST_F(InviteMilestonesTest, AClaimPaysItsRowOnceAndTheNextMilestoneOnlyInvites) {
  G::userData->FriendsCache = {.MaxClaimableId = 3};
  const int64_t gems = G::playerCurrencyService->GetCount(CurrencyType::Gems);
  G::inviteFriendsHandler->OnFriendsEntryClicked(FriendEntryState::Claimable, 2);
  EXPECT_EQ(G::userData->FriendsCache.ClaimedFriends, std::vector<int32_t>{3});
  EXPECT_EQ(G::playerCurrencyService->GetCount(CurrencyType::Gems), gems + 30);

  G::inviteFriendsHandler->OnFriendsEntryClicked(FriendEntryState::Current, 1);
  G::inviteFriendsHandler->OnFriendsEntryClicked(FriendEntryState::Claimable, 9);
  EXPECT_EQ(G::playerCurrencyService->GetCount(CurrencyType::Gems), gems + 30);
}

// The word that an invite went out once stood over the window's line of what the milestones give: the window leaves
// no room under it on a wide screen, but its list ends above the foot of the screen, where the word stands.
TEST_F(InviteMilestonesTest, TheWordOfAnInviteSentLeavesTheWindowReadable) {
  F::OpenInviteFriendsUI();
  Play("until InviteFriendsWindow\nwait 1");
  Detach(G::alertService->ShowGameAlert("Invitation sent!", AlertType::Normal));
  Play("wait 0.5");
  EXPECT_TRUE(SeesWhole("NormalAlert"));
  for (const char* part : {"InviteFriendsWindow/txtDesc", "InviteFriendsWindow/Header", "milestoneButton"})
    EXPECT_FALSE(Overlap("NormalAlert", part)) << part;
}

TEST_F(InviteMilestonesTest, TheWindowOpensFromTheFriendsButtonAndRedrawsAClaim) {
  G::userData->FriendsCache = {.MaxClaimableId = 1};
  F::OpenInviteFriendsUI();
  Play("until InviteFriendsWindow\nwait 1");
  EXPECT_TRUE(Sees("\"Claim\""));
}

}  // namespace
