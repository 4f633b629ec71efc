#include "local_server/club_bingo.h"

#include "server/protocol/enums.pb.h"

namespace local_server {

ClubBingo::ClubBingo(Context& context) : context_(context) {
  // A bingo's id is never given again, so a card of an ended bingo or of another club never passes for a running one.
  context.db.RunScript(R"(
    CREATE TABLE IF NOT EXISTS club_bingos (
      id INTEGER PRIMARY KEY AUTOINCREMENT, club_id TEXT UNIQUE REFERENCES clubs ON DELETE CASCADE,
      collection TEXT DEFAULT '', valid_until INTEGER);
    CREATE TABLE IF NOT EXISTS bingo_chips (
      bingo_id INTEGER REFERENCES club_bingos ON DELETE CASCADE, user_id TEXT REFERENCES users ON DELETE CASCADE,
      chips INTEGER, PRIMARY KEY (bingo_id, user_id));
    CREATE TABLE IF NOT EXISTS bingo_sets (
      bingo_id INTEGER REFERENCES club_bingos ON DELETE CASCADE, user_id TEXT REFERENCES users ON DELETE CASCADE,
      sets INTEGER, PRIMARY KEY (bingo_id, user_id));
    CREATE TABLE IF NOT EXISTS bingo_days (
      user_id TEXT PRIMARY KEY REFERENCES users ON DELETE CASCADE, day INTEGER, chips INTEGER);
  )");
  context.router.AddProcedure("get_bingo", this, &ClubBingo::Get);
  context.router.AddProcedure("call_bingo", this, &ClubBingo::Call);
}

// The bingo asked for may have ended: the answer is always the one that runs now, which the game starts anew from.
GetBingoAnswer ClubBingo::Get(const Caller& caller, const GetBingoCall&) {
  const std::string clubId = ClubOf(caller);
  return {.BingoInfo = Record(clubId, RunningBingo(clubId))};
}

// Chips and sets of an ended bingo count for nothing; the answer tells of the bingo that replaced it. A report of no
// chips tells of a set claimed between calls. No count of sets, however far past what the member's chips allow or
// below none, keeps the report's chips from counting: the game reports all its sets with each batch of chips, so
// refusing the report would stop every chip of that member from reaching the team until the game starts again.
CallBingoAnswer ClubBingo::Call(const Caller& caller, const CallBingoCall& call) {
  Require(call.ChipDelta >= 0 && call.ChipDelta <= kMostChipsInADay, HttpStatus::kBadRequest,
          "A report counts from 0 to a day's chips");
  const std::string clubId = ClubOf(caller);
  const int64_t bingoId = RunningBingo(clubId);
  if (call.BingoId == bingoId) {
    if (call.ChipDelta > 0) {
      CountTowardsToday(caller.id, call.ChipDelta);
      context_.db.Run("INSERT INTO bingo_chips VALUES (?1, ?2, ?3) ON CONFLICT DO UPDATE SET chips = chips + ?3",
                      {bingoId, caller.id, call.ChipDelta});
    }
    context_.db.Run("INSERT INTO bingo_sets VALUES (?1, ?2, ?3) ON CONFLICT DO UPDATE SET sets = ?3",
                    {bingoId, caller.id, SetsTheCardsAllow(bingoId, caller.id, call.SetsCompleted)});
  }
  CallBingoAnswer answer{.BingoInfo = Record(clubId, bingoId)};
  for (const BingoMemberChips& member : answer.BingoInfo.Members) {
    if (member.PlayerId != caller.id) answer.TeamChips += member.ChipsCalled;
  }
  return answer;
}

// A report that would take the member past a day's calls is refused whole, so that what they reported before stands.
void ClubBingo::CountTowardsToday(const std::string& playerId, int64_t chips) {
  const int64_t today = context_.Now() / kSecondsPerDay;
  const auto counted =
      context_.db.QueryOne("SELECT chips FROM bingo_days WHERE user_id = ? AND day = ?", {playerId, today});
  const int64_t total = (counted ? counted->Int64(0) : 0) + chips;
  Require(total <= kMostChipsInADay, HttpStatus::kBadRequest, "No member calls that many chips in a day");
  context_.db.Run("INSERT OR REPLACE INTO bingo_days VALUES (?, ?, ?)", {playerId, today, total});
}

// Teammates read a member's sets, so no more are taken than the member's calls could have made. A whole set takes five
// cards; the bound asks for only one card a set, and lets one set by, since the last calls before a restart go
// unreported and a set may be finished with items kept from the bingo before. A count below none stands as none.
int64_t ClubBingo::SetsTheCardsAllow(int64_t bingoId, const std::string& playerId, int64_t sets) {
  const auto called =
      context_.db.QueryOne("SELECT chips FROM bingo_chips WHERE bingo_id = ? AND user_id = ?", {bingoId, playerId});
  const int64_t cards = (called ? called->Int64(0) : 0) / kLeastChipsOfACard;
  return std::clamp<int64_t>(sets, 0, std::min(cards + 1, kMostSetsInABingo));
}

std::string ClubBingo::ClubOf(const Caller& caller) {
  const auto row = context_.db.QueryOne("SELECT club_id FROM members WHERE user_id = ? AND role != ?",
                                        {caller.id, gameServer::JOIN_REQUEST});
  Require(row.has_value(), HttpStatus::kForbidden, "The player is in no club");
  return row->Text(0);
}

int64_t ClubBingo::RunningBingo(const std::string& clubId) {
  const int64_t now = context_.Now();
  if (const auto running =
          context_.db.QueryOne("SELECT id FROM club_bingos WHERE club_id = ? AND valid_until > ?", {clubId, now})) {
    return running->Int64(0);
  }
  const auto ended = context_.db.QueryOne("SELECT collection FROM club_bingos WHERE club_id = ?", {clubId});
  context_.db.Run("DELETE FROM club_bingos WHERE club_id = ?", {clubId});
  context_.db.Run("INSERT INTO club_bingos (club_id, collection, valid_until) VALUES (?, ?, ?)",
                  {clubId, SetAfter(ended ? ended->Text(0) : std::string()), now + kBingoDays * kSecondsPerDay});
  return context_.db.QueryOne("SELECT id FROM club_bingos WHERE club_id = ?", {clubId})->Int64(0);
}

// A club's bingos go through the game's sets in turn, from the first.
std::string ClubBingo::SetAfter(const std::string& ended) const {
  const std::vector<std::string>& sets = context_.content.bingoSets;
  if (sets.empty()) return {};
  const auto found = std::ranges::find(sets, ended);
  return found == sets.end() || found + 1 == sets.end() ? sets.front() : *(found + 1);
}

// Every member, in the order they joined, with the chips they have called and the sets they have claimed; one who has
// not called yet has 0. The residents of a standing club, whom nobody plays, call a few chips each hour, so that a
// player of such a club has teammates who play on while they are away; at that pace none of them finishes a set.
ClubBingoRecord ClubBingo::Record(const std::string& clubId, int64_t bingoId) {
  const auto bingo = context_.db.QueryOne("SELECT collection, valid_until FROM club_bingos WHERE id = ?", {bingoId});
  ClubBingoRecord record{.Id = bingoId, .Collection = bingo->Text(0), .ValidUntil = bingo->Int64(1)};
  const int64_t hoursRun =
      std::max<int64_t>(0, context_.Now() - (record.ValidUntil - kBingoDays * kSecondsPerDay)) / 3600;
  int64_t resident = 0;
  for (const auto& member : context_.db.Query(
           "SELECT user_id, coalesce((SELECT chips FROM bingo_chips WHERE bingo_id = ?1 AND user_id = "
           "members.user_id), "
           "0), (SELECT login_digest IS NULL FROM users WHERE id = members.user_id), coalesce((SELECT sets FROM "
           "bingo_sets WHERE bingo_id = ?1 AND user_id = members.user_id), 0) FROM members WHERE club_id = ?2 AND "
           "role != ?3 ORDER BY rowid",
           {bingoId, clubId, gameServer::JOIN_REQUEST})) {
    int64_t chips = member.Int64(1);
    if (member.Int(2) != 0) chips += hoursRun * (kLeastResidentChipsPerHour + resident++ % 3);
    record.Members.push_back({.PlayerId = member.Text(0), .ChipsCalled = chips, .SetsCompleted = member.Int64(3)});
  }
  return record;
}

}  // namespace local_server
