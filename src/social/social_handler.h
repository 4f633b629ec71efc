// The game's side of the server's social features.
#pragma once

#include "engine/core/task.h"
#include "server/account_user_data.h"
#include "server/protocol/accounts.pb.h"
#include "server/protocol/storage.pb.h"
#include "server/request_handle.h"

class CloudSaveHandler;

class SocialHandler {
 public:
  virtual ~SocialHandler() = default;

  Task<AccountUserData> AccountGet(RequestHandlePtr handle);
  gameServer::UserMetadata GetUserMetadataFrom(const RequestHandlePtr& handle, std::string_view metadata) const;
  virtual Task<std::optional<gameServer::StorageData>> StorageReadObject(RequestHandlePtr handle,
                                                                         std::string collection, std::string key);
  Task<std::vector<gameServer::StorageData>> StorageListObjects(std::string collection, std::string owner, int limit);
  std::shared_ptr<CloudSaveHandler> cloudSaveHandler;
};
