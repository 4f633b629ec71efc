// What players do with each other: clubs, chat, friends and tournaments.
#include "local_server/club_bingo.h"
#include "server/protocol/enums.pb.h"
#include "support/server_test.h"

namespace {

using namespace HttpStatus;
using namespace gameServer;
using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;
using testing::IsEmpty;

// Each test starts with three signed-in players and drives the server through their own sessions.
// The helpers turn an answer into a plain status, role or id, so that a refusal is compared like
// any other value instead of ending the test.
class ServerSocial : public ServerTest {
 protected:
  // Serves the procedures that name one member and those that name several.
  static int ActOn(const Player& actor, const char* procedure, const std::string& clubId, const Player& member) {
    // Doubled braces are fmt's way to write one brace, and {1} puts the same id in both fields.
    // For club "c" and member "b" the body reads {"clubId": "c", "userId": "b", "userIds": ["b"]}.
    return RpcStatus(actor, procedure,
                     fmt::format(R"({{"clubId": "{0}", "userId": "{1}", "userIds": ["{1}"]}})", clubId, member.id));
  }

  // Reads the state of the first club listed for the player, asked through the player's own
  // session; -1 stands for no club at all, as after the club is deleted.
  static int RoleOf(const Player& player) {
    const auto clubs = player.Send(api::ListUserGroups{player.id, 1}).userGroups;
    return clubs.empty() ? -1 : clubs[0].state;
  }

  // Looks at the first entry alone, so the answer means something only while the player has no
  // more than one friend or block.
  static int FriendState(const Player& player) {
    const auto friends = player.Send(api::ListFriends{}).friends;
    return friends.empty() ? NONE : friends[0].state;
  }

  static int Leave(const Player& player, const std::string& clubId) {
    return StatusOf([&] { player.Send(api::LeaveGroup{clubId}); });
  }

  // Returns the id of the tournament that the player lands in, so that comparing two ids tells
  // whether two players share one.
  static std::string JoinTournament(const Player& player) {
    return wire::Parse<api::Tournament>(player.Rpc("join_tournament")).id;
  }

  // The score is sent as a bare JSON number and the board as a string. The procedure decides
  // whether that id names a leaderboard or a tournament.
  static int PostScore(const Player& player, const char* procedure, const std::string& board, int score) {
    return RpcStatus(player, procedure, fmt::format(R"({{"id": "{}", "score": {}}})", board, score));
  }

