#include "assets/asset_util.h"

#include <fnmatch.h>

#include <fstream>

#include "app/g.h"
#include "app/parameter.h"
#include "assets/download_manager.h"
#include "assets/header_data.h"
#include "assets/intact_downloads.h"
#include "data/save/save_data_manager.h"
#include "data/save/user_data.h"
#include "engine/content/bundle.h"
#include "engine/core/frame.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "framework/zoq.h"
#include "platform/platform.h"

namespace fs = std::filesystem;

namespace {

const ResetHook kReset = ResetHook::For(AssetUtil::crcRead, AssetUtil::currentBundleCRC, AssetUtil::streamingAssetsCRC,
                                        AssetUtil::readAgain, AssetUtil::setAside, AssetUtil::inUseWhileFetched);

fs::path ShippedFolder() { return Content::Folder() / "shipped"; }

BundleCRCList LoadList(const std::string& key) {
  return Zoq::Save()->GetData<BundleCRCList>(key).value_or(BundleCRCList());
}

void WarnOf(const std::error_code& error, std::string_view action, const fs::path& path) {
  if (error) Log::Warning("Cannot {} {}: {}", action, path.string(), error.message());
}

[[noreturn]] void ThrowFileError(const std::string& what, const fs::path& path) {
  throw fs::filesystem_error(what, path, std::error_code(errno, std::generic_category()));
}

void AdoptBuildList() {
  try {
    BundleCRCList list;
    FromJsonOverwrite(AssetUtil::FileReadText(ShippedFolder() / Parameter::DEFAULT_CRC_LIST), list);
    AssetUtil::currentBundleCRC = AssetUtil::streamingAssetsCRC = list;
  } catch (const std::runtime_error& error) {
    Log::Warning("The list of shipped bundles is unreadable: {}", error.what());
    return;
  }
  AssetUtil::SaveCurrentBundleCRC();
  Zoq::Save()->SetData(Parameter::STREAMING_ASSET_CRC_KEY, AssetUtil::streamingAssetsCRC);
}

// The manifest of a download names its entries after its CRC's line. Null where no header lists the download, or its
// manifest is not there to read or names none.
std::optional<std::set<std::string, std::less<>>> EntriesThatItsManifestNames(std::string_view bundleName) {
  const auto& downloads = *Zoq::Download();
  for (const auto* header : {&downloads.headerData, &downloads.headerDataForHomeDecor, &downloads.headerDataForTLS,
                             &downloads.headerDataForLO, &downloads.headerDataForMiniGame}) {
    if (!*header) continue;
    const auto asset = std::ranges::find((*header)->assets, bundleName, &OnlineAsset::assetName);
    if (asset == (*header)->assets.end()) continue;
    std::ifstream manifest(AssetUtil::GetBundlePath(asset->manifestName));
    std::string line;
    if (!std::getline(manifest, line)) return std::nullopt;
    std::set<std::string, std::less<>> entries;
    while (std::getline(manifest, line)) entries.insert(line);
    return entries.empty() ? std::nullopt : std::optional(std::move(entries));
  }
  return std::nullopt;
}

enum class Soundness { Damaged, Sound, SoundButNotHeldToItsManifest };

// Read whole, every entry of it, and holding the entries that its manifest names, no more and no fewer: a changed
// letter of a name in its directory reads as another entry. Without a manifest to hold it to, as with no header at a
// start without internet, such a change cannot be told.
Soundness SoundnessOf(const Bundle& bundle, std::string_view bundleName) {
  if (!bundle.IsIntact()) return Soundness::Damaged;
  const auto named = EntriesThatItsManifestNames(bundleName);
  if (!named) return Soundness::SoundButNotHeldToItsManifest;
  const std::vector<std::string> names = bundle.EntryNames();
  return std::set<std::string, std::less<>>(names.begin(), names.end()) == *named ? Soundness::Sound
                                                                                  : Soundness::Damaged;
}

bool Sound(const Bundle& bundle, std::string_view bundleName) {
  return SoundnessOf(bundle, bundleName) != Soundness::Damaged;
}

// Null when there is no such download, or no longer. What it finds sound is kept on the device at once, or by the
// caller once it has looked at them all.
Ref<Bundle> OpenIntactDownload(std::string_view bundleName, bool keepNow = true) {
  const fs::path file = AssetUtil::GetBundlePath(bundleName);
  const auto bundle = Bundle::Open(file);
  if (bundle && IntactDownloads::Vouch(file)) return bundle;
  if (bundle && Sound(*bundle, bundleName)) {
    IntactDownloads::Record(file, keepNow);
    return bundle;
  }
  if (bundle) bundle->Unload(true);
  AssetUtil::SetAsideDamagedBundle(bundleName);
  return nullptr;
}

fs::path SetAsidePath(std::string_view bundleName) {
  return AssetUtil::GetBundlePath(bundleName).string() + ".damaged";
}

// A damaged download set aside by an earlier run is of no more use: the game reads the one fetched in its place, or
// fetches one. Left, they would pile up on the player's disk.
void RemoveSetAsideByEarlierRuns() {
  std::error_code error;
  std::vector<fs::path> setAside;
  for (const auto& entry : fs::directory_iterator(AssetUtil::GetRootBundlePath(), error)) {
    if (entry.path().extension() == ".damaged") setAside.push_back(entry.path());
  }
  WarnOf(error, "list", AssetUtil::GetRootBundlePath());
  for (const fs::path& file : setAside) AssetUtil::DeleteFile(file);
}

// Found now, a damaged bundle is simply fetched again. Found by a level that needs it, it would be too late. A download
// already found sound and unchanged since is not even opened: opening reads its whole directory into fresh memory.
void SetAsideDamagedDownloads() {
  for (const CRCData& entry : std::vector(AssetUtil::currentBundleCRC.files)) {
    if (IntactDownloads::Vouch(AssetUtil::GetBundlePath(entry.fileName))) continue;
    if (const auto bundle = OpenIntactDownload(entry.fileName, false)) bundle->Unload(true);
  }
  IntactDownloads::Keep();
}

}  // namespace

