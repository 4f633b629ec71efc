/*
 * The header's address is built from the version, project, environment and group; the header then
 * names the files to fetch. DownloadAndCheck fills the rows, addresses and byte counts in step, so
 * one index means the same file in all three, then starts a CheckFile for each and waits for them
 * all. Each CheckFile writes to its own row and byte count, and the verdict is drawn from the
 * rows' states at the end. The rows must not be added to or removed while the checks run.
 */
#include "debug/scenes/bundle_validation.h"

#include "app/parameter.h"
#include "assets/download_manager.h"
#include "engine/content/bundle.h"
#include "engine/core/text.h"
#include "framework/util/util.h"
#include "framework/zoq.h"
#include "platform/device.h"
#include "platform/platform.h"
#include "platform/settings.h"

namespace {

constexpr size_t kVersionParts = 5;
constexpr size_t kReleaseParts = 3;

// A name that the header gives is used as a file name in the check's folder, so it may be nothing else.
bool IsPlainFileName(const std::string& name) {
  // The separators are refused by hand because a backslash or colon is an ordinary character to
  // std::filesystem::path on some platforms. "a.bundle" passes, "x/a.bundle" and ".." do not.
  return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\:") == std::string::npos &&
         std::filesystem::path(name).filename() == name;
}

const char* StateText(BundleValidation::FileState state) {
  switch (state) {
    case BundleValidation::FileState::Downloaded: return "downloaded";
    case BundleValidation::FileState::Valid: return "valid";
    case BundleValidation::FileState::Invalid: return "invalid";
    case BundleValidation::FileState::Failed: return "not downloaded";
    default: return "";
  }
}

}  // namespace

// DownloadAndCheck deletes this folder with all it holds at each run, so nothing else may be kept
// in it.
std::filesystem::path BundleValidation::Folder() { return Platform::DataFolder() / kFolderName; }

// With the default fields, version "1.10.5.0.1" gives release "1.10.5", and the path after the
// project and platform runs dev/1.10.5/1.10.5.0.1/bundle/default/ and the header's name. The
// version needs at least three parts, since the join reads that many; DownloadAndCheck asks for
// five before it calls this.
std::string BundleValidation::HeaderAddress() const {
  const std::vector<std::string> parts = Split(version, '.');
  // The field wins over the setting, and the setting over the game's server.
  std::string base = baseUrl.empty() ? Settings::Text("debug.bundleCheckUrl") : baseUrl;
  if (base.empty()) base = Platform::ServerUrl() + "/";
  if (!base.ends_with('/')) base += '/';
  const std::string release = fmt::format("{}", fmt::join(parts.begin(), parts.begin() + kReleaseParts, "."));
  return fmt::format("{}{}/{}/{}/{}/bundle/{}/{}/{}", base, project, Application::kPlatformName,
                     environment == 0 ? "dev" : "live", release, version, group, Parameter::S3_FILENAME);
}

std::string BundleValidation::RowsText() const {
  std::string text;
  for (const Row& row : rows) text += row.text + "\n";
  return text;
}

void BundleValidation::ShowProgress() {
  int64_t done = 0;
  for (const int64_t bytes : received) done += bytes;
  // 30 of 120 bytes give 0.25. A total of zero counts as complete, which also avoids a division by
  // zero.
  progressText = Util::Percent(totalSizeToDownload ? static_cast<float>(done) / totalSizeToDownload : 1, false);
}

