#include "engine/content/bundle.h"

#include <zip.h>

#include <ranges>
#include <unordered_set>

#include "engine/content/template_builder.h"
#include "engine/core/class_registry.h"
#include "engine/core/frame.h"
#include "engine/core/log.h"

namespace {

constexpr std::string_view kXml = "Xml";
// A damaged directory can claim any size.
constexpr zip_uint64_t kMaxEntryBytes = 64 << 20;

// Opening a zip turns the time of each of its entries into local time, and without TZ the C library looks up the
// zone's file again each time: eleven thousand lookups at every start. Naming the same file once, before any thread
// runs, ends that; a zone the player chose in TZ is kept.
const bool kZoneNamed = [] { return setenv("TZ", ":/etc/localtime", 0) == 0; }();

struct Loader {
  AssetLoader::Load now = nullptr;
  AssetLoader::LoadLater later = nullptr;
};

auto& Loaders() {
  static std::map<std::string, Loader, std::less<>> loaders;
  return loaders;
}

std::string EntryName(std::string_view kind, std::string_view name) {
  std::string entry;
  entry.reserve(kind.size() + 1 + name.size());
  return entry.append(kind).append(1, '/').append(name);
}

// An open bundle is held here until it is unloaded, so that its templates are taken apart in the end.
struct Library {
  std::optional<std::vector<Ref<Bundle>>> shipped;
  std::vector<Ref<Bundle>> open;
} library;

Bundle::DamageListener damageListener;

const ResetHook reset([] {
  for (const auto& bundle : std::vector(library.open)) bundle->Unload(true);
  library = {};
  damageListener = nullptr;
});

const AssetLoader textLoader("TextAsset", [](Bundle&, std::string bytes) -> Ref<Asset> {
  const auto asset = New<TextAsset>();
  asset->text = std::move(bytes);
  return asset;
});

}  // namespace

REGISTER_CLASS(Asset, Object);
REGISTER_CLASS(TextAsset, Asset);

AssetLoader::AssetLoader(std::string kind, Load load) { Loaders()[std::move(kind)] = {.now = load}; }
AssetLoader::AssetLoader(std::string kind, LoadLater load) { Loaders()[std::move(kind)] = {.later = load}; }

struct Bundle::Archive {
  std::unique_ptr<zip_t, decltype(&zip_discard)> zip{nullptr, zip_discard};
  std::filesystem::path file;  // Empty for a bundle made of entries.
  // With a zip the values are unused: its entries are read on demand.
  std::map<std::string, std::string, std::less<>> entries;
  std::unordered_set<size_t> nameHashes;
  std::map<std::string, std::shared_ptr<const void>, std::less<>> parsed;

  std::optional<std::string> Read(std::string_view entry) const;

  void Add(std::string name, std::string bytes = {}) {
    const size_t slash = name.find('/');
    nameHashes.insert(NameHash(std::string_view(name).substr(slash == std::string::npos ? 0 : slash + 1)));
    entries.emplace(std::move(name), std::move(bytes));
  }
};

Bundle::Bundle() : archive_(std::make_shared<Archive>()) { library.open.push_back(this); }
Bundle::~Bundle() = default;

Ref<Bundle> Bundle::Open(const std::filesystem::path& file) {
  zip_t* zip = zip_open(file.c_str(), ZIP_RDONLY, nullptr);
  if (!zip) return nullptr;
  const auto bundle = New<Bundle>();
  bundle->archive_->zip.reset(zip);
  bundle->archive_->file = file;
  for (zip_int64_t i = 0, count = zip_get_num_entries(zip, 0); i < count; ++i) {
    if (const char* name = zip_get_name(zip, i, ZIP_FL_ENC_RAW)) bundle->archive_->Add(name);
  }
  return bundle;
}

Task<Ref<Bundle>> Bundle::OpenAsync(std::filesystem::path file) {
  co_await NextFrame();
  co_return Open(file);
}

Ref<Bundle> Bundle::FromEntries(std::map<std::string, std::string> entries) {
  const auto bundle = New<Bundle>();
  for (auto& [name, bytes] : entries) bundle->archive_->Add(name, std::move(bytes));
  return bundle;
}

std::vector<std::string> Bundle::EntryNames() const {
  std::vector<std::string> names;
  for (const auto& [entry, bytes] : archive_->entries) names.push_back(entry);
  return names;
}

bool Bundle::HasEntry(std::string_view entry) const { return archive_->entries.contains(entry); }

bool Bundle::MayHold(size_t nameHash) const { return archive_->nameHashes.contains(nameHash); }

std::optional<std::string> Bundle::Archive::Read(std::string_view entry) const {
  const auto found = entries.find(entry);
  if (found == entries.end()) return std::nullopt;
  if (!zip) return found->second;

  zip_stat_t stat;
  if (zip_stat(zip.get(), found->first.c_str(), ZIP_FL_ENC_RAW, &stat) == 0 && stat.size <= kMaxEntryBytes) {
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(zip.get(), stat.index, 0),
                                                                  zip_fclose);
    // Reading past the end makes the library verify the checksum.
    std::string bytes(stat.size + 1, '\0');
    if (file && zip_fread(file.get(), bytes.data(), bytes.size()) == stat.size &&
        zip_fread(file.get(), &bytes.back(), 1) == 0) {
      bytes.pop_back();
      return bytes;
    }
  }
  Log::Warning("The bundle entry {} is damaged", entry);
  if (damageListener) damageListener(file, entry);
  return std::nullopt;
}

