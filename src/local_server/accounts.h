// Player accounts. An account belongs to a login: the installation's random id, or the player's games-service id,
// which is how a second device finds the cloud save.
#pragma once

#include "local_server/sessions.h"
#include "server/protocol/accounts.pb.h"

namespace local_server {

class Accounts {
 public:
  Accounts(Context& context, Sessions& sessions);

  // What others may see of a player: their metadata holds only its public fields.
  std::optional<api::User> Find(const std::string& userId);
  // Refuses the call when there is no such player.
  api::User Get(const std::string& userId);
  // Each player once; ids and names that nobody has are skipped. The viewer sees the whole of their own account.
  std::vector<api::User> FindAll(const api::GetUsers& keys, const std::string& viewerId = {});

  // The social network account linked to the player's, or empty.
  std::string NetworkIdOf(const std::string& userId);
  gameServer::UserMetadata Metadata(const std::string& userId);
  void EditMetadata(const std::string& userId, const std::function<void(gameServer::UserMetadata&)>& edit);

  // For what the database cannot clear away by itself when an account goes.
  std::vector<std::function<void(const std::string& userId)>> beforeDelete;

 private:
  api::SessionTokens AuthenticateDevice(const Caller&, const api::AuthenticateDevice& call);
  api::Account GetAccount(const Caller& caller, const api::GetAccount&);
  api::UserList GetUsers(const Caller&, const api::GetUsers& call);
  std::vector<api::Account> GetAccounts(const Caller&, const gameServer::RequestGetAccounts& request);
  gameServer::UserMetadata GetPlayerProfile(const Caller&, const gameServer::RequestGetPlayerProfile& request);
  void UpdateAccount(const Caller& caller, const gameServer::RequestUpdateAccount& request);
  void UpdateCloudSnapshot(const Caller& caller, const std::string& preview);
  void LinkFacebook(const Caller& caller, const api::LinkFacebook& call);
  void UnlinkFacebook(const Caller&, const gameServer::RequestUnlinkFacebook& request);
  void DeleteAccount(const Caller& caller, const NoArguments&);

  enum class View { Public, Whole };
  std::optional<api::User> FindWhere(std::string_view condition, const std::string& value, View view = View::Public);
  // Earlier versions of the game put the player's login into the cloud save's preview, where it has no place.
  void ForgetLoginsInPreviews();

  Context& context_;
  Sessions& sessions_;
};

}  // namespace local_server
