#include "server/social_manager.h"

#include "engine/core/not_built.h"

Task<> SocialManager::CheckAndInitializeSession(RequestHandlePtr handle, bool forceReauth) {
  NOT_BUILT();
  return {};
}

std::string SocialManager::GetNakamaId() const {
  NOT_BUILT();
  return {};
}

auto SocialManager::UploadCloudSave(RequestHandlePtr handle, std::string saveData, std::string previewData)
    -> Task<std::string> {
  NOT_BUILT();
  return {};
}

auto SocialManager::DownloadCloudSave(RequestHandlePtr handle) -> Task<std::string> {
  NOT_BUILT();
  return {};
}

auto SocialManager::AccountFBSearch(RequestHandlePtr handle, std::string fbId) -> Task<std::vector<AccountUserData>> {
  NOT_BUILT();
  return {};
}

auto SocialManager::LinkFacebookAccount(RequestHandlePtr handle, std::string userId, std::string token)
    -> Task<AccountUserData> {
  NOT_BUILT();
  return {};
}

Task<> SocialManager::UnlinkFacebookAccount(RequestHandlePtr handle, std::string payload) {
  NOT_BUILT();
  return {};
}

auto SocialManager::GetActiveLiveEvents() -> Task<std::optional<std::vector<api::LiveEvent>>> {
  NOT_BUILT();
  return {};
}

void SocialManager::SetSegmentName(const std::string& segmentName) { NOT_BUILT(); }

void SocialManager::Init(Ref<Main> main) { NOT_BUILT(); }

void SocialManager::Update() { NOT_BUILT(); }

void SocialManager::OnApplicationQuit() { NOT_BUILT(); }

Task<> SocialManager::ReAuthenticateSatori() {
  NOT_BUILT();
  return {};
}