void AssetUtil::Init(bool firstTimePlaying) {
  Reset();
  readAgain.clear();
  setAside.clear();
  inUseWhileFetched.clear();
  streamingAssetsCRC = LoadList(Parameter::STREAMING_ASSET_CRC_KEY);
  if (firstTimePlaying) DeleteDownloadedBundles();
  CreateDirectory(GetRootBundlePath());
  RemoveSetAsideByEarlierRuns();
  // Without a build list no shipped bundle would ever be found, so a lost one is read again too.
  if (firstTimePlaying || G::userData->updateUser || streamingAssetsCRC.files.empty()) Detach(ReadCRCList());
  SetAsideDamagedDownloads();
}

void AssetUtil::Reset() { crcRead = false; }

// The list is a small local file, so the task has ended when it returns.
Task<> AssetUtil::ReadCRCList() {
  if (!std::exchange(crcRead, true)) AdoptBuildList();
  co_return;
}

void AssetUtil::LoadCurrentBundleCRC() { currentBundleCRC = LoadList(Parameter::BUNDLE_CRC_KEY); }

void AssetUtil::SaveCurrentBundleCRC() { Zoq::Save()->SetData(Parameter::BUNDLE_CRC_KEY, currentBundleCRC); }

fs::path AssetUtil::GetVersionsPath() { return Platform::DataFolder().string() + Parameter::BUNDLE_FOLDER; }

fs::path AssetUtil::GetRootBundlePath() { return GetVersionsPath() / Parameter::GetFullAppVersion(); }

fs::path AssetUtil::GetBundlePath(std::string_view bundleName) { return GetRootBundlePath() / bundleName; }

fs::path AssetUtil::GetBundleStreamingAssetsPath(std::string_view bundleName) { return ShippedFolder() / bundleName; }

bool AssetUtil::BundleExistPersistent(std::string_view bundleName) { return FileExists(GetBundlePath(bundleName)); }

bool AssetUtil::BundleExistStreaming(std::string_view bundleName) {
  return streamingAssetsCRC.GetCRCData(bundleName) != nullptr;
}

// The manifest's first line reads "CRC: " and the bundle's CRC.
bool AssetUtil::DownloadIsOf(const OnlineAsset& asset) {
  std::error_code error;
  const auto size = fs::file_size(GetBundlePath(asset.assetName), error);
  if (error || static_cast<int64_t>(size) != asset.assetSize) return false;
  std::ifstream manifest(GetBundlePath(asset.manifestName));
  std::string line;
  if (!std::getline(manifest, line)) return false;
  constexpr std::string_view kCrc = "CRC:";
  if (!line.starts_with(kCrc)) return false;
  std::string_view crc = std::string_view(line).substr(kCrc.size());
  while (!crc.empty() && std::isspace(static_cast<unsigned char>(crc.front()))) crc.remove_prefix(1);
  while (!crc.empty() && std::isspace(static_cast<unsigned char>(crc.back()))) crc.remove_suffix(1);
  return crc == asset.assetCRC;
}

fs::path AssetUtil::FindBundle(std::string_view bundleName) {
  if (BundleExistPersistent(bundleName)) return GetBundlePath(bundleName);
  if (BundleExistStreaming(bundleName)) return GetBundleStreamingAssetsPath(bundleName);
  return {};
}

