#include "fuzz/targets.h"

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
          ServerTarget(requests)};
}