  // Signed in anew for each test, in this order, once the base fixture has been constructed.
  Player& ann = SignIn("ann");
  Player& bob = SignIn("bob");
  Player& cat = SignIn("cat");
};

TEST_F(ServerSocial, NobodyActsAboveTheirRole) {
  const std::string club = CreateClub(ann);
  JoinClub(bob, club);
  // Cat has not joined yet, so this is the refusal of an outsider; bob's below are those of a
  // plain member.
  EXPECT_EQ(ActOn(cat, "kick_club", club, bob), kForbidden);
  JoinClub(cat, club);
  for (const char* procedure :
       {"kick_club", "accept_club", "promote_club", "demote_club", "update_club", "delete_club"}) {
    // Bob names himself, so not even stepping down or removing himself gets past the check of his
    // role.
    EXPECT_EQ(ActOn(bob, procedure, club, bob), kForbidden) << procedure;
  }

  // One promotion lets bob edit the club and raise cat to his own rank, but no more: the loop
  // below has him try the leader, himself and his equal in turn, and each is refused.
  EXPECT_EQ(ActOn(ann, "promote_club", club, bob), kOk);
  EXPECT_EQ(ActOn(bob, "update_club", club, bob), kOk);
  EXPECT_EQ(ActOn(bob, "promote_club", club, cat), kOk);
  for (const char* procedure : {"kick_club", "promote_club", "demote_club", "delete_club"}) {
    for (const Player* target : {&ann, &bob, &cat})
      EXPECT_EQ(ActOn(bob, procedure, club, *target), kForbidden) << procedure;
  }

  EXPECT_EQ(ActOn(ann, "demote_club", club, cat), kOk);
  // A single demotion undoes bob's single promotion of cat.
  EXPECT_EQ(RoleOf(cat), MEMBER);
  EXPECT_EQ(ActOn(ann, "delete_club", club, ann), kOk);
  EXPECT_EQ(RoleOf(bob), -1);
  // A player in a club cannot found another, so this also shows that the deletion released bob.
  EXPECT_NO_THROW(CreateClub(bob));
}

// A made-up token, or one a character off a player's own, acts as nobody: its club and its write are refused and
// leave nothing behind.
TEST_F(ServerSocial, AForgedSessionIsRefusedAndLeavesNothingBehind) {
  // The stored value is itself JSON, a quoted string within a string, hence the escaped quotes.
  // The body names ann as the owner, so a write that got through would show up among her own
  // objects.
  const std::string write = fmt::format(
      R"({{"data": {{"collection": "notes", "key": "k", "value": "\"taken\""}}, "permissionRead": 2, "userId": "{}"}})",
      ann.id);
  for (const std::string& token : {ann.session->AuthToken() + "0", std::string("made-up")}) {
    // Builds the request by hand with the given token, since a signed-in player would send a
    // genuine one.
    const auto send = [&](const char* target, const std::string& body) {
      return Await(server->Send("", {"POST", target, wire::Bearer(token), body}, 15)).status;
    };
    EXPECT_EQ(send("/v2/rpc/create_club", R"({"name": "Forged"})"), kUnauthorized) << token;
    EXPECT_EQ(send("/v2/rpc/write_storage", write), kUnauthorized) << token;
  }
  // The status alone would not show a write made before the refusal, so genuine sessions look for
  // the club and the note.
  EXPECT_THAT(bob.Send(api::ListGroups{"Forged"}).groups, IsEmpty());
  EXPECT_THAT(ann.Send(api::ReadStorageObject{"notes", "k", ann.id}).objects, IsEmpty());
}

// The limit of 2 counts ann herself, so there is one free seat for two requests. Accepting both at
// once would make 3 and is refused whole; accepting bob alone fills the club.
TEST_F(ServerSocial, APrivateClubTakesRequestsWhileItHasRoom) {
  const std::string club = CreateClub(ann, R"("name": "Lotus", "clubType": "Private", "limit": 2)");
  // Names are compared without regard to case, so "LOTUS" is taken by "Lotus". The next refusal
  // has another cause: ann already has a club.
  EXPECT_EQ(RpcStatus(bob, "create_club", R"({"name": "LOTUS"})"), kConflict);
  EXPECT_EQ(RpcStatus(ann, "create_club", R"({"name": "Second"})"), kConflict);
  // Bob has not asked to join yet, and accepting works only on a request.
  EXPECT_EQ(ActOn(ann, "accept_club", club, bob), kConflict) << "nobody is drafted";

  JoinClub(bob, club);
  JoinClub(cat, club);
  // Joining a private club leaves only a request: both players are listed as such, ann is notified
  // of bob's first, and the club's chat stays closed to him.
  EXPECT_EQ(ann.Send(api::ListGroupUsers{club, JOIN_REQUEST}).groupUsers.size(), 2);
  EXPECT_EQ(ann.notifications.at(0).senderId, bob.id);
  EXPECT_EQ(StatusOf([&] { bob.SendOnSocket(api::JoinChat{club, api::ChannelType::Group}); }), kForbidden);

  EXPECT_EQ(RpcStatus(ann, "accept_club",
                      fmt::format(R"({{"clubId": "{}", "userIds": ["{}", "{}"]}})", club, bob.id, cat.id)),
            kConflict);
  // Still 1, ann alone: the failed call did not let in the first of the two either. The search
  // finds "Lotus" by "lot", whatever the case.
  EXPECT_EQ(cat.Send(api::ListGroups{"lot"}).groups.at(0).memberCount, 1);
  EXPECT_EQ(bob.notifications.size() + cat.notifications.size(), 0) << "a call that fails is not heard of";

  EXPECT_EQ(ActOn(ann, "accept_club", club, bob), kOk);
  // Cat was never a member, so kicking here turns down her request. Her next attempt meets a club
  // with 2 of 2 seats taken.
  EXPECT_EQ(ActOn(ann, "kick_club", club, cat), kOk);
  EXPECT_EQ(JoinClub(cat, club), kConflict);
  // ElementsAre also fixes the count: bob and cat have each received exactly one notification, and
  // none from the call that failed.
  EXPECT_THAT(bob.notifications, ElementsAre(Field(&api::Notification::content, R"({"name":"Lotus"})")));
  EXPECT_THAT(cat.notifications, ElementsAre(Field(&api::Notification::code, 3)));
}

