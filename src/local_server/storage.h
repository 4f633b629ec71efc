// Storage objects: the players' own, kept in the database, and the server's, which come from its content.
#pragma once

#include "local_server/accounts.h"
#include "server/protocol/storage.pb.h"

namespace local_server {

// Collections that only the server writes for a player.
inline constexpr std::string_view kReferrals = "referrals";
inline constexpr std::string_view kClaimedPromos = "promos";
inline constexpr std::string_view kPurchases = "purchases";
inline constexpr std::string_view kTournaments = "tournaments";
// Rewards owed to a player, which the developers' console writes and the player's game claims.
inline constexpr std::string_view kCompensation = "compensation";

class Storage {
 public:
  enum Readers { kOwnerOnly = 1, kEveryone = 2 };

  struct Id {
    std::string_view collection;
    std::string_view key;
    std::string owner;
  };

  Storage(Context& context, Accounts& accounts);

  // An empty message when there is no such object.
  template <class Message>
  Message Load(const Id& id) {
    const auto object = Find(id, id.owner);
    return object ? MessageFromJson<Message>(object->value) : Message();
  }
  void Save(const Id& id, const google::protobuf::Message& message, Readers readers);

  // The console's listing of an owner's objects, in one collection or (empty) in all.
  gameServer::StorageDataCollection ListForConsole(const std::string& owner, const std::string& collection);

 private:
  api::StorageObjectList Read(const Caller& caller, const api::ReadStorageObject& call);
  api::StorageObjectList List(const Caller& caller, const api::ListStorageObjects& call);
  void Write(const Caller& caller, const gameServer::RequestUpdateOnlineStorage& request);
  std::string ReadWithKey(const Caller&, const gameServer::StorageData& wanted);
  void WriteWithKey(const Caller&, const gameServer::RequestUpdateOnlineStorage& request);

  std::optional<api::StorageObject> Find(const Id& id, const std::string& reader);
  std::vector<api::StorageObject> PublishedIn(const std::string& collection) const;
  // Refuses a write that would take the owner past their share of the server.
  void RequireRoom(const Id& id, size_t bytes);
  void Put(const Id& id, std::string_view value, Readers readers);

  Context& context_;
};

}  // namespace local_server
