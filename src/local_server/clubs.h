// Clubs and their rules. A player is in one club at most, and only acts on members of a lower rank.
#pragma once

#include "local_server/chat.h"
#include "server/protocol/clubs.pb.h"

namespace local_server {

class Clubs {
 public:
  Clubs(Context& context, Accounts& accounts, Chat& chat, Notifications& notifications);

 private:
  using Role = gameServer::ClubRole;

  api::GroupList List(const Caller&, const api::ListGroups& call);
  api::UserGroupList ListOfUser(const Caller&, const api::ListUserGroups& call);
  api::GroupUserList ListMembers(const Caller&, const api::ListGroupUsers& call);
  api::Group Create(const Caller& caller, const gameServer::RequestCreateClub& request);
  api::Group Update(const Caller& caller, const gameServer::RequestUpdateClub& request);
  void Delete(const Caller& caller, const gameServer::RequestDeleteClub& request);
  api::Group Join(const Caller& caller, const gameServer::RequestJoinClub& request);
  void Leave(const Caller& caller, const api::LeaveGroup& call);
  void Accept(const Caller& caller, const gameServer::RequestAcceptKickClub& request);
  void Kick(const Caller& caller, const gameServer::RequestAcceptKickClub& request);
  void Promote(const Caller& caller, const gameServer::RequestPromoteDemoteClub& request);
  void Demote(const Caller& caller, const gameServer::RequestPromoteDemoteClub& request);

  api::Group Get(const std::string& clubId);
  std::optional<Role> RoleIn(const std::string& clubId, const std::string& userId);
  Role RequireRank(const std::string& clubId, const std::string& userId, Role least);
  Role RequireOutranks(const Caller& caller, const std::string& clubId, const std::string& userId);
  void RequireClubless(const std::string& userId);
  void RequireVacancy(const std::string& clubId);
  // The highest in rank, and among those the first to join. Requests to join do not count.
  std::optional<api::GroupUser> SeniorBesides(const std::string& clubId, const std::string& userId);

  template <class Request>
  void ApplySettings(const std::string& clubId, const Request& request);
  void EditMetadata(const std::string& clubId, const std::function<void(gameServer::ClubMetadata&)>& edit);
  void SetRole(const std::string& clubId, const std::string& userId, Role role);
  void Admit(const std::string& clubId, const std::string& userId, Role role, gameServer::ChatCode event);
  void Remove(const std::string& clubId, const std::string& userId, gameServer::ChatCode event);
  void Depart(const std::string& clubId, const std::string& userId);
  void Disband(const std::string& clubId);
  // Takes in or turns down the player's requests that the resident leader of a standing club has had a while.
  void AnswerResidentsRequests(const std::string& userId);
  // Founds each standing club of the content that is missing, as on a first start or after its last member left.
  void FoundStandingClubs();

  Context& context_;
  Accounts& accounts_;
  Chat& chat_;
  Notifications& notifications_;
};

}  // namespace local_server