TEST_F(ServerSocial, AClubAlwaysHasALeader) {
  const std::string club = CreateClub(ann);
  JoinClub(bob, club);
  JoinClub(cat, club);
  // One promotion does not yet make cat a leader, so ann, still the only one, cannot leave. The
  // second does, and then she can.
  ActOn(ann, "promote_club", club, cat);
  EXPECT_EQ(Leave(ann, club), kConflict);
  ActOn(ann, "promote_club", club, cat);
  EXPECT_EQ(Leave(ann, club), kOk);
  // Once ann has left, the club's metadata carries cat's id.
  EXPECT_THAT(ann.Send(api::ListGroups{}).groups.at(0).metadata, HasSubstr(cat.id));

  // Deleting the account takes the only leader away without a call to leave. Bob, a plain member
  // until now, takes over.
  cat.Rpc("delete_account");
  EXPECT_EQ(RoleOf(bob), SUPERADMIN);
  // The last member may go although he leads, and the club goes with him rather than standing
  // empty.
  EXPECT_EQ(Leave(bob, club), kOk);
  EXPECT_THAT(ann.Send(api::ListGroups{}).groups, IsEmpty());
}

TEST_F(ServerSocial, AKickedMemberHearsOfItAndNothingAfter) {
  const std::string club = CreateClub(ann);
  JoinClub(bob, club);
  const std::string channel = ann.SendOnSocket(api::JoinChat{club, api::ChannelType::Group}).id;
  // Bob is in the channel before he is kicked; otherwise his missing ann's later message would
  // prove nothing.
  bob.SendOnSocket(api::JoinChat{club, api::ChannelType::Group});
  ActOn(ann, "kick_club", club, bob);
  ann.SendOnSocket(api::WriteChatMessage{channel, "{}"});

  // Both ways in are closed, writing over the socket and reading the history by request, even
  // though he still knows the channel's id.
  EXPECT_EQ(StatusOf([&] { bob.SendOnSocket(api::WriteChatMessage{channel, "{}"}); }), kForbidden);
  EXPECT_EQ(StatusOf([&] { bob.Send(api::ListChannelMessages{channel}); }), kForbidden);
  // The one message is the notice of the kick; ann's later one would make two. The assertion stops
  // the test before an empty list is indexed.
  ASSERT_EQ(bob.messages.size(), 1);
  // The notice carries the kicked member as its sender, not ann, who kicked him. The enumerator is
  // made an int so that the tuples compare like with like.
  EXPECT_EQ(std::tie(bob.messages[0].code, bob.messages[0].senderId, bob.messages[0].groupId),
            std::tuple(int{GUILD_KICKED}, bob.id, club));
}