Task<void> BundleValidation::DownloadAndCheck() {
  if (checking || Split(version, '.').size() != kVersionParts || Trim(project).empty() || Trim(group).empty())
    co_return;
  // Set before the first co_await, so a second call made while the header is still on its way
  // returns at once.
  checking = true;
  rows.clear();
  received.clear();
  const auto headerHandle = std::make_shared<DownloadHandles>(DownloadHandles{.url = HeaderAddress()});
  const DownloadStringResult answer = co_await Zoq::Download()->DownloadString(headerHandle);
  const std::optional<HeaderData> header =
      answer.status ? HeaderData::Parse(answer.data, headerHandle->url) : std::nullopt;
  if (!header) {
    Log::Warning("The release's header could not be fetched or read");
    progressText.clear();
    // Each way out after the flag is set has to clear it, or no later check could start.
    checking = false;
    co_return;
  }
  invalidAssets.clear();
  std::error_code ignored;
  // The error_code overloads report a failure without throwing; an exception here would leave
  // checking set.
  std::filesystem::remove_all(Folder(), ignored);
  std::filesystem::create_directories(Folder(), ignored);
  totalSizeToDownload = 0;
  progressText = "0%";

  std::vector<std::string> urls;
  for (const OnlineAsset& asset : header->assets) {
    // Every asset gives two rows, the bundle and then its manifest: three assets make six rows,
    // with the manifests at the odd indices.
    for (const auto& [name, manifest] : {std::pair{asset.assetName, false}, std::pair{asset.manifestName, true}}) {
      rows.push_back({name, manifest, FileState::Downloading, name});
      urls.push_back(header->url + name);
    }
    totalSizeToDownload += asset.assetSize + asset.manifestSize;
  }
  // Sized before any CheckFile starts, since the progress callback writes to received[index].
  received.assign(rows.size(), 0);
  std::vector<AnyTask> checks;
  for (size_t i = 0; i < rows.size(); ++i) checks.emplace_back(CheckFile(i, urls[i]));
  co_await WhenAll(std::move(checks));

  const bool anyFailed = std::ranges::any_of(rows, [](const Row& row) { return row.state == FileState::Failed; });
  // A row left at Downloaded is a manifest that arrived, and it counts as good: only bundles are
  // opened.
  for (const Row& row : rows)
    if (row.state == FileState::Invalid || row.state == FileState::Failed) invalidAssets += row.name + "\n";
  progressText = invalidAssets.empty() ? kAllValid : kInvalid;
  if (anyFailed) Log::Warning("Some files of the release could not be downloaded");
  if (!invalidAssets.empty()) Log::Warning("Invalid assets:\n{}", invalidAssets);
  checking = false;
}

// Downloaded, then for a bundle opened from the check's folder and read through; the game's bundles of the same name
// are not disturbed, since nothing is registered with the asset manager.
Task<void> BundleValidation::CheckFile(size_t index, std::string url) {
  Row& row = rows[index];
  if (!IsPlainFileName(row.name)) {
    row.state = FileState::Failed;
    row.text = fmt::format("{}: not a plain file name", row.name);
    co_return;
  }
  const std::filesystem::path file = Folder() / row.name;
  const auto handle =
      std::make_shared<DownloadHandles>(DownloadHandles{.name = row.name, .url = url, .savePath = file});
  try {
    co_await Zoq::Download()->DownloadFile(handle,
                                           [this, index](const DownloadHandlesPtr&, int64_t bytes, int64_t total) {
                                             received[index] = bytes;
                                             rows[index].text = fmt::format("{}: {} / {}", rows[index].name,
                                                                            Util::FileSize(static_cast<double>(bytes)),
                                                                            Util::FileSize(static_cast<double>(total)));
                                             ShowProgress();
                                           },
                                           {});
  } catch (const DownloadError&) {
  }
  // The status decides, not the exception, so a download that threw and one that merely did not
  // finish end the same way.
  if (handle->status != DownloadStatus::FINISHED) {
    rows[index].state = FileState::Failed;
    rows[index].text = fmt::format("{}: {}", rows[index].name, StateText(FileState::Failed));
    co_return;
  }
  if (rows[index].manifest) {
    rows[index].state = FileState::Downloaded;
    co_return;
  }
  // Declared outside the try, so a bundle that fails to open leaves this null and is judged
  // Invalid rather than Failed.
  Ref<Bundle> bundle;
  try {
    bundle = co_await Bundle::OpenAsync(file);
  } catch (const std::exception&) {
  }
  const bool valid = bundle && bundle->IsIntact();
  // Unloaded whether intact or not, once the verdict has been taken from it.
  if (bundle) bundle->Unload(true);
  rows[index].state = valid ? FileState::Valid : FileState::Invalid;
  rows[index].text = fmt::format("{}: {}", rows[index].name, StateText(rows[index].state));
}
