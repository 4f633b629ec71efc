/*
 * Posts scores and reads ranking pages for leaderboards and tournaments. Posting and joining are
 * procedures whose answer is returned as text, while the reads go through Ask and PageOf.
 * Tournament rankings use the same requests as leaderboards, but two of the methods give empty
 * records where the others give nothing. Data about a tournament itself, such as its end, is found
 * by searching the tournament listing for its id.
 */
#include "server/social_calls.h"

namespace {

constexpr int kTournamentPageSize = 100;
// Goes with a failed handle; a real end time is not negative, so the two cannot be confused.
constexpr int32_t kNoEndTime = -1;

// Takes the call still running and converts its result. It needs no handle, because Ask has
// already failed the caller's handle when there is no list.
Task<SocialManager::Page> PageOf(Task<std::optional<api::LeaderboardRecordList>> call) {
  const auto list = co_await call;
  if (!list) co_return std::nullopt;
  co_return NkBridge::NewEntryRecordsFromLeaderboard(*list);
}

// The result points into list, so the callers take what they need from it while their page is
// still alive.
const api::Tournament* FindTournament(const api::TournamentList& list, const std::string& id) {
  const auto found = std::ranges::find(list.tournaments, id, &api::Tournament::id);
  return found == list.tournaments.end() ? nullptr : &*found;
}

}  // namespace

Task<std::string> SocialManager::LeaderboardPost(RequestHandlePtr handle, std::string payload) {
  return SocketRPC(handle, "post_leaderboard", payload);
}

Task<std::string> SocialManager::TournamentPost(RequestHandlePtr handle, std::string payload) {
  return SocketRPC(handle, "post_tournament", payload);
}

Task<std::string> SocialManager::TournamentJoin(RequestHandlePtr handle, std::string payload) {
  return SocketRPC(handle, "join_tournament", payload);
}

Task<SocialManager::Page> SocialManager::LeaderboardGet(RequestHandlePtr handle, std::string leaderboardId, int limit,
                                                        std::string cursor) {
  // An empty list of owners means no filter, so this reads the whole ranking page by page.
  return LeaderboardGetFiltered(handle, leaderboardId, {}, limit, cursor);
}

Task<SocialManager::Page> SocialManager::LeaderboardGetFiltered(RequestHandlePtr handle, std::string leaderboardId,
                                                                Texts userIds, int limit, std::string cursor) {
  return PageOf(
      Ask(handle, api::ListRecords{.boardId = leaderboardId, .ownerIds = userIds, .limit = limit, .cursor = cursor}));
}

// The page is centred on the signed-in player, so there is no user id to pass and no cursor to
// follow.
Task<SocialManager::Page> SocialManager::LeaderboardGetAroundUser(RequestHandlePtr handle, std::string leaderboardId,
                                                                  int limit) {
  return PageOf(
      Ask(handle, api::ListRecordsAroundOwner{.boardId = leaderboardId, .ownerId = GetNakamaId(), .limit = limit}));
}

// To the server a tournament is a leaderboard that ends.
Task<SocialManager::Page> SocialManager::TournamentGet(RequestHandlePtr handle, std::string tournamentId, int limit,
                                                       std::string cursor) {
  return LeaderboardGet(handle, tournamentId, limit, cursor);
}

Task<EntryRecords> SocialManager::TournamentGetFiltered(RequestHandlePtr handle, std::string tournamentId,
                                                        Texts userIds, int limit, int64_t expiry) {
  const api::ListRecords call{.boardId = tournamentId, .ownerIds = userIds, .expiry = expiry, .limit = limit};
  // A failure gives empty records here, so only the handle tells it from a ranking without
  // entries.
  co_return (co_await PageOf(Ask(handle, call))).value_or(EntryRecords{});
}

Task<EntryRecords> SocialManager::TournamentGetAroundUser(RequestHandlePtr handle, std::string tournamentId,
                                                          int limit) {
  co_return (co_await LeaderboardGetAroundUser(handle, tournamentId, limit)).value_or(EntryRecords{});
}

Task<std::optional<api::Tournament>> SocialManager::TournamentGetTournament(RequestHandlePtr handle,
                                                                            std::string tournamentId) {
  const api::ListTournaments call{.categoryEnd = gameServer::LEADERBOARD_TIER_COUNT, .limit = kTournamentPageSize};
  if (const auto page = co_await Ask(handle, call)) {
    if (const api::Tournament* tournament = FindTournament(*page, tournamentId)) co_return *tournament;
  }
  // Reached when the request failed and also when the page lacks the id, so an empty result always
  // comes with a failed handle.
  handle->Fail();
  co_return std::nullopt;
}

Task<int32_t> SocialManager::TournamentGetEndTime(RequestHandlePtr handle, std::string tournamentId, int minCategory,
                                                  int maxCategory) {
  api::ListTournaments call{.categoryStart = minCategory, .categoryEnd = maxCategory, .limit = kTournamentPageSize};
  // Goes through the listing page by page: 250 tournaments come as 100, 100 and 50, which takes
  // three requests at most. A failed request gives nothing and ends the loop.
  while (const auto page = co_await Ask(handle, call)) {
    if (const api::Tournament* tournament = FindTournament(*page, tournamentId))
      co_return static_cast<int32_t>(tournament->endActive);
    // An empty cursor marks the last page. Sent back, it would ask for the first page again, and
    // an unknown id would keep the loop running for ever.
    if (page->cursor.empty()) break;
    call.cursor = page->cursor;
  }
  handle->Fail();
  co_return kNoEndTime;
}