// Five messages in pages of two, newest first, read as "54", "32" and "1". An empty cursor marks
// the end in either direction.
TEST_F(ServerSocial, HistoryPagesBothWays) {
  const std::string channel = ann.SendOnSocket(api::JoinChat{"Global"}).id;
  for (const char* text : {"1", "2", "3", "4", "5"}) ann.SendOnSocket(api::WriteChatMessage{channel, text});

  api::ChannelMessageList page;
  // The page is kept outside the lambda, so the cursors of one call are at hand for the next.
  const auto turnTo = [&](std::string cursor) {
    page = bob.Send(api::ListChannelMessages{.channelId = channel, .limit = 2, .cursor = cursor});
    std::string texts;
    for (const auto& message : page.messages) texts += message.content;
    return texts;
  };
  EXPECT_EQ(turnTo(""), "54");
  EXPECT_EQ(page.prevCursor, "");
  EXPECT_EQ(turnTo(page.nextCursor), "32");
  EXPECT_EQ(turnTo(page.nextCursor), "1");
  EXPECT_EQ(page.nextCursor, "");
  // Turning back from the last page gives "32" and not "23": going backwards changes which page is
  // read, not the order within it.
  EXPECT_EQ(turnTo(page.prevCursor), "32");
}

TEST_F(ServerSocial, ADirectChatIsBetweenTwo) {
  const std::string channel = ann.SendOnSocket(api::JoinChat{bob.id, api::ChannelType::DirectMessage}).id;
  // The channel is the same whichever of the two opens it.
  EXPECT_EQ(bob.SendOnSocket(api::JoinChat{ann.id, api::ChannelType::DirectMessage}).id, channel);
  EXPECT_EQ(StatusOf([&] { cat.Send(api::ListChannelMessages{channel}); }), kForbidden);
  // Only the one who is written to first hears of the chat: bob is notified as ann opens it, and
  // ann is not as he joins in turn.
  EXPECT_THAT(bob.notifications, ElementsAre(Field(&api::Notification::code, -1)));
  EXPECT_THAT(ann.notifications, IsEmpty());

  const std::string id = bob.notifications.at(0).id;
  // Cat names bob's notification by its real id, and the call passes without removing it; only the
  // owner's own call does.
  cat.Send(api::DeleteNotifications{{id}});
  EXPECT_EQ(bob.Send(api::ListNotifications{}).notifications.size(), 1);
  bob.Send(api::DeleteNotifications{{id}});
  EXPECT_THAT(bob.Send(api::ListNotifications{}).notifications, IsEmpty());

  bob.Send(api::BlockFriends{{ann.id}});
  // The block also shuts a channel that was open before it.
  EXPECT_EQ(StatusOf([&] { ann.SendOnSocket(api::WriteChatMessage{channel, "{}"}); }), kForbidden);
}

TEST_F(ServerSocial, FriendshipTakesBothAndABlockOnlyOne) {
  // Ann adds bob by username and bob answers by id, so both ways of naming a player are covered.
  ann.Send(api::AddFriends{.usernames = {bob.Send(api::GetAccount{}).user.username}});
  // The unary plus turns each enumerator into an int, the type that FriendState returns, so that
  // the pairs compare.
  EXPECT_EQ(std::pair(FriendState(ann), FriendState(bob)), std::pair(+INVITE_SENT, +INVITE_RECEIVED));
  bob.Send(api::AddFriends{{ann.id}});
  EXPECT_EQ(std::pair(FriendState(ann), FriendState(bob)), std::pair(+FRIEND, +FRIEND));
  EXPECT_EQ(ann.notifications.at(0).code, -3);

  bob.Send(api::BlockFriends{{ann.id}});
  // Ann's deletion clears her own side only. Bob's block stands, so her new request is refused and
  // the two sides end as NONE and BLOCKED.
  ann.Send(api::DeleteFriends{{bob.id}});
  EXPECT_EQ(StatusOf([&] { ann.Send(api::AddFriends{{bob.id}}); }), kForbidden);
  EXPECT_EQ(std::pair(FriendState(ann), FriendState(bob)), std::pair(+NONE, +BLOCKED));
}

