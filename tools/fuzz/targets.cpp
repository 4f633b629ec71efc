#include "fuzz/targets.h"

#include <fstream>

#include "app/g.h"
#include "assets/download_manager.h"
#include "data/config/game_config.h"
#include "data/save/cloud_save_data.h"
#include "data/save/user_data.h"
#include "drive/driven_game.h"
#include "engine/content/bundle.h"
#include "framework/util/payload.h"
#include "framework/zoq.h"
#include "local_server/embedded_server.h"
#include "platform/device.h"
#include "platform/platform.h"
#include "platform/storage/key_value_store.h"
#include "platform/storage/table_pages.h"
#include "platform/storage/temporary_folder.h"

namespace {

void ReadPayload(std::string_view text) try { Util::DecompressUserData(text); } catch (const PayloadError&) {
} catch (const JsonError&) {
}

void ReadSave(std::string_view text) {
  std::optional<UserData> record = FromJson<UserData>(text);
  if (!record) return;
  record->Verify();
  record->Init(false, Application::kVersion);
  if (!FromJson<UserData>(ToJson(*record))) throw std::logic_error("a save was written that cannot be read");
}

void ReadConfig(std::string_view text) {
  if (const auto config = FromJson<GameConfig>(text)) GameConfig().InitFromOtherData(*config);
}

void ReadHeader(std::string_view text) { HeaderData::Parse(text, "http://host.invalid/header.txt"); }

void ReadTemplate(std::string_view text) {
  const auto bundle = Bundle::FromEntries({{"Xml/Fuzzed", std::string(text)}});
  bundle->Load<SceneObject>("Fuzzed");
  bundle->Unload(true);
  Destroy(bundle);
  Frame::Step(0);
  Log::TakeErrors();
}

// The store's page size and its table's first page, as every store of the same schema has them.
constexpr size_t kStorePageSize = 4096;
constexpr uint32_t kStoreTableRoot = 2;
// The first bytes of the mark that opens a store's log; its last byte may end in either bit.
constexpr std::string_view kLogMark("\x37\x7f\x06", 3);

// An input is a store's file and then, from the first of its pages that opens with the log's mark, the file's log.
std::pair<std::string_view, std::string_view> FileAndLog(std::string_view input) {
  for (size_t at = 0; at < input.size(); at += kStorePageSize) {
    if (input.substr(at).starts_with(kLogMark)) return {input.substr(0, at), input.substr(at)};
  }
  return {input, {}};
}

void ReadTablePages(std::string_view input) {
  const auto [file, log] = FileAndLog(input);
  TablePages::RowIds(TablePages::WithLog(file, log, kStorePageSize), kStoreTableRoot, kStorePageSize);
  TablePages::ValuesCutShort(file, log, kStoreTableRoot, kStorePageSize);
}

// Every start reads the store's log as it lies on the disk for the writes that damage to it hid, and what they gave
// the save's short values.
void ReadLostWrites(std::string_view input) {
  const auto [file, log] = FileAndLog(input);
  TablePages::LostWrites(log, kStorePageSize);
  TablePages::ValuesOfTheLostWrites(file, log, kStoreTableRoot, kStorePageSize);
}

std::string ContentOf(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), {});
}

// The log's header and the frames of its latest round, which carry the header's salts. The rest of the room that the
// log keeps holds older rounds, which a reading stops at, and would only make each input a few megabytes longer.
std::string_view LatestRound(std::string_view log) {
  constexpr size_t kHeaderBytes = 32, kFrameBytes = 24 + kStorePageSize, kLogSalts = 16, kFrameSalts = 8;
  size_t end = std::min(log.size(), kHeaderBytes);
  while (end + kFrameBytes <= log.size() && log.compare(end + kFrameSalts, 8, log, kLogSalts, 8) == 0) {
    end += kFrameBytes;
  }
  return log.substr(0, end);
}

// The game's own store as it stands: its file alone, the file followed by its log, and the file as it reads with its
// log, which holds all of its table's pages.
std::vector<std::string> StoreFiles() {
  const std::filesystem::path store = Platform::DataFolder() / "preferences.db";
  const std::string file = ContentOf(store), log = ContentOf(store.string() + "-wal");
  return {file, file + std::string(LatestRound(log)), TablePages::WithLog(file, log, kStorePageSize)};
}