Ref<Bundle> AssetUtil::OpenBundle(std::string_view bundleName) {
  if (auto bundle = OpenIntactDownload(bundleName)) return bundle;
  return Bundle::Open(GetBundleStreamingAssetsPath(bundleName));
}

bool AssetUtil::SetAsideDamagedBundle(std::string_view bundleName) {
  if (!BundleExistPersistent(bundleName)) return false;
  const fs::path file = GetBundlePath(bundleName);
  Log::Warning("The downloaded bundle '{}' is damaged; setting it aside", bundleName);
  IntactDownloads::Forget(file);
  std::error_code error;
  fs::rename(file, SetAsidePath(bundleName), error);
  WarnOf(error, "move", file);

  // The version in use is now the shipped one, if there is one.
  currentBundleCRC.Remove(bundleName);
  if (const CRCData* shipped = streamingAssetsCRC.GetCRCData(bundleName)) currentBundleCRC.files.push_back(*shipped);
  SaveCurrentBundleCRC();
  return !error;
}

void AssetUtil::RemoveSetAsideUnlessRead(std::string_view bundleName) {
  if (!inUseWhileFetched.contains(bundleName) && FileExists(SetAsidePath(bundleName))) {
    DeleteFile(SetAsidePath(bundleName));
  }
}

AssetUtil::ReadAgain AssetUtil::SetAsideIfDamaged(std::string_view bundleName) {
  if (!BundleExistPersistent(bundleName) || readAgain.contains(bundleName)) return ReadAgain::NotRead;
  const auto bundle = Bundle::Open(GetBundlePath(bundleName));
  const Soundness soundness = bundle ? SoundnessOf(*bundle, bundleName) : Soundness::Damaged;
  if (bundle) bundle->Unload(true);
  // One that could not be held to its manifest is read again once its header has come.
  if (soundness != Soundness::SoundButNotHeldToItsManifest) readAgain.emplace(bundleName);
  if (soundness != Soundness::Damaged) return ReadAgain::Sound;
  if (!SetAsideDamagedBundle(bundleName)) return ReadAgain::NotRead;
  setAside.emplace(bundleName);
  return ReadAgain::SetAside;
}

void AssetUtil::DeleteDownloadedBundles() { DeleteDirectory(GetRootBundlePath()); }

void AssetUtil::CreateDirectory(const Path& path) {
  std::error_code error;
  fs::create_directories(path, error);
  WarnOf(error, "create", path);
}

void AssetUtil::DeleteDirectory(const Path& path) {
  std::error_code error;
  fs::remove_all(path, error);
  WarnOf(error, "delete", path);
}

void AssetUtil::DeleteFile(const Path& path) {
  std::error_code error;
  fs::remove(path, error);
  WarnOf(error, "delete", path);
}

void AssetUtil::WriteFile(std::string_view bytes, const Path& path) {
  std::ofstream file(path, std::ios::binary);
  if (!(file << bytes).flush()) ThrowFileError("cannot write", path);
}

bool AssetUtil::DirectoryExists(const Path& path) {
  std::error_code ignored;
  return fs::is_directory(path, ignored);
}

void AssetUtil::DirectoryCreate(const Path& path) { fs::create_directories(path); }

void AssetUtil::DirectoryDelete(const Path& path, bool recursive) {
  if (recursive) {
    fs::remove_all(path);
  } else {
    fs::remove(path);
  }
}

std::vector<fs::path> AssetUtil::DirectoryGetFiles(const Path& path, const std::string& pattern) {
  std::vector<Path> files;
  for (const auto& entry : fs::directory_iterator(path)) {
    if (entry.is_regular_file() && fnmatch(pattern.c_str(), entry.path().filename().c_str(), 0) == 0)
      files.push_back(entry);
  }
  std::ranges::sort(files);
  return files;
}

bool AssetUtil::FileExists(const Path& path) {
  std::error_code ignored;
  return fs::is_regular_file(path, ignored);
}

void AssetUtil::FileCreate(const Path& path) { WriteFile("", path); }

void AssetUtil::FileWriteText(const Path& path, std::string_view text) { WriteFile(text, path); }

std::string AssetUtil::FileReadText(const Path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) ThrowFileError("cannot read", path);
  return {std::istreambuf_iterator(file), {}};
}

void AssetUtil::FileWriteBytes(const Path& path, const std::vector<uint8_t>& bytes) {
  WriteFile(std::string(bytes.begin(), bytes.end()), path);
}

std::vector<uint8_t> AssetUtil::FileReadBytes(const Path& path) {
  const std::string bytes = FileReadText(path);
  return {bytes.begin(), bytes.end()};
}

void AssetUtil::FileDelete(const Path& path) { fs::remove(path); }

void AssetUtil::FileMove(const Path& source, const Path& target) { fs::rename(source, target); }