TEST_F(ServerSocial, FollowersSeeAPlayerComeAndGo) {
  std::vector<api::StatusPresenceEvent> seen;
  ann.socket->events.statusPresence = [&](const auto& event) { seen.push_back(event); };
  ann.SendOnSocket(api::FollowUsers{{bob.id}});
  bob.SendOnSocket(api::UpdateStatus{"Log in"});
  // Ann does not follow cat, so this status must not reach her: a third event would fail the count
  // below.
  cat.SendOnSocket(api::UpdateStatus{"Log in"});
  bob.socket->Close();
  // Lets the events arrive before they are counted: one for bob's status, one for his closed
  // socket.
  StepFrames(2);
  ASSERT_EQ(seen.size(), 2);
  EXPECT_EQ(seen[0].joins.at(0).status, "Log in");
  EXPECT_EQ(seen[1].leaves.at(0).userId, bob.id);
}

TEST_F(ServerSocial, ScoresAddUpAndPage) {
  const std::string board = "global_leaderboard";
  // Ann posts twice, and her scores add up to 5 + 5 = 10, ahead of bob's 8 and cat's 1.
  for (const auto& [player, score] : {std::pair{&ann, 5}, {&bob, 8}, {&cat, 1}, {&ann, 5}})
    PostScore(*player, "post_leaderboard", board, score);
  EXPECT_EQ(PostScore(ann, "post_leaderboard", "other", 1), kNotFound);
  // The refused 99 must not count either: below, cat still stands third with 1.
  EXPECT_EQ(RpcStatus(cat, "post_leaderboard", R"({"id": "global_leaderboard", "score": 99, "forceError": true})"),
            kBadRequest);

  const auto scoreIs = [](const char* score) { return Field(&api::LeaderboardRecord::score, score); };
  // The limit of 2 leaves cat off the page, but as a named owner she comes back beside it with her
  // rank in the whole board. The cursor then leads to her record.
  const auto top = ann.Send(api::ListRecords{.boardId = board, .ownerIds = {cat.id}, .limit = 2});
  EXPECT_THAT(top.records, ElementsAre(scoreIs("10"), scoreIs("8")));
  EXPECT_EQ(top.ownerRecords.at(0).rank, "3");
  EXPECT_THAT(ann.Send(api::ListRecords{.boardId = board, .cursor = top.nextCursor}).records,
              ElementsAre(scoreIs("1")));
  // Cat is last, so the window of two is filled from above her, with bob's record.
  EXPECT_THAT(ann.Send(api::ListRecordsAroundOwner{board, cat.id, 2}).records, ElementsAre(scoreIs("8"), scoreIs("1")));
}

TEST_F(ServerSocial, TournamentsFillUpEndAndPromote) {
  // A tournament here seats two. Ann joining again gets the same one back without using up the
  // second seat, bob takes that seat, and cat is sent to a new one.
  const std::string first = JoinTournament(ann);
  EXPECT_EQ(JoinTournament(ann), first);
  EXPECT_EQ(JoinTournament(bob), first);
  EXPECT_NE(JoinTournament(cat), first);
  // Cat plays in another tournament, so knowing this one's id does not let her post to it.
  EXPECT_EQ(PostScore(cat, "post_tournament", first, 9), kForbidden);
  EXPECT_EQ(PostScore(bob, "post_tournament", first, 9), kOk);
  // One per page, newest first: cat's tournament, then the first one, then an empty cursor, so the
  // repeated joins opened no extra ones.
  const auto newest = ann.Send(api::ListTournaments{.categoryEnd = 7, .limit = 1});
  const auto older = ann.Send(api::ListTournaments{.categoryEnd = 7, .limit = 1, .cursor = newest.cursor});
  EXPECT_EQ(older.tournaments.at(0).id, first);
  EXPECT_EQ(older.cursor, "");

  WallClock::Skip(TimeSpan::FromDays(7));
  // After seven days the first tournament has ended, and even a player who was in it can no longer
  // post.
  EXPECT_EQ(PostScore(ann, "post_tournament", first, 99), kConflict);
  EXPECT_THAT(JoinTournament(ann), HasSubstr("amateur"));
  JoinTournament(bob);
  // Bob scored 9 where ann posted nothing that counted, so he has moved up while she joins an
  // amateur tournament again.
  EXPECT_THAT(ann.Rpc("get_player_profile", fmt::format(R"({{"userId": "{}"}})", bob.id)),
              HasSubstr(R"("tournamentTier":"veteran")"));
}

