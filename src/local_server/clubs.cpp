/*
 * Answers the club calls from three tables, where one `members` row stands either for a member or,
 * with the role JOIN_REQUEST, for a player who has merely asked. The club of a real member is also
 * written into that player's account metadata, so Admit and Remove change row and metadata
 * together. Handlers first run the Require checks, which throw, and then write through SetRole,
 * Admit, Remove and Depart. Chat announcements go out at once and outlive a rollback, so checks
 * belong ahead of them. Requests to standing clubs are answered lazily, when the asking player
 * lists their own clubs.
 */
#include "local_server/clubs.h"

#include "server/protocol/notifications.pb.h"

namespace local_server {
namespace {

// The lower a role's number, the higher its rank.
using enum gameServer::ClubRole;
using gameServer::ClubMetadata;

// Lengths are compared in bytes, so a name in a script with several bytes to a character reaches
// the limit with fewer characters.
constexpr size_t kMaxNameLength = 128;
constexpr size_t kMaxDescriptionLength = 1024;
// NewId puts its first hyphen at index 8, so a short id is the part of the club's id before it.
constexpr size_t kShortIdLength = 8;
// The game reads one page of this size.
constexpr int kMaxMembers = 30;
// How long a standing club's leader, a resident, takes to look at a request to join.
constexpr int64_t kResidentAnswerSeconds = 15 * 60;

std::string NameAsContent(const api::Group& club) {
  gameServer::NotificationGuildRequest content;
  content.set_name(club.name);
  return MessageToJson(content);
}

}  // namespace

Clubs::Clubs(Context& context, Accounts& accounts, Chat& chat, Notifications& notifications)
    : context_(context), accounts_(accounts), chat_(chat), notifications_(notifications) {
  // NOCASE makes the names unique without regard to the case of ASCII letters: "Wolves" and
  // "wolves" cannot both exist.
  context.db.RunScript(R"(
    CREATE TABLE IF NOT EXISTS clubs (
      id TEXT PRIMARY KEY, name TEXT UNIQUE COLLATE NOCASE, description TEXT, max_count INTEGER, metadata TEXT DEFAULT '{}');
    CREATE TABLE IF NOT EXISTS members (
      club_id TEXT REFERENCES clubs ON DELETE CASCADE, user_id TEXT REFERENCES users ON DELETE CASCADE, role INTEGER,
      PRIMARY KEY (club_id, user_id));
    CREATE TABLE IF NOT EXISTS join_requests (
      club_id TEXT REFERENCES clubs ON DELETE CASCADE, user_id TEXT REFERENCES users ON DELETE CASCADE, asked_at INTEGER,
      PRIMARY KEY (club_id, user_id));
  )");
  Router& router = context.router;
  router.Add(this, &Clubs::List);
  router.Add(this, &Clubs::ListOfUser);
  router.Add(this, &Clubs::ListMembers);
  router.Add(this, &Clubs::Leave);
  router.AddProcedure("create_club", this, &Clubs::Create);
  router.AddProcedure("update_club", this, &Clubs::Update);
  router.AddProcedure("delete_club", this, &Clubs::Delete);
  router.AddProcedure("join_club", this, &Clubs::Join);
  router.AddProcedure("accept_club", this, &Clubs::Accept);
  router.AddProcedure("kick_club", this, &Clubs::Kick);
  router.AddProcedure("promote_club", this, &Clubs::Promote);
  router.AddProcedure("demote_club", this, &Clubs::Demote);

  // A stranger has no role and value_or turns that into JOIN_REQUEST, so strangers and players who
  // have merely asked both count as outsiders to the chat.
  chat.isClubMember = [this](const std::string& clubId, const std::string& userId) {
    return RoleIn(clubId, userId).value_or(JOIN_REQUEST) != JOIN_REQUEST;
  };
  // Runs while the account's metadata can still be read, so that a leader's club gets a successor,
  // or is disbanded if nobody else is in it.
  accounts.beforeDelete.push_back([this](const std::string& userId) {
    if (const std::string clubId = accounts_.Metadata(userId).clubid(); !clubId.empty()) Depart(clubId, userId);
  });
  // Has to come after the script, whose tables it reads and fills.
  FoundStandingClubs();
}

// Clubs are matched by name: an UPDATE that touches no row means that the club is missing and has
// to be founded. The first name in the content's member list becomes the leader, and the rest join
// in list order, which is also their order of seniority.
void Clubs::FoundStandingClubs() {
  for (const StandingClub& standing : context_.content.clubs) {
    // A club that stands already takes the content's description, which a newer game may have rewritten.
    if (context_.db.Run("UPDATE clubs SET description = ? WHERE name = ?", {standing.description, standing.name}) > 0)
      continue;
    const std::string clubId = NewId();
    context_.db.Run("INSERT INTO clubs (id, name, description, max_count) VALUES (?, ?, ?, ?)",
                    {clubId, standing.name, standing.description, kMaxMembers});
    for (size_t i = 0; i < standing.members.size(); ++i) {
      // No login leads to these accounts, so nobody signs in as them.
      const std::string userId = NewId();
      // Neither login_digest nor facebook_id is given here. AnswerResidentsRequests goes by those
      // two columns to tell a resident leader from a player.
      context_.db.Run("INSERT INTO users (id, username, display_name) VALUES (?, ?, ?)",
                      {userId, "resident" + userId.substr(0, kShortIdLength), standing.members[i]});
      // The content may list fewer avatars than members; those left over get avatar 0.
      const int32_t avatar = i < standing.memberAvatars.size() ? standing.memberAvatars[i] : 0;
      accounts_.EditMetadata(userId, [&](gameServer::UserMetadata& metadata) { metadata.set_avatarid(avatar); });
      // SetRole is used instead of Admit, so founding a club announces nothing in its chat.
      SetRole(clubId, userId, i == 0 ? SUPERADMIN : MEMBER);
      accounts_.EditMetadata(userId, [&](gameServer::UserMetadata& metadata) { metadata.set_clubid(clubId); });
      if (i == 0) EditMetadata(clubId, [&](ClubMetadata& metadata) { metadata.set_leaderid(userId); });
    }
    EditMetadata(clubId, [&](ClubMetadata& metadata) {
      metadata.set_name(standing.name);
      metadata.set_shortid(clubId.substr(0, kShortIdLength));
      metadata.set_avatarid(standing.avatarId);
      metadata.set_clubtype(standing.open ? gameServer::Open : gameServer::Private);
      metadata.set_region(gameServer::ANY);
    });
  }
}

api::GroupList Clubs::List(const Caller&, const api::ListGroups& call) {
  // A name matches anywhere, so the wildcards in which the game wraps a search add nothing.
  std::string filter = call.name;
  // A search for "%" alone leaves an empty filter, which instr finds in every name, so it lists
  // all clubs up to the limit.
  std::erase(filter, '%');
  api::GroupList list;
  for (const auto& row :
       context_.db.Query("SELECT id FROM clubs WHERE instr(lower(name), lower(?1)) ORDER BY name != ?1, name LIMIT ?2",
                         {filter, PageSize(call.limit)})) {
    list.groups.push_back(Get(row.Text(0)));
  }
  return list;
}

api::UserGroupList Clubs::ListOfUser(const Caller& caller, const api::ListUserGroups& call) {
  // Comes before the query, so that the reply already shows the outcome. Looking at somebody
  // else's clubs answers nothing.
  if (call.userId == caller.id) AnswerResidentsRequests(caller.id);
  api::UserGroupList list;
  for (const auto& row :
       context_.db.Query("SELECT club_id, role FROM members WHERE user_id = ? ORDER BY role, rowid LIMIT ?",
                         {call.userId, PageSize(call.limit)})) {
    list.userGroups.push_back({Get(row.Text(0)), row.Int(1)});
  }
  return list;
}

api::GroupUserList Clubs::ListMembers(const Caller&, const api::ListGroupUsers& call) {
  api::GroupUserList list;
  for (const auto& row : context_.db.Query(
           "SELECT user_id, role FROM members WHERE club_id = ? AND ? IN (?, role) ORDER BY role, rowid LIMIT ?",
           {Get(call.groupId).id, call.state, api::kAnyState, PageSize(call.limit)})) {
    list.groupUsers.push_back({accounts_.Get(row.Text(0)), row.Int(1)});
  }
  return list;
}

api::Group Clubs::Create(const Caller& caller, const gameServer::RequestCreateClub& request) {
  RequireSelf(caller, request.userid());
  RequireClubless(caller.id);
  RequireLength(request.name(), 1, kMaxNameLength);

  const std::string clubId = NewId();
  // OR IGNORE turns a clash of names into zero changed rows, which the next line reports as a
  // conflict, instead of a database error.
  const int created = context_.db.Run("INSERT OR IGNORE INTO clubs (id, name) VALUES (?, ?)", {clubId, request.name()});
  Require(created == 1, HttpStatus::kConflict, "The name is taken");
  EditMetadata(clubId, [&](ClubMetadata& metadata) {
    metadata.set_name(request.name());
    metadata.set_shortid(clubId.substr(0, kShortIdLength));
    metadata.set_leaderid(caller.id);
  });
  ApplySettings(clubId, request);
  // Comes last because it announces in the chat, while ApplySettings can still refuse the request.
  Admit(clubId, caller.id, SUPERADMIN, gameServer::GUILD_JOINED);
  return Get(clubId);
}

api::Group Clubs::Update(const Caller& caller, const gameServer::RequestUpdateClub& request) {
  RequireSelf(caller, request.userid());
  RequireRank(request.clubid(), caller.id, ADMIN);
  // The name is not among the settings, so it stays as it was founded, both in the table and in
  // the metadata.
  ApplySettings(request.clubid(), request);
  return Get(request.clubid());
}

void Clubs::Delete(const Caller& caller, const gameServer::RequestDeleteClub& request) {
  RequireRank(request.clubid(), caller.id, SUPERADMIN);
  // Disband does more than delete the row: it also frees each member to join another club.
  Disband(request.clubid());
}

// The club's minimum level is left to the game: the server is never told a player's level.
api::Group Clubs::Join(const Caller& caller, const gameServer::RequestJoinClub& request) {
  RequireSelf(caller, request.userid());
  const api::Group club = Get(request.clubid());
  // Covers members and players with a request pending alike. Asking again therefore leaves
  // asked_at alone and does not restart the wait for a resident leader's answer.
  if (RoleIn(club.id, caller.id)) return club;
  RequireClubless(caller.id);
  RequireVacancy(club.id);

  if (MessageFromJson<ClubMetadata>(club.metadata).clubtype() == gameServer::Open) {
    Admit(club.id, caller.id, MEMBER, gameServer::GUILD_JOINED);
    return Get(club.id);
  }
  // The account's metadata stays without a club, so RequireClubless still passes and a player can
  // have requests at several clubs at once.
  SetRole(club.id, caller.id, JOIN_REQUEST);
  // Admit and Remove leave `join_requests` alone, so a row from an earlier request may still be
  // here. Replacing it starts the wait afresh.
  context_.db.Run("INSERT OR REPLACE INTO join_requests VALUES (?, ?, ?)", {club.id, caller.id, context_.Now()});
  for (const auto& admin :
       context_.db.Query("SELECT user_id FROM members WHERE club_id = ? AND role <= ?", {club.id, ADMIN})) {
    notifications_.Send(admin.Text(0), Notice::ClubRequest, caller.id, NameAsContent(club));
  }
  return club;
}

// Leaving twice is no error, because a call whose reply was lost is sent again.
void Clubs::Leave(const Caller& caller, const api::LeaveGroup& call) {
  // A pending request counts as a role too, so this call also withdraws one.
  const std::optional<Role> role = RoleIn(call.groupId, caller.id);
  if (!role) return;
  const auto senior = SeniorBesides(call.groupId, caller.id);
  // A leader may go if nobody else is a member, which disbands the club, or if there is a second
  // SUPERADMIN, as there is after Promote raised an admin. With only lower ranks left behind, the
  // call is refused.
  Require(role != SUPERADMIN || !senior || senior->state == SUPERADMIN, HttpStatus::kConflict,
          "The leader has to name a successor first");
  Depart(call.groupId, caller.id);
}

void Clubs::Accept(const Caller& caller, const gameServer::RequestAcceptKickClub& request) {
  const std::string& clubId = request.clubid();
  RequireRank(clubId, caller.id, ADMIN);
  // The set drops repeated ids. A second pass over the same player would fail, since the first has
  // made them a member.
  for (const std::string& userId : std::set(request.userids().begin(), request.userids().end())) {
    Require(RoleIn(clubId, userId) == JOIN_REQUEST, HttpStatus::kConflict, "The player has not asked to join");
    // Checked anew for each player, because each Admit takes a place: with 29 of 30 places taken,
    // the first of two passes and the second is refused.
    RequireVacancy(clubId);
    Admit(clubId, userId, MEMBER, gameServer::GUILD_ADDED);
    notifications_.Send(userId, Notice::ClubRequestAccepted, caller.id, NameAsContent(Get(clubId)));
  }
}

void Clubs::Kick(const Caller& caller, const gameServer::RequestAcceptKickClub& request) {
  const std::string& clubId = request.clubid();
  const std::set userIds(request.userids().begin(), request.userids().end());
  // RequireOutranks checks the caller's rank as well, but would not run for an empty list.
  RequireRank(clubId, caller.id, ADMIN);
  // All are checked first: a rollback would not put anyone back into the chat.
  for (const std::string& userId : userIds) RequireOutranks(caller, clubId, userId);
  for (const std::string& userId : userIds) {
    // Kicking also serves to turn down a request. Remove says nothing in the chat about such a
    // player, so the notification is what tells them.
    if (RoleIn(clubId, userId) == JOIN_REQUEST) {
      notifications_.Send(userId, Notice::ClubRequestRejected, caller.id, NameAsContent(Get(clubId)));
    }
    Remove(clubId, userId, gameServer::GUILD_KICKED);
  }
}

void Clubs::Promote(const Caller& caller, const gameServer::RequestPromoteDemoteClub& request) {
  // The other player must rank strictly lower, so an admin can raise members, and it takes a
  // SUPERADMIN to raise an admin.
  const Role role = RequireOutranks(caller, request.clubid(), request.userid());
  Require(role != JOIN_REQUEST, HttpStatus::kConflict, "The player is not a member yet");
  // Raising an admin leaves the caller's own role as it is, so the club then has two leaders and
  // the first may leave. The leader id in the metadata is brought up to date by Depart.
  SetRole(request.clubid(), request.userid(), role == MEMBER ? ADMIN : SUPERADMIN);
  chat_.Announce(request.clubid(), gameServer::GUILD_PROMOTED, request.userid());
}

void Clubs::Demote(const Caller& caller, const gameServer::RequestPromoteDemoteClub& request) {
  // Since the target has to be an admin and the caller must rank above them, this is in effect
  // open to a SUPERADMIN alone.
  Require(RequireOutranks(caller, request.clubid(), request.userid()) == ADMIN, HttpStatus::kConflict,
          "The player has no rank to lose");
  SetRole(request.clubid(), request.userid(), MEMBER);
  // There is no event for a demotion. This one makes the member's game read the roles again.
  chat_.Announce(request.clubid(), gameServer::GUILD_PROMOTED, request.userid());
}

api::Group Clubs::Get(const std::string& clubId) {
  // In the subquery `id` means the club's, as `members` has no such column. Requests are left out
  // of the count, so they take up no places.
  const auto row = context_.db.QueryOne(
      "SELECT name, description, metadata, (SELECT count(*) FROM members WHERE club_id = id AND role != ?), max_count "
      "FROM clubs WHERE id = ?",
      {JOIN_REQUEST, clubId});
  Require(row.has_value(), HttpStatus::kNotFound, "There is no such club");
  return {clubId, row->Text(0), row->Text(1), row->Text(2), row->Int(3), row->Int(4)};
}

// An unknown club gives the same empty result as a player without a row. Callers have to tell
// JOIN_REQUEST from real membership themselves.
std::optional<Clubs::Role> Clubs::RoleIn(const std::string& clubId, const std::string& userId) {
  const auto row = context_.db.QueryOne("SELECT role FROM members WHERE club_id = ? AND user_id = ?", {clubId, userId});
  return row ? std::optional(static_cast<Role>(row->Int(0))) : std::nullopt;
}

Clubs::Role Clubs::RequireRank(const std::string& clubId, const std::string& userId, Role least) {
  const std::optional<Role> role = RoleIn(clubId, userId);
  // At most `least` means at least that rank: ADMIN lets admins and leaders through. For a club
  // that does not exist the answer is "forbidden", not "not found".
  Require(role && *role <= least, HttpStatus::kForbidden, "The player's role does not allow this");
  return *role;
}

// Nobody plays a standing club's residents, its leader among them, so the leader answers requests by themself: a
// while after a player asked, they take them in while the club has room and turn them down once it is full. A player
// hears of it when next they look for their club, as the game does at each start and in the teams window.
void Clubs::AnswerResidentsRequests(const std::string& userId) {
  // The join on `asker` skips rows whose request has since been withdrawn or answered. The join on
  // `users` keeps just clubs whose leader has no login. A request made at second 1000 is due from
  // second 1900 on.
  const auto due = context_.db.Query(
      "SELECT r.club_id, leader.user_id FROM join_requests r JOIN members asker ON asker.club_id = r.club_id AND "
      "asker.user_id = r.user_id AND asker.role = ?1 JOIN members leader ON leader.club_id = r.club_id AND "
      "leader.role = ?2 JOIN users u ON u.id = leader.user_id AND u.login_digest IS NULL AND u.facebook_id IS NULL "
      "WHERE r.user_id = ?3 AND r.asked_at <= ?4",
      {JOIN_REQUEST, SUPERADMIN, userId, context_.Now() - kResidentAnswerSeconds});
  for (const auto& request : due) {
    const std::string clubId = request.Text(0);
    const std::string leaderId = request.Text(1);
    // Neither Admit nor Remove deletes this row, so it is done here for both outcomes.
    context_.db.Run("DELETE FROM join_requests WHERE club_id = ? AND user_id = ?", {clubId, userId});
    const api::Group club = Get(clubId);
    if (club.memberCount < club.maxCount) {
      Admit(clubId, userId, MEMBER, gameServer::GUILD_ADDED);
      notifications_.Send(userId, Notice::ClubRequestAccepted, leaderId, NameAsContent(club));
      return;  // In a club now, the player's other requests are withdrawn.
    }
    notifications_.Send(userId, Notice::ClubRequestRejected, leaderId, NameAsContent(club));
    // The player is still a JOIN_REQUEST, so Remove just deletes the row and the event given is
    // not announced.
    Remove(clubId, userId, gameServer::GUILD_KICKED);
  }
}

// Returns the role of the outranked player.
Clubs::Role Clubs::RequireOutranks(const Caller& caller, const std::string& clubId, const std::string& userId) {
  const Role own = RequireRank(clubId, caller.id, ADMIN);
  const std::optional<Role> other = RoleIn(clubId, userId);
  Require(other.has_value(), HttpStatus::kNotFound, "The player is not in the club");
  // Strictly less, so equals cannot act on each other, nor can anyone act on themself.
  Require(own < *other, HttpStatus::kForbidden, "The other player's rank is not lower");
  return *other;
}

void Clubs::RequireClubless(const std::string& userId) {
  // Reads the account instead of `members`, where pending requests would have to be filtered out.
  Require(accounts_.Metadata(userId).clubid().empty(), HttpStatus::kConflict, "The player is in a club already");
}

void Clubs::RequireVacancy(const std::string& clubId) {
  const api::Group club = Get(clubId);
  Require(club.memberCount < club.maxCount, HttpStatus::kConflict, "The club is full");
}

std::optional<api::GroupUser> Clubs::SeniorBesides(const std::string& clubId, const std::string& userId) {
  const auto row = context_.db.QueryOne(
      "SELECT user_id, role FROM members WHERE club_id = ? AND user_id != ? AND role != ? ORDER BY role, rowid LIMIT 1",
      {clubId, userId, JOIN_REQUEST});
  // Empty when nobody else is a real member, even if requests are pending; Depart then disbands
  // the club.
  if (!row) return std::nullopt;
  return api::GroupUser{accounts_.Get(row->Text(0)), row->Int(1)};
}

template <class Request>
void Clubs::ApplySettings(const std::string& clubId, const Request& request) {
  RequireLength(request.description(), 0, kMaxDescriptionLength);
  // A limit of 0 stands for the maximum and 50 is cut to 30. A negative one passes through min and
  // is refused by the next check.
  const int limit = request.limit() == 0 ? kMaxMembers : std::min(request.limit(), kMaxMembers);
  // A club being created has no members yet, so max asks for at least 1. With 12 members a limit
  // of 10 is refused.
  Require(limit >= std::max(1, Get(clubId).memberCount), HttpStatus::kBadRequest,
          "The limit is below the number of members");
  context_.db.Run("UPDATE clubs SET description = ?, max_count = ? WHERE id = ?",
                  {request.description(), limit, clubId});
  EditMetadata(clubId, [&](ClubMetadata& metadata) {
    metadata.set_avatarid(request.avatarid());
    metadata.set_clubtype(request.clubtype());
    metadata.set_region(request.region());
    metadata.set_minimumlevel(request.minimumlevel());
  });
}

void Clubs::EditMetadata(const std::string& clubId, const std::function<void(ClubMetadata&)>& edit) {
  // The whole message is read, edited and written back, so fields that `edit` leaves alone keep
  // their values. Get throws if the club does not exist.
  auto metadata = MessageFromJson<ClubMetadata>(Get(clubId).metadata);
  edit(metadata);
  context_.db.Run("UPDATE clubs SET metadata = ? WHERE id = ?", {MessageToJson(metadata), clubId});
}

void Clubs::SetRole(const std::string& clubId, const std::string& userId, Role role) {
  // On conflict the row is updated in place and keeps its rowid, so a change of role does not cost
  // a member their seniority.
  context_.db.Run("INSERT INTO members VALUES (?1, ?2, ?3) ON CONFLICT DO UPDATE SET role = ?3",
                  {clubId, userId, role});
}

// Also withdraws the player's requests to other clubs.
void Clubs::Admit(const std::string& clubId, const std::string& userId, Role role, gameServer::ChatCode event) {
  // Deleting the request to this club too makes SetRole insert a new row, so seniority counts from
  // admission, not from asking. As no request survives admission, Accept needs no check that the
  // player is still without a club.
  context_.db.Run("DELETE FROM members WHERE user_id = ?", {userId});
  SetRole(clubId, userId, role);
  accounts_.EditMetadata(userId, [&](gameServer::UserMetadata& metadata) { metadata.set_clubid(clubId); });
  chat_.Announce(clubId, event, userId);
}

void Clubs::Remove(const std::string& clubId, const std::string& userId, gameServer::ChatCode event) {
  // A player without a row would be treated as a member here, so callers make sure beforehand that
  // the player belongs to the club or has asked to.
  if (RoleIn(clubId, userId) != JOIN_REQUEST) {
    // In this order, so that the member still hears of it.
    chat_.Announce(clubId, event, userId);
    chat_.Dismiss(clubId, userId);
    accounts_.EditMetadata(userId, [](gameServer::UserMetadata& metadata) { metadata.clear_clubid(); });
  }
  context_.db.Run("DELETE FROM members WHERE club_id = ? AND user_id = ?", {clubId, userId});
}

// A club is never without a leader: the senior member takes over, and the last one takes the club along.
void Clubs::Depart(const std::string& clubId, const std::string& userId) {
  const auto senior = SeniorBesides(clubId, userId);
  Remove(clubId, userId, gameServer::GUILD_LEAVE);
  if (!senior) return Disband(clubId);
  // Usually the senior member is the leader already and this changes nothing. When a leader's
  // account is deleted, an admin comes before a member who joined earlier, since role sorts before
  // rowid.
  SetRole(clubId, senior->user.id, SUPERADMIN);
  EditMetadata(clubId, [&](ClubMetadata& metadata) { metadata.set_leaderid(senior->user.id); });
}

void Clubs::Disband(const std::string& clubId) {
  // Members are removed one by one to clear the club from their accounts; otherwise
  // RequireClubless would keep them out of other clubs. Rows of pending requests go the same way,
  // without a notice.
  for (const auto& member : context_.db.Query("SELECT user_id FROM members WHERE club_id = ?", {clubId})) {
    Remove(clubId, member.Text(0), gameServer::GUILD_LEAVE);
  }
  chat_.EraseClubHistory(clubId);
  context_.db.Run("DELETE FROM clubs WHERE id = ?", {clubId});
}

}  // namespace local_server
