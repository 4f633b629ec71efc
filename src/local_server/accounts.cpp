/*
 * Keeps player accounts in the users table and answers the calls that create, read, change, link
 * and delete them. The constructor creates the table, registers the handlers with the router and
 * then goes through the stored previews. Lookups that return a user share FindWhere, which cuts
 * the metadata down to its public part unless the whole is asked for. Changes to metadata go
 * through EditMetadata, which reads the full message, edits it and writes it all back. A device
 * login is matched by its digest, and Sessions starts and ends the sessions that belong to an
 * account.
 */
#include "local_server/accounts.h"

#include "engine/core/log.h"
#include "platform/connection/secrets.h"

namespace local_server {
namespace {

using gameServer::UserMetadata;

constexpr size_t kMaxLoginLength = 128;
constexpr size_t kMaxDisplayNameLength = 128;
constexpr size_t kMaxPreviewLength = 8192;
// Holds for each list of keys in a lookup, and each key costs at least one query.
constexpr size_t kMaxLookups = 1000;
constexpr size_t kUsernameDigits = 12;

// What other players are shown of an account's metadata: what a profile, a club or a leaderboard shows. The cloud
// save's preview, the tracking id, purchases and the rest are the player's own.
UserMetadata PublicPart(const UserMetadata& whole) {
  // The copy starts empty, so a field added to UserMetadata later stays private until a line here
  // copies it.
  UserMetadata shown;
  shown.set_avatarid(whole.avatarid());
  shown.set_lastonlinetime(whole.lastonlinetime());
  shown.set_region(whole.region());
  shown.set_countryisocode(whole.countryisocode());
  shown.set_clubid(whole.clubid());
  shown.set_tournamenttier(whole.tournamenttier());
  shown.set_tournamentgoldrankcount(whole.tournamentgoldrankcount());
  shown.set_tournamentsilverrankcount(whole.tournamentsilverrankcount());
  shown.set_tournamentbronzerankcount(whole.tournamentbronzerankcount());
  shown.set_loyaltypoint(whole.loyaltypoint());
  shown.set_leaderboardscore_(whole.leaderboardscore_());
  return shown;
}

// The preview names the device by its mark; a login found in its place becomes that mark.
std::string WithoutLogin(const std::string& preview, const std::string& loginDigest) {
  // Text that is no JSON map, or names no login, comes back exactly as it was. Callers compare the
  // result with what they passed to learn whether a login was replaced.
  std::optional<Json> snapshot = Json::Parse(preview);
  if (!snapshot || !snapshot->IsMap()) return preview;
  const std::string device = (*snapshot)["deviceId"].AsString();
  // The account row holds only the login's digest, so the device named in the preview is digested
  // before the two are compared.
  if (device.empty() || !SameSecret(Digest(device), loginDigest)) return preview;
  snapshot->Set("deviceId", DeviceMark(device));
  return snapshot->Dump();
}

}  // namespace

Accounts::Accounts(Context& context, Sessions& sessions) : context_(context), sessions_(sessions) {
  // SQLite lets a UNIQUE column hold many NULLs, so accounts without a login or a linked network
  // can stand side by side.
  context.db.RunScript(R"(
    CREATE TABLE IF NOT EXISTS users (
      id TEXT PRIMARY KEY, login_digest TEXT UNIQUE, username TEXT UNIQUE, display_name TEXT, facebook_id TEXT UNIQUE,
      metadata TEXT DEFAULT '{}');
  )");
  Router& router = context.router;
  // This call hands out the session, so it asks for the server key; its handler ignores the
  // caller.
  router.Add(this, &Accounts::AuthenticateDevice, Access::ServerKey);
  router.Add(this, &Accounts::GetAccount);
  router.Add(this, &Accounts::GetUsers);
  router.Add(this, &Accounts::LinkFacebook);
  router.AddProcedure("get_accounts", this, &Accounts::GetAccounts);
  router.AddProcedure("get_player_profile", this, &Accounts::GetPlayerProfile);
  router.AddProcedure("update_account", this, &Accounts::UpdateAccount);
  router.AddProcedure("update_cloud_snapshot", this, &Accounts::UpdateCloudSnapshot);
  router.AddProcedure("unlink_facebook", this, &Accounts::UnlinkFacebook);
  router.AddProcedure("delete_account", this, &Accounts::DeleteAccount);
  // Has to follow the script above, since it reads the users table.
  ForgetLoginsInPreviews();
}

// Runs at each construction. A row whose preview names no login is parsed but not written.
void Accounts::ForgetLoginsInPreviews() {
  for (const auto& row : context_.db.Query("SELECT id, login_digest, metadata FROM users")) {
    UserMetadata metadata = MessageFromJson<UserMetadata>(row.Text(2));
    const std::string preview = WithoutLogin(metadata.cloudsnapshot(), row.Text(1));
    if (preview == metadata.cloudsnapshot()) continue;
    metadata.set_cloudsnapshot(preview);
    context_.db.Run("UPDATE users SET metadata = ? WHERE id = ?", {MessageToJson(metadata), row.Text(0)});
  }
}

// Gives the public view even when the player looks up their own account.
std::optional<api::User> Accounts::Find(const std::string& userId) { return FindWhere("id = ?", userId); }

// An unknown player gives an empty string here, where Get would refuse the call.
std::string Accounts::NetworkIdOf(const std::string& userId) {
  const auto row = context_.db.QueryOne("SELECT facebook_id FROM users WHERE id = ?", {userId});
  return row ? row->Text(0) : "";
}

api::User Accounts::Get(const std::string& userId) {
  std::optional<api::User> user = Find(userId);
  Require(user.has_value(), HttpStatus::kNotFound, "There is no such player");
  return std::move(*user);
}

std::vector<api::User> Accounts::FindAll(const api::GetUsers& keys, const std::string& viewerId) {
  std::vector<api::User> users;
  const auto lookUp = [&](std::string_view condition, const std::vector<std::string>& values) {
    // Each list is measured on its own before its queries run: 1000 ids together with 1000
    // usernames pass, while 1001 ids are refused.
    Require(values.size() <= kMaxLookups, HttpStatus::kBadRequest, "Too many players are asked for");
    for (const std::string& value : values) {
      std::optional<api::User> user = FindWhere(condition, value);
      // The first lookup brings only the public view. When it turns out to be the viewer's own
      // account, by whichever key, a second one fetches the whole; an empty viewerId turns this
      // off.
      if (user && !viewerId.empty() && user->id == viewerId) user = FindWhere("id = ?", viewerId, View::Whole);
      // One player may be asked for by id, by name and by network at once; the first match is kept
      // and the others are dropped.
      if (user && std::ranges::count(users, user->id, &api::User::id) == 0) users.push_back(std::move(*user));
    }
  };
  lookUp("id = ?", keys.ids);
  lookUp("username = ?", keys.usernames);
  lookUp("facebook_id = ?", keys.facebookIds);
  return users;
}

// Returns private fields too, so a caller that shows the result to someone else has to cut it down
// first, as GetPlayerProfile does.
UserMetadata Accounts::Metadata(const std::string& userId) {
  const std::optional<api::User> user = FindWhere("id = ?", userId, View::Whole);
  Require(user.has_value(), HttpStatus::kNotFound, "There is no such player");
  return MessageFromJson<UserMetadata>(user->metadata);
}

// Fields that the edit leaves alone keep their values, and an unknown player is refused before the
// edit runs. The edit must not call EditMetadata for the same player, because the outer write
// would replace the inner one with the older copy.
void Accounts::EditMetadata(const std::string& userId, const std::function<void(UserMetadata&)>& edit) {
  UserMetadata metadata = Metadata(userId);
  edit(metadata);
  context_.db.Run("UPDATE users SET metadata = ? WHERE id = ?", {MessageToJson(metadata), userId});
}

api::SessionTokens Accounts::AuthenticateDevice(const Caller&, const api::AuthenticateDevice& call) {
  RequireLength(call.id, 1, kMaxLoginLength);
  const std::string login = Digest(call.id);
  // A known login gets a session whether or not the call asks to create an account.
  if (const auto user = FindWhere("login_digest = ?", login)) return sessions_.Start(Sessions::kGameServer, user->id);

  Require(call.create, HttpStatus::kNotFound, "There is no such account");
  const std::string userId = NewId();
  // The metadata column takes its default of an empty JSON object. The username is "guest" and up
  // to 12 characters of a fresh secret; the column is UNIQUE, so a name already taken would make
  // the insert fail.
  context_.db.Run("INSERT INTO users (id, login_digest, username) VALUES (?, ?, ?)",
                  {userId, login, "guest" + NewSecret().substr(0, kUsernameDigits)});
  return sessions_.Start(Sessions::kGameServer, userId);
}

api::Account Accounts::GetAccount(const Caller& caller, const api::GetAccount&) {
  std::optional<api::User> user = FindWhere("id = ?", caller.id, View::Whole);
  Require(user.has_value(), HttpStatus::kNotFound, "There is no such player");
  return {std::move(*user)};
}

api::UserList Accounts::GetUsers(const Caller& caller, const api::GetUsers& call) { return {FindAll(call, caller.id)}; }

std::vector<api::Account> Accounts::GetAccounts(const Caller& caller, const gameServer::RequestGetAccounts& request) {
  std::vector<api::Account> accounts;
  // Unknown and repeated ids are dropped, so the answer can be shorter than the request and can't
  // be matched to it by position.
  for (api::User& user : FindAll({.ids = {request.userids().begin(), request.userids().end()}}, caller.id)) {
    accounts.push_back({std::move(user)});
  }
  return accounts;
}

UserMetadata Accounts::GetPlayerProfile(const Caller& caller, const gameServer::RequestGetPlayerProfile& request) {
  const UserMetadata metadata = Metadata(request.userid());
  return request.userid() == caller.id ? metadata : PublicPart(metadata);
}

void Accounts::UpdateAccount(const Caller& caller, const gameServer::RequestUpdateAccount& request) {
  // Zero is allowed, so a player can clear their display name.
  RequireLength(request.displayname(), 0, kMaxDisplayNameLength);
  context_.db.Run("UPDATE users SET display_name = ? WHERE id = ?", {request.displayname(), caller.id});
  // The avatar is written on each call, so a request that leaves it unset replaces the stored one
  // with the field's default.
  EditMetadata(caller.id, [&](UserMetadata& metadata) { metadata.set_avatarid(request.avatarid()); });
}

void Accounts::UpdateCloudSnapshot(const Caller& caller, const std::string& preview) {
  RequireLength(preview, 1, kMaxPreviewLength);
  wire::Parse<api::Done>(preview);  // What it says is the game's business, but it has to be a JSON object.
  const auto login = context_.db.QueryOne("SELECT login_digest FROM users WHERE id = ?", {caller.id});
  const std::string kept = login ? WithoutLogin(preview, login->Text(0)) : preview;
  if (kept != preview)
    Log::Warning("A cloud save preview named its player's login; the server keeps the device's mark instead");
  EditMetadata(caller.id, [&](UserMetadata& metadata) { metadata.set_cloudsnapshot(kept); });
}

// There are no friends to import: the stand-in network has no list that a server could ask for.
void Accounts::LinkFacebook(const Caller& caller, const api::LinkFacebook& call) {
  Require(!call.token.empty(), HttpStatus::kBadRequest, "The access token is missing");
  const std::string facebookId = SocialUserIdOf(call.token);
  const auto holder = FindWhere("facebook_id = ?", facebookId);
  // Linking the same network account again passes, because its holder is then the caller. A
  // different holder is refused here, before the UNIQUE column would stop the update.
  Require(!holder || holder->id == caller.id, HttpStatus::kConflict, "Another account holds this login");
  // Replaces whatever network account was linked before.
  context_.db.Run("UPDATE users SET facebook_id = ? WHERE id = ?", {facebookId, caller.id});
}

// The account is usually not the caller's; the token is what gives the right.
void Accounts::UnlinkFacebook(const Caller&, const gameServer::RequestUnlinkFacebook& request) {
  // The condition is check and change in one: an unknown account, one with nothing linked and one
  // linked to another login all match no row, and the call is then refused.
  const int unlinked = context_.db.Run("UPDATE users SET facebook_id = NULL WHERE id = ? AND facebook_id = ?",
                                       {request.userid(), SocialUserIdOf(request.token())});
  Require(unlinked == 1, HttpStatus::kForbidden, "The token is not that account's login");
}

void Accounts::DeleteAccount(const Caller& caller, const NoArguments&) {
  // These run first, while the player's row can still be read.
  for (const auto& cleanUp : beforeDelete) cleanUp(caller.id);
  sessions_.EndAllOf(caller.id);
  context_.db.Run("DELETE FROM users WHERE id = ?", {caller.id});
}

// The condition becomes part of the SQL text, so callers pass fixed text with a single
// placeholder; whatever comes from a request goes into the bound value.
std::optional<api::User> Accounts::FindWhere(std::string_view condition, const std::string& value, View view) {
  const auto row = context_.db.QueryOne(
      fmt::format("SELECT id, username, display_name, facebook_id, metadata FROM users WHERE {}", condition), {value});
  if (!row) return std::nullopt;
  // An open socket without a status doesn't count, so such a player appears offline; one socket
  // with a status among several is enough.
  const auto showsOnline = [&](const Socket& socket) { return socket.userId == row->Text(0) && socket.status; };
  const std::string metadata =
      view == View::Whole ? row->Text(4) : MessageToJson(PublicPart(MessageFromJson<UserMetadata>(row->Text(4))));
  return api::User{row->Text(0), row->Text(1), row->Text(2),
                   row->Text(3), metadata,     !context_.sockets.Where(showsOnline).empty()};
}

}  // namespace local_server