// A club's bingo counts each member's chips and full sets; only its members see or add to them, and a week later the
// next one starts, with the next of the game's sets and every count at 0.
TEST_F(ServerSocial, AClubsBingoCountsItsMembersChipsAndSetsForAWeek) {
  using local_server::CallBingoAnswer;
  using local_server::GetBingoAnswer;
  const auto call = [](int64_t bingoId, int64_t chips, int64_t sets = 0) {
    return fmt::format(R"({{"BingoId": {}, "ChipDelta": {}, "SetsCompleted": {}}})", bingoId, chips, sets);
  };
  const std::string club = CreateClub(ann);
  JoinClub(bob, club);
  const auto first = wire::Parse<GetBingoAnswer>(ann.Rpc("get_bingo")).BingoInfo;
  EXPECT_GT(first.Id, 0);
  EXPECT_GT(first.ValidUntil, WallClock::Now().UnixSeconds());
  EXPECT_EQ(first.Collection, "spa") << "the first of the game's sets";
  // The rows are read by index from here on: ann, who founded the club, is 0 and bob is 1.
  ASSERT_EQ(first.Members.size(), 2);
  EXPECT_EQ(first.Members[0].PlayerId, ann.id);
  EXPECT_EQ(first.Members[1].PlayerId, bob.id);

  ann.Rpc("call_bingo", call(first.Id, 10));
  const auto bobs = wire::Parse<CallBingoAnswer>(bob.Rpc("call_bingo", call(first.Id, 6)));
  EXPECT_EQ(bobs.TeamChips, 10) << "the caller's own chips are left out";
  EXPECT_EQ(bobs.BingoInfo.Members[0].ChipsCalled, 10);
  EXPECT_EQ(bobs.BingoInfo.Members[1].ChipsCalled, 6);
  // A report of an ended bingo counts for nothing and names the running one.
  const auto stale = wire::Parse<CallBingoAnswer>(ann.Rpc("call_bingo", call(first.Id + 99, 5, 4)));
  // The report named another bingo's id, so neither its 5 chips nor its 4 sets reach ann's row.
  EXPECT_EQ(stale.BingoInfo.Id, first.Id);
  EXPECT_EQ(stale.BingoInfo.Members[0].ChipsCalled, 10);
  EXPECT_EQ(stale.BingoInfo.Members[0].SetsCompleted, 0);
  // A set claimed between calls comes with no chips; each report tells all the player's sets, not the new ones.
  ann.Rpc("call_bingo", call(first.Id, 0, 1));
  // A report of nothing is accepted and changes nothing, which makes it a way to read the rows.
  const auto withSets = wire::Parse<CallBingoAnswer>(bob.Rpc("call_bingo", call(first.Id, 0, 0)));
  EXPECT_EQ(withSets.BingoInfo.Members[0].SetsCompleted, 1);
  EXPECT_EQ(withSets.BingoInfo.Members[0].ChipsCalled, 10);
  EXPECT_EQ(withSets.BingoInfo.Members[1].ChipsCalled, 6);
  ann.Rpc("call_bingo", call(first.Id, 0, 1));
  // Ann has now told of one set twice. Her row stays at 1, since the number told is her total and
  // is not added up.
  EXPECT_EQ(wire::Parse<GetBingoAnswer>(bob.Rpc("get_bingo")).BingoInfo.Members[0].SetsCompleted, 1);

  for (const int64_t chips : {int64_t{-3}, local_server::ClubBingo::kMostChipsInADay + 1}) {
    EXPECT_EQ(RpcStatus(ann, "call_bingo", call(first.Id, chips)), kBadRequest) << chips;
  }
  // Only whole JSON numbers are taken: a fraction, a null, a number in quotes and even 1.0 are
  // refused.
  for (const std::string& report : {fmt::format(R"({{"BingoId": {}, "ChipDelta": 1.5}})", first.Id),
                                    fmt::format(R"({{"BingoId": {}, "ChipDelta": null}})", first.Id),
                                    fmt::format(R"({{"BingoId": {}, "ChipDelta": "3"}})", first.Id),
                                    fmt::format(R"({{"BingoId": {}, "ChipDelta": 3, "SetsCompleted": 1.0}})", first.Id),
                                    fmt::format(R"({{"BingoId": "{}", "ChipDelta": 3}})", first.Id)}) {
    EXPECT_EQ(RpcStatus(ann, "call_bingo", report), kBadRequest) << report;
  }
  // A member's sets count only as far as their chips could have made them, one a card and one over, and the chips of
  // a report that tells of more, past a bingo's most or below none, count all the same, since the game tells all its
  // sets again with every batch: ann's 10 chips and the 3 of each report make no card. Bob, on his own device, reads
  // ann's row.
  const auto annsRow = [&] { return wire::Parse<GetBingoAnswer>(bob.Rpc("get_bingo")).BingoInfo.Members[0]; };
  const int64_t most = local_server::ClubBingo::kMostSetsInABingo;
  // Ann starts at 10 chips and each row adds 3, giving 13, 16 and so on up to 28. Her sets stay at
  // 1, the one allowed without a card, until the -1 brings them to 0.
  const struct {
    int64_t setsTold, chipsAfter, setsStanding;
  } tooMany[] = {{2, 13, 1}, {most, 16, 1}, {most + 1, 19, 1}, {5000, 22, 1}, {int64_t{1} << 40, 25, 1}, {-1, 28, 0}};
  for (const auto& [setsTold, chipsAfter, setsStanding] : tooMany) {
    EXPECT_EQ(RpcStatus(ann, "call_bingo", call(first.Id, 3, setsTold)), kOk) << setsTold;
    EXPECT_EQ(annsRow().ChipsCalled, chipsAfter) << setsTold;
    EXPECT_EQ(annsRow().SetsCompleted, setsStanding) << setsTold;
  }
  const int64_t aCard = local_server::ClubBingo::kLeastChipsOfACard;
  // With one card's chips added there is room for one set a card and one over, so of the 3 told 2
  // stand.
  EXPECT_EQ(RpcStatus(ann, "call_bingo", call(first.Id, aCard, 3)), kOk);
  EXPECT_EQ(annsRow().ChipsCalled, 28 + aCard);
  EXPECT_EQ(annsRow().SetsCompleted, 2) << "a card's chips make room for a set";
  EXPECT_EQ(wire::Parse<CallBingoAnswer>(bob.Rpc("call_bingo", call(first.Id, 0))).TeamChips, 28 + aCard);
  // Outsiders, and a player who has only asked to join, neither see nor add.
  EXPECT_EQ(RpcStatus(cat, "get_bingo", "{}"), kForbidden);
  EXPECT_EQ(RpcStatus(cat, "call_bingo", call(first.Id, 5, 3)), kForbidden);
  const std::string closed = CreateClub(cat, R"("name": "Cedar", "clubType": "Private")");
  Player& dan = SignIn("dan");
  JoinClub(dan, closed);
  // Dan's request to cat's private club is still open, so he is a member nowhere.
  EXPECT_EQ(RpcStatus(dan, "call_bingo", call(first.Id, 5)), kForbidden);
  const auto after = wire::Parse<GetBingoAnswer>(bob.Rpc("get_bingo")).BingoInfo;
  // Ann's 28 and a card's chips, and bob's 6: nothing of what cat and dan sent was added.
  EXPECT_EQ(after.Members[0].ChipsCalled + after.Members[1].ChipsCalled, 28 + 6 + aCard);
  EXPECT_EQ(after.Members[0].SetsCompleted + after.Members[1].SetsCompleted, 2);

  WallClock::Skip(TimeSpan::FromDays(local_server::ClubBingo::kBingoDays));
  const auto next = wire::Parse<GetBingoAnswer>(bob.Rpc("get_bingo")).BingoInfo;
  EXPECT_NE(next.Id, first.Id);
  EXPECT_EQ(next.Members[0].ChipsCalled + next.Members[1].ChipsCalled, 0);
  EXPECT_EQ(next.Members[0].SetsCompleted, 0);
  EXPECT_EQ(next.Collection, "forest") << "the sets take turns";
  EXPECT_NE(wire::Parse<GetBingoAnswer>(cat.Rpc("get_bingo")).BingoInfo.Id, next.Id) << "each club has its own";
}