std::optional<std::string> Bundle::ReadEntry(std::string_view entry) const { return archive_->Read(entry); }

std::shared_ptr<const void> Bundle::ParsedEntry(std::string_view entry, const Parse& parse) {
  if (const auto found = archive_->parsed.find(entry); found != archive_->parsed.end()) return found->second;
  auto text = ReadEntry(entry);
  if (!text) return nullptr;
  const std::shared_ptr<Archive> archive = archive_;  // parse may unload this bundle
  return archive->parsed[std::string(entry)] = parse(std::move(*text));
}

void Bundle::ListenForDamage(DamageListener listener) { damageListener = std::move(listener); }

bool Bundle::IsIntact() const {
  return std::ranges::all_of(archive_->entries,
                             [this](const auto& entry) { return ReadEntry(entry.first).has_value(); });
}

std::vector<std::string> Bundle::AssetNames(std::string_view kind) const {
  std::vector<std::string> names;
  for (const auto& [entry, bytes] : archive_->entries) {
    const size_t slash = entry.find('/');
    if (kind.empty() || entry.substr(0, slash) == kind) names.push_back(entry.substr(slash + 1));
  }
  return names;
}

Ref<Object> Bundle::LoadObject(const std::type_info& type, std::string_view name) {
  const ClassInfo* info = ClassInfo::Of(type);
  if (info && Loaders().contains(info->name) && HasEntry(EntryName(info->name, name))) return Decode(info->name, name);

  const Ref<Object> asset = Decode(kXml, name);
  if (!asset) return nullptr;
  const Object& loaded = *asset;
  const ClassInfo* loadedInfo = ClassInfo::Of(typeid(loaded));
  return type == typeid(Object) || type == typeid(loaded) || (loadedInfo && loadedInfo->IsA(type)) ? asset : nullptr;
}

Ref<Object> Bundle::Decode(std::string_view kind, std::string_view name) {
  const std::string entry = EntryName(kind, name);
  if (const auto found = loaded_.find(entry); found != loaded_.end()) return found->second;
  if (const auto loader = Loaders().find(kind); loader != Loaders().end() && loader->second.later) {
    if (!HasEntry(entry)) return nullptr;
    const Ref<Asset> asset = loader->second.later([archive = archive_, entry] { return archive->Read(entry); });
    asset->name = name;
    return loaded_[entry] = asset;
  }
  auto bytes = ReadEntry(entry);
  if (!bytes) return nullptr;

  // The empty entry ends a circle of assets that name each other, and keeps a faulty one from being logged twice.
  loaded_[entry] = nullptr;
  try {
    if (kind == kXml) return loaded_[entry] = TemplateBuilder::Build(*this, name, &*bytes);
    const Ref<Asset> asset = Loaders().find(kind)->second.now(*this, std::move(*bytes));
    if (asset) asset->name = name;
    return loaded_[entry] = asset;
  } catch (const std::exception& error) {
    Log::Error("Cannot load {}: {}", name, error.what());
    return nullptr;
  }
}

void Bundle::Unload(bool destroyLoadedAssets) {
  const Ref<Bundle> keep = this;
  if (destroyLoadedAssets) return DestroyNow(this);
  // The bundle stays in the library, with nothing to offer, to see its assets out.
  archive_ = std::make_shared<Archive>();
  std::ranges::move(std::exchange(loaded_, {}) | std::views::values, std::back_inserter(released_));
}

void Bundle::Teardown() {
  Unload(false);
  for (const auto& asset : std::exchange(released_, {})) DestroyNow(asset.Get());
  std::erase(library.open, this);
}

namespace Content {

const std::filesystem::path& Folder() {
  static const auto folder = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "content";
  return folder;
}

std::vector<Ref<Bundle>> Bundles() {
  if (!library.shipped) {
    std::error_code noFolder;
    const std::filesystem::directory_iterator listing(Folder() / "shipped", noFolder);
    library.shipped.emplace();
    for (const auto& file : std::set<std::filesystem::path>(begin(listing), end(listing))) {
      if (const auto bundle = Bundle::Open(file)) library.shipped->push_back(bundle);
    }
    std::ranges::stable_partition(library.open,
                                  [](const auto& bundle) { return std::ranges::count(*library.shipped, bundle) > 0; });
  }
  return library.open;
}

// Templates name thousands of sprites and parts in other bundles, so a search asks each bundle by hash first, and
// walks the library by place, since loading one asset may open another bundle.
Ref<Object> FindObject(const std::type_info& type, std::string_view name) {
  Bundles();
  const size_t hash = Bundle::NameHash(name);
  for (size_t place = 0; place < library.open.size(); ++place) {
    const Ref<Bundle> bundle = library.open[place];
    if (!bundle->MayHold(hash)) continue;
    if (auto found = bundle->LoadObject(type, name)) return found;
  }
  return nullptr;
}

}  // namespace Content
