/*
 * Answers reads and writes of small named texts from two sources: rows of the objects table, and
 * objects without an owner that are made from the server's content on each call. Single reads meet
 * in Find, which applies the readers column, while List and ListForConsole run queries of their
 * own. What callers write passes its checks and RequireRoom before Put, the one place that inserts
 * a row; the server's own code goes through Save straight to Put.
 */
#include "local_server/storage.h"

namespace local_server {
namespace {

constexpr size_t kMaxNameLength = 128;
// What one player's game keeps is a cloud save, a picture and a few records; this is many times that, and still keeps a
// stranger from filling the server's disk.
constexpr int64_t kMostObjectsPerPlayer = 64;
// 2 << 20 is 2 * 1,048,576 = 2,097,152.
constexpr int64_t kMostBytesPerPlayer = 2 << 20;
// Write refuses these to players. Save and Put do not look at the list, so the server's own code
// can still fill them.
constexpr std::string_view kServerKept[] = {kReferrals, kClaimedPromos, kPurchases, kTournaments, kCompensation};
// Followed by the game's version. Every version gets the same configurations.
constexpr std::string_view kConfigCollectionPrefix = "config_";
// ListForConsole adds the published objects under this owner; Find and List know them by an empty
// one.
constexpr std::string_view kConsoleSystemOwner = "00000000-0000-0000-0000-000000000000";

struct ConfigHeader {
  std::string configName;
  std::string configId;
  FIELDS(configName, configId)
};

struct ConfigHeaders {
  std::vector<ConfigHeader> headers;
  FIELDS(headers)
};

}  // namespace

Storage::Storage(Context& context, Accounts& accounts) : context_(context) {
  context.db.RunScript(R"(
    CREATE TABLE IF NOT EXISTS objects (
      collection TEXT, key TEXT, owner TEXT, value TEXT, readers INTEGER, version INTEGER, created TEXT, updated TEXT,
      PRIMARY KEY (owner, collection, key));
  )");
  // An earlier server let the HTTP key keep testers' saves under any player's id, where they took that player's share.
  context.db.Run("DELETE FROM objects WHERE collection = ? AND owner != ?", {api::kTestSaves, api::kTestersAccountId});
  context.router.Add(this, &Storage::Read);
  context.router.Add(this, &Storage::List);
  context.router.AddProcedure("write_storage", this, &Storage::Write);
  context.router.AddProcedure("get_online_storage", this, &Storage::ReadWithKey, Access::HttpKey);
  context.router.AddProcedure("update_online_storage", this, &Storage::WriteWithKey, Access::HttpKey);
  // The table has no foreign key to the accounts, so a deleted account's objects must go here. The
  // hook and the routes hold a bare pointer to this Storage, which must outlive their use.
  accounts.beforeDelete.push_back(
      [this](const std::string& userId) { context_.db.Run("DELETE FROM objects WHERE owner = ?", {userId}); });
}

// Checks neither the owner's share nor the server-kept collections. What it stores still counts in
// RequireRoom when that owner next writes.
void Storage::Save(const Id& id, const google::protobuf::Message& message, Readers readers) {
  Put(id, MessageToJson(message), readers);
}

// Every copy of the game carries the console's login, so it shows no more than a player could read.
gameServer::StorageDataCollection Storage::ListForConsole(const std::string& owner, const std::string& collection) {
  gameServer::StorageDataCollection page;
  // Returns the new entry, so that the loop over the rows can add the version and times, which
  // published objects do not have.
  const auto add = [&](const api::StorageObject& object) -> gameServer::StorageData& {
    gameServer::StorageData& data = *page.add_objects();
    data.set_collection(object.collection);
    data.set_key(object.key);
    data.set_user_id(object.userId);
    data.set_value(object.value);
    data.set_permission_read(kEveryone);
    return data;
  };
  if (owner == kConsoleSystemOwner) std::ranges::for_each(PublishedIn(collection), add);
  // ?2 IN ('', collection) holds for each row when no collection is asked for, and otherwise only
  // for rows of that one: 'promos' leaves out 'referrals'.
  for (const auto& row :
       context_.db.Query("SELECT collection, key, value, version, created, updated FROM objects "
                         "WHERE owner = ?1 AND ?2 IN ('', collection) AND readers = ?3 ORDER BY collection, key",
                         {owner, collection, kEveryone})) {
    gameServer::StorageData& data = add({row.Text(0), row.Text(1), owner, row.Text(2)});
    data.set_version(row.Text(3));
    data.set_create_time(row.Text(4));
    data.set_update_time(row.Text(5));
  }
  page.set_total_count(page.objects_size());
  return page;
}

// An object that is missing and one that the caller may not read give the same empty list.
api::StorageObjectList Storage::Read(const Caller& caller, const api::ReadStorageObject& call) {
  const auto object = Find({call.collection, call.key, call.userId}, caller.id);
  return object ? api::StorageObjectList{{*object}} : api::StorageObjectList{};
}

api::StorageObjectList Storage::List(const Caller& caller, const api::ListStorageObjects& call) {
  const size_t limit = PageSize(call.limit);
  api::StorageObjectList list;
  if (call.userId.empty()) list.objects = PublishedIn(call.collection);
  for (const auto& row :
       context_.db.Query("SELECT key, value FROM objects WHERE owner = ? AND collection = ? "
                         "AND (readers = ? OR owner = ?) ORDER BY key LIMIT ?",
                         {call.userId, call.collection, kEveryone, caller.id, PageSize(call.limit)})) {
    list.objects.push_back({call.collection, row.Text(0), call.userId, row.Text(1)});
  }
  // PublishedIn knows no limit, so the list is cut here: of 12 published objects under a limit of
  // 10, the last two fall away.
  if (list.objects.size() > limit) list.objects.resize(limit);
  return list;
}

void Storage::Write(const Caller& caller, const gameServer::RequestUpdateOnlineStorage& request) {
  const gameServer::StorageData& data = request.data();
  RequireSelf(caller, request.userid());
  Require(std::ranges::count(kServerKept, data.collection()) == 0, HttpStatus::kForbidden,
          "Only the server writes this collection");
  RequireRoom({data.collection(), data.key(), caller.id}, data.value().size());
  // Stored under the caller's own id. A permission other than kEveryone counts as private, so an
  // unknown number never opens an object to others.
  Put({data.collection(), data.key(), caller.id}, data.value(),
      request.permissionread() == kEveryone ? kEveryone : kOwnerOnly);
}

// Counts the owner's other objects and leaves out the one about to be replaced. A player with 64
// objects may thus rewrite one, as 63 others are below the limit, but not add a 65th. The coalesce
// is needed because a sum over no rows is NULL.
void Storage::RequireRoom(const Id& id, size_t bytes) {
  const auto others = context_.db.QueryOne(
      "SELECT count(*), coalesce(sum(length(value)), 0) FROM objects WHERE owner = ? AND NOT (collection = ? AND key = "
      "?)",
      {id.owner, id.collection, id.key});
  Require(others->Int64(0) < kMostObjectsPerPlayer, HttpStatus::kTooLarge, "The player keeps too many objects");
  Require(others->Int64(1) + static_cast<int64_t>(bytes) <= kMostBytesPerPlayer, HttpStatus::kTooLarge,
          "The player's storage is full");
}

// The HTTP key ships with the game too, and so opens nothing private.
std::string Storage::ReadWithKey(const Caller&, const gameServer::StorageData& wanted) {
  const auto object = Find({wanted.collection(), wanted.key(), wanted.user_id()}, "");
  // An object that is not open to this reader gets the same answer as a missing one.
  Require(object.has_value(), HttpStatus::kNotFound, "There is no such object");
  return object->value;
}

// Every copy of the game carries the key, and player ids are public, so the key writes testers' saves into the
// testers' own account and nowhere else; that account's share of the server bounds what all of them keep.
void Storage::WriteWithKey(const Caller&, const gameServer::RequestUpdateOnlineStorage& request) {
  const gameServer::StorageData& data = request.data();
  Require(data.collection() == api::kTestSaves && request.userid() == api::kTestersAccountId, HttpStatus::kForbidden,
          "The HTTP key only writes testers' saves into the testers' account");
  Require(data.value().size() <= api::kMostTestSaveLength, HttpStatus::kTooLarge, "A tester's save is too long");
  const Id id{api::kTestSaves, data.key(), std::string(api::kTestersAccountId)};
  RequireRoom(id, data.value().size());
  // Readable by everyone, as ReadWithKey does not read as the testers' account and would not find
  // a private save.
  Put(id, data.value(), kEveryone);
}

// An id without an owner is looked up in the content alone and never reaches the database. For the
// rest, the query itself checks the reader, so a row that comes back may be shown.
std::optional<api::StorageObject> Storage::Find(const Id& id, const std::string& reader) {
  const std::string collection(id.collection);
  if (id.owner.empty()) {
    for (api::StorageObject& object : PublishedIn(collection)) {
      if (object.key == id.key) return std::move(object);
    }
    return std::nullopt;
  }
  const auto row = context_.db.QueryOne(
      "SELECT value FROM objects WHERE owner = ? AND collection = ? AND key = ? AND (readers = ? OR owner = ?)",
      {id.owner, id.collection, id.key, kEveryone, reader});
  if (!row) return std::nullopt;
  return api::StorageObject{collection, std::string(id.key), id.owner, row->Text(0)};
}

// The objects carry the collection's name as it was asked for: config_1 and config_2 give the same
// keys and values under different collections.
std::vector<api::StorageObject> Storage::PublishedIn(const std::string& collection) const {
  if (collection == kTournaments) return {{collection, "config", "", context_.content.tournaments}};
  if (!collection.starts_with(kConfigCollectionPrefix)) return {};

  std::vector<api::StorageObject> objects;
  ConfigHeaders index;
  for (const RemoteConfig& config : context_.content.configs) {
    objects.push_back({collection, config.configName, "", config.value});
    index.headers.push_back({config.configName, config.configId});
  }
  // The index comes last and pairs each configuration's name with its id, so that a reader can
  // learn the ids without the values.
  objects.push_back({collection, "onlineConfigHeader", "", ToJson(index)});
  return objects;
}

void Storage::Put(const Id& id, std::string_view value, Readers readers) {
  RequireLength(id.collection, 1, kMaxNameLength);
  RequireLength(id.key, 1, kMaxNameLength);
  // The conflict is on owner, collection and key. A replaced row keeps its created time and counts
  // its version up: after three writes it stands at 3, with the first write's created and the
  // third's updated.
  context_.db.Run(
      "INSERT INTO objects VALUES (?1, ?2, ?3, ?4, ?5, 1, ?6, ?6) "
      "ON CONFLICT DO UPDATE SET value = ?4, readers = ?5, version = version + 1, updated = ?6",
      {id.collection, id.key, id.owner, value, readers, context_.NowText()});
}

}  // namespace local_server