// However a member splits them into reports, they add no more chips in a day than a day of calls makes: the report
// that would go past it is refused whole, their teammates go on, and the next day counts afresh.
TEST_F(ServerSocial, ABingoMemberAddsNoMoreThanADaysCallsOfChips) {
  using local_server::CallBingoAnswer;
  using local_server::GetBingoAnswer;
  constexpr int64_t kDay = local_server::ClubBingo::kMostChipsInADay;
  const auto call = [](int64_t bingoId, int64_t chips) {
    return fmt::format(R"({{"BingoId": {}, "ChipDelta": {}, "SetsCompleted": 0}})", bingoId, chips);
  };
  JoinClub(bob, CreateClub(ann));
  // Midday, so that a skip of half a day lands on the next.
  const int64_t now = WallClock::Now().UnixSeconds();
  // Skips to the next midday. At 18:00, 64,800 seconds into the day, 129,600 - 64,800 leaves
  // 64,800, or 18 hours; at 06:00 the remainder is 6 hours. Starting from a day and a half keeps
  // the difference above zero at any hour.
  WallClock::Skip(TimeSpan::FromSeconds(static_cast<double>(
      (local_server::kSecondsPerDay * 3 / 2 - now % local_server::kSecondsPerDay) % local_server::kSecondsPerDay)));
  const int64_t bingo = wire::Parse<GetBingoAnswer>(ann.Rpc("get_bingo")).BingoInfo.Id;
  const auto annsChips = [&] {
    return wire::Parse<GetBingoAnswer>(bob.Rpc("get_bingo")).BingoInfo.Members[0].ChipsCalled;
  };

  // The limit itself can be reached: 10 short, then 2 short, then 3 more is refused as one too
  // many, 2 fit exactly, and after that not even 1 does.
  ann.Rpc("call_bingo", call(bingo, kDay - 10));
  ann.Rpc("call_bingo", call(bingo, 8));
  EXPECT_EQ(RpcStatus(ann, "call_bingo", call(bingo, 3)), kBadRequest);
  EXPECT_EQ(annsChips(), kDay - 2) << "the refused report adds nothing";
  ann.Rpc("call_bingo", call(bingo, 2));
  EXPECT_EQ(RpcStatus(ann, "call_bingo", call(bingo, 1)), kBadRequest);
  EXPECT_EQ(wire::Parse<CallBingoAnswer>(bob.Rpc("call_bingo", call(bingo, 5))).TeamChips, kDay) << "bob's own day";

  WallClock::Skip(TimeSpan::FromHours(12));
  ann.Rpc("call_bingo", call(bingo, 1));
  // The bingo's total runs on past a day's limit; only the day's allowance starts again.
  EXPECT_EQ(annsChips(), kDay + 1);
}

}  // namespace
