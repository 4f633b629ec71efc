#include "assets/asset_util.h"

#include "engine/core/not_built.h"

void AssetUtil::Init(bool firstTimePlaying) { NOT_BUILT(); }

void AssetUtil::Reset() { NOT_BUILT(); }

Task<> AssetUtil::ReadCRCList() {
  NOT_BUILT();
  return {};
}

void AssetUtil::LoadCurrentBundleCRC() { NOT_BUILT(); }

void AssetUtil::SaveCurrentBundleCRC() { NOT_BUILT(); }

auto AssetUtil::GetVersionsPath() -> Path {
  NOT_BUILT();
  return {};
}

auto AssetUtil::GetRootBundlePath() -> Path {
  NOT_BUILT();
  return {};
}

auto AssetUtil::GetBundlePath(std::string_view bundleName) -> Path {
  NOT_BUILT();
  return {};
}

auto AssetUtil::GetBundleStreamingAssetsPath(std::string_view bundleName) -> Path {
  NOT_BUILT();
  return {};
}

bool AssetUtil::BundleExistPersistent(std::string_view bundleName) {
  NOT_BUILT();
  return {};
}

bool AssetUtil::BundleExistStreaming(std::string_view bundleName) {
  NOT_BUILT();
  return {};
}

auto AssetUtil::FindBundle(std::string_view bundleName) -> Path {
  NOT_BUILT();
  return {};
}

auto AssetUtil::OpenBundle(std::string_view bundleName) -> Ref<Bundle> {
  NOT_BUILT();
  return {};
}

bool AssetUtil::SetAsideDamagedBundle(std::string_view bundleName) {
  NOT_BUILT();
  return {};
}

void AssetUtil::DeleteDownloadedBundles() { NOT_BUILT(); }

void AssetUtil::CreateDirectory(const Path& path) { NOT_BUILT(); }

void AssetUtil::DeleteDirectory(const Path& path) { NOT_BUILT(); }

void AssetUtil::DeleteFile(const Path& path) { NOT_BUILT(); }

void AssetUtil::WriteFile(std::string_view bytes, const Path& path) { NOT_BUILT(); }

bool AssetUtil::DirectoryExists(const Path& path) {
  NOT_BUILT();
  return {};
}

void AssetUtil::DirectoryCreate(const Path& path) { NOT_BUILT(); }

void AssetUtil::DirectoryDelete(const Path& path, bool recursive) { NOT_BUILT(); }

auto AssetUtil::DirectoryGetFiles(const Path& path, const std::string& pattern) -> std::vector<Path> {
  NOT_BUILT();
  return {};
}

bool AssetUtil::FileExists(const Path& path) {
  NOT_BUILT();
  return {};
}

void AssetUtil::FileCreate(const Path& path) { NOT_BUILT(); }

void AssetUtil::FileWriteText(const Path& path, std::string_view text) { NOT_BUILT(); }

std::string AssetUtil::FileReadText(const Path& path) {
  NOT_BUILT();
  return {};
}

void AssetUtil::FileWriteBytes(const Path& path, const std::vector<uint8_t>& bytes) { NOT_BUILT(); }

auto AssetUtil::FileReadBytes(const Path& path) -> std::vector<uint8_t> {
  NOT_BUILT();
  return {};
}

void AssetUtil::FileDelete(const Path& path) { NOT_BUILT(); }

void AssetUtil::FileMove(const Path& source, const Path& target) { NOT_BUILT(); }
