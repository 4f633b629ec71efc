/*
 * Keeps the scores of all boards in one table, ranks them on request, and moves players through
 * weekly tournaments. Rank builds a board's whole ranking, from which the listing calls cut their
 * pages. JoinTournament drives the weekly cycle: it returns the player's running tournament, or
 * else publishes the winner of the ended one, derives the next tier from the final place and
 * enters the player in a new one. No timer closes a tournament, so its result is published when
 * one of its players joins again.
 */
#include "local_server/leaderboards.h"

namespace local_server {
namespace {

constexpr std::string_view kGlobalLeaderboard = "global_leaderboard";
// The game looks for a tournament's result among this user's storage objects.
constexpr auto kTournamentAdminId = "997b1063-3d57-0c22-2b56-55319b174f49";
constexpr size_t kMaxUsernameLength = 128;

constexpr int64_t kWeek = 7 * kSecondsPerDay;
// Unix time begins on a Thursday, so its first Monday comes four days later. OpenTournament counts
// whole weeks from there.
constexpr int64_t kFirstMonday = 4 * kSecondsPerDay;

api::Tournament ToTournament(const Database::Row& row) {
  // The table holds only the end; the start is a week before it. Queries must select id, tier and
  // end_time in this order.
  return {row.Text(0), row.Int(1), row.Int64(2) - kWeek, row.Int64(2)};
}

// The ranking's size when the player is not in it.
int64_t PlaceOf(const std::vector<api::LeaderboardRecord>& ranking, const std::string& userId) {
  return std::ranges::find(ranking, userId, &api::LeaderboardRecord::ownerId) - ranking.begin();
}

// Cursors are offsets into the ranking, as text. Of 25 records, first 10 and size 10 give records
// 10 to 19, with "0" as the previous cursor and "20" as the next. An offset past the end gives an
// empty page with no next cursor.
api::LeaderboardRecordList Page(const std::vector<api::LeaderboardRecord>& ranking, int64_t first, int64_t size) {
  const int64_t count = std::ssize(ranking);
  first = std::min(first, count);
  const int64_t last = std::min(first + size, count);
  return {.records = {ranking.begin() + first, ranking.begin() + last},
          .prevCursor = first > 0 ? std::to_string(std::max<int64_t>(0, first - size)) : "",
          .nextCursor = last < count ? std::to_string(last) : ""};
}

}  // namespace

Leaderboards::Leaderboards(Context& context, Accounts& accounts, Storage& storage)
    : context_(context),
      accounts_(accounts),
      storage_(storage),
      config_(MessageFromJson<gameServer::TournamentConfig>(context.content.tournaments)) {
  // The key of scores allows one entry for each player on a board, which is what AddScore's ON
  // CONFLICT relies on.
  context.db.RunScript(R"(
    CREATE TABLE IF NOT EXISTS tournaments (id TEXT PRIMARY KEY, tier INTEGER, end_time INTEGER);
    CREATE TABLE IF NOT EXISTS scores (
      board_id TEXT, user_id TEXT REFERENCES users ON DELETE CASCADE, username TEXT, score INTEGER, avatar_id INTEGER,
      posted INTEGER, PRIMARY KEY (board_id, user_id));
  )");
  Router& router = context.router;
  router.Add(this, &Leaderboards::List);
  router.Add(this, &Leaderboards::ListAround);
  router.Add(this, &Leaderboards::ListTournaments);
  router.AddProcedure("post_leaderboard", this, &Leaderboards::PostToLeaderboard);
  router.AddProcedure("post_tournament", this, &Leaderboards::PostToTournament);
  router.AddProcedure("join_tournament", this, &Leaderboards::JoinTournament);
}

api::LeaderboardRecordList Leaderboards::List(const Caller&, const api::ListRecords& call) {
  const Ranking ranking = Rank(call.boardId);
  const auto tournament = FindTournament(call.boardId);
  // An expiry other than 0 must equal the tournament's end. The global leaderboard has no end, so
  // asking for it with an expiry gives an empty list.
  if (call.expiry != 0 && (!tournament || tournament->endActive != call.expiry)) return {};

  api::LeaderboardRecordList page = Page(ranking, ParseCursor(call.cursor), PageSize(call.limit));
  const std::set owners(call.ownerIds.begin(), call.ownerIds.end());
  // The owners are sought in the whole ranking, so their records come along even when they lie
  // outside the page.
  std::ranges::copy_if(ranking, std::back_inserter(page.ownerRecords),
                       [&](const auto& record) { return owners.contains(record.ownerId); });
  return page;
}

api::LeaderboardRecordList Leaderboards::ListAround(const Caller&, const api::ListRecordsAroundOwner& call) {
  const Ranking ranking = Rank(call.boardId);
  const int64_t place = PlaceOf(ranking, call.ownerId);
  if (place == std::ssize(ranking)) return {};

  const int64_t size = PageSize(call.limit);
  const int64_t lastFullPage = std::max<int64_t>(0, std::ssize(ranking) - size);
  // Puts the player in the middle, but shifts the page at either end to keep it full. With 50
  // records and size 10, place 25 starts the page at 20, place 2 at 0, and place 48 at 40 instead
  // of 43. A ranking shorter than a page starts at 0.
  api::LeaderboardRecordList page = Page(ranking, std::clamp<int64_t>(place - size / 2, 0, lastFullPage), size);
  page.ownerRecords = {ranking[place]};
  return page;
}

api::TournamentList Leaderboards::ListTournaments(const Caller&, const api::ListTournaments& call) {
  const int64_t first = ParseCursor(call.cursor);
  const int size = PageSize(call.limit);
  // One more than a page, to see whether another follows.
  const auto rows = context_.db.Query(
      "SELECT id, tier, end_time FROM tournaments WHERE tier BETWEEN ?1 AND ?2 AND end_time - ?3 >= ?4 AND (?5 = 0 OR "
      "end_time <= ?5) "
      "ORDER BY rowid DESC LIMIT ?6 OFFSET ?7",
      {call.categoryStart, call.categoryEnd, kWeek, call.startTime, call.endTime, size + 1, first});

  api::TournamentList page;
  std::ranges::transform(rows, std::back_inserter(page.tournaments), ToTournament);
  if (std::ssize(rows) > size) {
    // The extra row only proves that more follow. With first 20 and size 10, eleven rows mean that
    // one is dropped and the cursor becomes "30".
    page.tournaments.pop_back();
    page.cursor = std::to_string(first + size);
  }
  return page;
}

void Leaderboards::PostToLeaderboard(const Caller& caller, const Post& post) {
  // Tournament ids are refused here, so a score cannot get round the checks for membership and end
  // time in PostToTournament.
  Require(post.id() == kGlobalLeaderboard, HttpStatus::kNotFound, "There is no such leaderboard");
  AddScore(caller, post);
}

void Leaderboards::PostToTournament(const Caller& caller, const Post& post) {
  const auto tournament = FindTournament(post.id());
  // The metadata names one tournament, the last one joined, and only that one takes the player's
  // scores.
  Require(tournament && post.id() == accounts_.Metadata(caller.id).tournamentid(), HttpStatus::kForbidden,
          "The player has not joined the tournament");
  Require(context_.Now() < tournament->endActive, HttpStatus::kConflict, "The tournament is over");
  AddScore(caller, post);
}

api::Tournament Leaderboards::JoinTournament(const Caller& caller, const gameServer::RequestJoinTournament& request) {
  RequireSelf(caller, request.userid());
  Require(!config_.tiersconfig().empty(), HttpStatus::kNotFound, "The server runs no tournaments");
  const auto previous = FindTournament(accounts_.Metadata(caller.id).tournamentid());
  // Joining again while the tournament runs returns the same one and adds no entry.
  if (previous && context_.Now() < previous->endActive) return *previous;
  if (previous) PublishWinner(*previous);

  // This is an index into the configured tiers, and the tournaments table stores it too. The
  // metadata gets the tier value that the configuration gives at that index.
  const int tier = previous ? TierAfter(*previous, caller.id) : 0;
  const api::Tournament tournament = OpenTournament(tier);
  accounts_.EditMetadata(caller.id, [&](gameServer::UserMetadata& metadata) {
    metadata.set_tournamentid(tournament.id);
    metadata.set_tournamenttier(config_.tiersconfig(tier).tier());
  });
  // The entry starts with a score of 0. It takes up one of the tournament's places and puts the
  // player in the ranking before the first post.
  Post entry;
  entry.set_id(tournament.id);
  entry.set_username(request.username());
  AddScore(caller, entry);
  return tournament;
}

// Of two equal scores, the one reached first ranks higher.
Leaderboards::Ranking Leaderboards::Rank(const std::string& boardId) {
  Require(boardId == kGlobalLeaderboard || FindTournament(boardId), HttpStatus::kNotFound,
          "There is no such leaderboard");
  Ranking ranking;
  // An entry without a name of its own shows the account's username.
  for (const auto& row : context_.db.Query(
           "SELECT user_id, iif(scores.username = '', users.username, scores.username), score, avatar_id "
           "FROM scores JOIN users ON id = user_id WHERE board_id = ? ORDER BY score DESC, posted, scores.rowid",
           {boardId})) {
    gameServer::EntryMetadata metadata;
    metadata.set_avatarid(row.Int(3));
    // The rank is the number of records already added plus one, so ranks start at 1 and equal
    // scores still get different ranks.
    ranking.push_back(
        {row.Text(0), row.Text(1), row.Text(2), std::to_string(ranking.size() + 1), MessageToJson(metadata)});
  }
  return ranking;
}

// A post without a name keeps the name that the entry has.
void Leaderboards::AddScore(const Caller& caller, const Post& post) {
  RequireSelf(caller, post.userid());
  Require(!post.forceerror(), HttpStatus::kBadRequest, "The caller asked for an error");
  Require(post.score() >= 0, HttpStatus::kBadRequest, "The score is negative");
  RequireLength(post.username(), 0, kMaxUsernameLength);
  // Adds to an existing entry. If it holds 300 points under "Ann", a post of 50 without a name
  // makes it 350, still under "Ann". The avatar and the time are replaced by each post.
  context_.db.Run(
      "INSERT INTO scores VALUES (?1, ?2, ?3, ?4, ?5, ?6) "
      "ON CONFLICT DO UPDATE SET username = iif(?3 = '', username, ?3), score = score + ?4, avatar_id = ?5, posted = "
      "?6",
      {post.id(), caller.id, post.username(), post.score(), post.avatarid(), context_.unixMilliseconds()});
}

std::optional<api::Tournament> Leaderboards::FindTournament(const std::string& id) {
  const auto row = context_.db.QueryOne("SELECT id, tier, end_time FROM tournaments WHERE id = ?", {id});
  return row ? std::optional(ToTournament(*row)) : std::nullopt;
}

// This week's tournament of the tier that still has room; a new one when all are full.
api::Tournament Leaderboards::OpenTournament(int tier) {
  const gameServer::TournamentTierConfig& rules = config_.tiersconfig(tier);
  // The next Monday at midnight, strictly after now. On day 13 of Unix time, (13 - 4) % 7 is 2, so
  // the end is day 13 - 2 + 7 = 18. Exactly at the start of Monday, day 11, the remainder is 0 and
  // the end is again day 18, a full week away.
  const int64_t endTime = context_.Now() - (context_.Now() - kFirstMonday) % kWeek + kWeek;
  const auto withRoom = context_.db.QueryOne(
      "SELECT id, tier, end_time FROM tournaments WHERE tier = ? AND end_time = ? AND (SELECT count(*) FROM scores "
      "WHERE board_id = id) < ?",
      {tier, endTime, rules.maxsize()});
  if (withRoom) return ToTournament(*withRoom);

  // The number counts the tournaments of all tiers and weeks, so it does not start again for a new
  // tier or week.
  const std::string id =
      fmt::format("{}_{}", rules.tier(), context_.db.QueryOne("SELECT count(*) + 1 FROM tournaments")->Int64(0));
  context_.db.Run("INSERT INTO tournaments VALUES (?, ?, ?)", {id, tier, endTime});
  return *FindTournament(id);
}

int Leaderboards::TierAfter(const api::Tournament& ended, const std::string& userId) {
  const int topTier = config_.tiersconfig_size() - 1;
  // The configuration may have fewer tiers than when the tournament was opened.
  const int tier = std::min(ended.category, topTier);
  const gameServer::TournamentTierConfig& rules = config_.tiersconfig(tier);
  const Ranking ranking = Rank(ended.id);
  const int64_t place = PlaceOf(ranking, userId);
  // The share of players ranked above this one, rounded down. Among 20 players, the fourth has
  // place 3 and gets 15. With both ranges at 20, places 0 to 3 move up and places 16 to 19 move
  // down.
  const int64_t percentAhead = place * 100 / std::ssize(ranking);

  // A player who scored nothing is not promoted, however high the place. The score is compared as
  // text because the records carry it so.
  if (percentAhead < rules.promotionrangepercentage() && ranking.at(place).score != "0")
    return std::min(tier + 1, topTier);
  if (percentAhead >= 100 - rules.demotionrangepercentage()) return std::max(tier - 1, 0);
  return tier;
}

void Leaderboards::PublishWinner(const api::Tournament& ended) {
  // Needs at least one entry, which JoinTournament makes for each player it lets in. Several
  // players may move on from the same tournament, and each time the result is saved under the same
  // key.
  const api::LeaderboardRecord winner = Rank(ended.id).at(0);
  gameServer::EntrySnapshot result;
  result.set_userid(winner.ownerId);
  result.set_username(winner.username);
  result.set_score(std::stoll(winner.score));
  result.set_rank(1);
  storage_.Save({kTournaments, ended.id, kTournamentAdminId}, result, Storage::kEveryone);
}

}  // namespace local_server