// A store's file and the first writes of its log's latest round, as they stand and with garbage over the page of one
// of their frames, the first, one in the middle or the last, or over the log's header, as damage leaves them: SQLite
// then reads the file as of the write before, and the frames past the damage are those of the writes that it hid.
void AddDamagedLogs(const std::string& file, std::string log, std::vector<std::string>& inputs) {
  constexpr size_t kHeaderBytes = 32, kFrameHeaderBytes = 24, kFrameBytes = kFrameHeaderBytes + kStorePageSize;
  // The round's later writes, each some frames of the save, would only make each input longer.
  constexpr size_t kFrameCommit = 4, kWrites = 6;
  for (size_t at = kHeaderBytes, writes = 0; at + kFrameBytes <= log.size(); at += kFrameBytes) {
    if (log.compare(at + kFrameCommit, 4, std::string(4, '\0')) != 0 && ++writes == kWrites) {
      log.resize(at + kFrameBytes);
    }
  }
  inputs.push_back(file + log);
  const size_t frames = log.size() < kHeaderBytes ? 0 : (log.size() - kHeaderBytes) / kFrameBytes;
  const auto broken = [&](size_t at, size_t count) {
    std::string damaged = file + log;
    damaged.replace(file.size() + at, count, count, '\xab');
    return damaged;
  };
  for (const size_t frame : std::set<size_t>{0, frames / 2, frames - 1}) {
    if (frame < frames)
      inputs.push_back(broken(kHeaderBytes + frame * kFrameBytes + kFrameHeaderBytes, kStorePageSize));
  }
  if (frames > 0) inputs.push_back(broken(0, kHeaderBytes));
}

// The game's own store, and a store of many rows over many pages whose log holds writes of other keys than the one
// written before them, which leave that one's page as it was.
std::vector<std::string> DamagedLogs() {
  std::vector<std::string> inputs;
  const std::filesystem::path store = Platform::DataFolder() / "preferences.db";
  AddDamagedLogs(ContentOf(store), std::string(LatestRound(ContentOf(store.string() + "-wal"))), inputs);

  constexpr int kRows = 40;
  constexpr size_t kRowBytes = 300;
  const TemporaryFolder folder;
  const std::filesystem::path rows = folder.Path() / "rows.db";
  KeyValueStore(rows).Set("number", "1");
  {
    KeyValueStore written(rows);
    for (int row = 0; row < kRows; ++row) written.Set(fmt::format("row-{}", row), std::string(kRowBytes, 'r'));
  }
  KeyValueStore written(rows);
  for (const char* token : {"first", "second", "third"}) written.Set("token", token);
  written.Set("number", "2");
  AddDamagedLogs(ContentOf(rows), std::string(LatestRound(ContentOf(rows.string() + "-wal"))), inputs);
  return inputs;
}

std::vector<std::string> ShortTemplates() {
  constexpr size_t kLongest = 1500;
  std::vector<std::string> templates;
  for (const auto& bundle : Content::Bundles()) {
    for (const std::string& name : bundle->AssetNames("Xml")) {
      const std::string text = bundle->ReadEntry("Xml/" + name).value_or("");
      if (text.size() <= kLongest) templates.push_back(text);
    }
  }
  return templates;
}

// An input is a path, a line break and a body. It is sent with each credential that the game has shown.
FuzzTarget ServerTarget(const std::vector<wire::Request>& requests) {
  const auto host = local_server::EmbeddedServer::Running();
  FuzzTarget target{"server"};
  std::set<std::pair<std::string, std::string>> callers;
  for (const wire::Request& request : requests) {
    callers.emplace(request.method, request.authorization);
    target.seeds.push_back(request.target + '\n' + request.body);
  }
  for (const std::string& call : host->Server().CallNames()) {
    target.seeds.push_back(fmt::format("{}{}\n{{}}", wire::kCallPath, call));
  }
  target.read = [host, callers](std::string_view text) {
    const size_t cut = std::min(text.find('\n'), text.size());
    for (const auto& [method, authorization] : callers) {
      host->Server().Handle({method, std::string(text.substr(0, cut)), authorization, std::string(text.substr(cut))});
    }
    Log::TakeErrors();
  };
  return target;
}

}  // namespace

std::vector<FuzzTarget> FuzzTargets(DrivenGame& game) {
  constexpr float kSecondsToSignIn = 10;
  std::vector<wire::Request> requests;
  game.Boot();
  const Connection listening = local_server::EmbeddedServer::Running()->requestSent.Add(
      [&](const wire::Request& request) { requests.push_back(request); });
  game.WaitUntilReady();
  game.Wait(kSecondsToSignIn);
  listening.Disconnect();

  return {{"payload", {Util::CompressSaveData({})}, ReadPayload},
          {"save", {ToJson(*G::userData)}, ReadSave},
          {"config", {ToJson(*G::gameConfig)}, ReadConfig},
          {"header", {ToJson(*Zoq::Download()->headerData)}, ReadHeader},
          {"template", ShortTemplates(), ReadTemplate},
          {"store", StoreFiles(), ReadTablePages},
          {"log", DamagedLogs(), ReadLostWrites},
          ServerTarget(requests)};
}
