// The folders that hold bundles, and the CRC lists of what the device and the build have.
#pragma once

#include <filesystem>
#include <set>

#include "assets/bundle_crc_list.h"
#include "engine/core/task.h"

class Bundle;
struct OnlineAsset;

class AssetUtil {
 public:
  using Path = std::filesystem::path;

  static inline bool crcRead = false;
  static inline BundleCRCList currentBundleCRC;    // The device list: every bundle in the version now in use.
  static inline BundleCRCList streamingAssetsCRC;  // The build list: the bundles that ship with the game.
  static inline std::set<std::string, std::less<>> readAgain;  // Downloads read whole again in this run,
  static inline std::set<std::string, std::less<>> setAside;   // and those of them found damaged.
  // Those set aside with no shipped copy to stand in, whose damaged file stays in use for what of it reads until the
  // one fetched again takes its place.
  static inline std::set<std::string, std::less<>> inUseWhileFetched;

  static void Init(bool firstTimePlaying);
  static void Reset();
  // Makes both lists the one that ships with the build; once, until Reset.
  static Task<> ReadCRCList();
  static void LoadCurrentBundleCRC();
  static void SaveCurrentBundleCRC();

  // Holds one download folder for each game version.
  static Path GetVersionsPath();
  static Path GetRootBundlePath();
  static Path GetBundlePath(std::string_view bundleName);
  static Path GetBundleStreamingAssetsPath(std::string_view bundleName);
  static bool BundleExistPersistent(std::string_view bundleName);
  static bool BundleExistStreaming(std::string_view bundleName);
  // Whether the downloaded file is the bundle that the header lists: of its size, beside its manifest, which names its
  // CRC. A game stopped between the moves of the two, or between them and the save of the device list, leaves one of
  // them of another version, whatever the list says.
  static bool DownloadIsOf(const OnlineAsset& asset);
  // The downloaded file, else the shipped one, else the empty path.
  static Path FindBundle(std::string_view bundleName);
  // The downloaded bundle if it is sound, else the shipped one; null when neither opens.
  static Ref<Bundle> OpenBundle(std::string_view bundleName);
  // Moves a damaged download aside, so that it is fetched again. False when there is no such download.
  static bool SetAsideDamagedBundle(std::string_view bundleName);
  // The damaged one set aside goes as the download is fetched again, to which it gives its room, but while the game
  // still reads what of it reads (inUseWhileFetched), once the one fetched has taken its place. A start removes those
  // of earlier runs.
  static void RemoveSetAsideUnlessRead(std::string_view bundleName);
  // For a download that lacks what the game asked of it. A start does not read again a download that it found sound
  // before and whose file is unchanged since by its size, time and place, but a disk's damage can change its bytes and
  // keep all three: it is read whole again, and its entries are held to those that its manifest names. A damaged one
  // is set aside and fetched again. Each download is read so once a run, as a template that a sound one
  // lacks is a fault of the content that reading it again would not mend; but for one read with no header to name
  // its manifest, as after a start without internet, which is read again once the header has come.
  enum class ReadAgain { NotRead, Sound, SetAside };
  static ReadAgain SetAsideIfDamaged(std::string_view bundleName);
  static void DeleteDownloadedBundles();

  // These do nothing when the path already is as asked. They log a failure and go on.
  static void CreateDirectory(const Path& path);
  static void DeleteDirectory(const Path& path);
  static void DeleteFile(const Path& path);

  // But for the two tests, these throw std::filesystem::filesystem_error when they fail.
  static void WriteFile(std::string_view bytes, const Path& path);
  static bool DirectoryExists(const Path& path);
  static void DirectoryCreate(const Path& path);
  static void DirectoryDelete(const Path& path, bool recursive);
  static std::vector<Path> DirectoryGetFiles(const Path& path, const std::string& pattern = "*");
  static bool FileExists(const Path& path);
  static void FileCreate(const Path& path);
  static void FileWriteText(const Path& path, std::string_view text);
  static std::string FileReadText(const Path& path);
  static void FileWriteBytes(const Path& path, const std::vector<uint8_t>& bytes);
  static std::vector<uint8_t> FileReadBytes(const Path& path);
  static void FileDelete(const Path& path);
  static void FileMove(const Path& source, const Path& target);
};
