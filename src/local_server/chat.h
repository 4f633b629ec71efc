// Chat channels and their history: rooms for everyone, one channel for each club, and direct ones between two players.
#pragma once

#include "local_server/friends.h"

namespace local_server {

class Chat {
 public:
  Chat(Context& context, Accounts& accounts, Friends& friends, Notifications& notifications);

  // Writes to a club's channel that something happened to one of its members.
  void Announce(const std::string& clubId, gameServer::ChatCode event, const std::string& memberId);
  // Takes a former member's sockets out of the club's channel.
  void Dismiss(const std::string& clubId, const std::string& userId);
  void EraseClubHistory(const std::string& clubId);
  void LeaveAll(Socket& socket);

  // Set by the clubs, which come later.
  std::function<bool(const std::string& clubId, const std::string& userId)> isClubMember;

 private:
  api::Channel Join(const Caller& caller, const api::JoinChat& call);
  void Leave(const Caller& caller, const api::LeaveChat& call);
  void Write(const Caller& caller, const api::WriteChatMessage& call);
  api::ChannelMessageList History(const Caller& caller, const api::ListChannelMessages& call);

  std::string ChannelFor(const Caller& caller, const api::JoinChat& call);
  void RequireAccess(const std::string& channelId, const std::string& userId);
  void Remove(Socket& socket, std::string channelId);
  void Publish(api::ChannelMessage message, bool persistent);
  std::string CursorIfAny(const std::string& channelId, char direction, int64_t position);

  Context& context_;
  Accounts& accounts_;
  Friends& friends_;
  Notifications& notifications_;
};

}  // namespace local_server
