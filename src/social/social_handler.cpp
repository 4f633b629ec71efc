#include "social/social_handler.h"

#include "engine/core/not_built.h"

auto SocialHandler::AccountGet(RequestHandlePtr handle) -> Task<AccountUserData> {
  NOT_BUILT();
  return {};
}

auto SocialHandler::GetUserMetadataFrom(const RequestHandlePtr& handle, std::string_view metadata) const
    -> gameServer::UserMetadata {
  NOT_BUILT();
  return {};
}

auto SocialHandler::StorageReadObject(RequestHandlePtr handle, std::string collection, std::string key)
    -> Task<std::optional<gameServer::StorageData>> {
  NOT_BUILT();
  return {};
}

auto SocialHandler::StorageListObjects(std::string collection, std::string owner, int limit)
    -> Task<std::vector<gameServer::StorageData>> {
  NOT_BUILT();
  return {};
}
