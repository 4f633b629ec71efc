/*
 * Runs one-off server calls in two ways. Small requests go over the social socket through Call,
 * where ReadAnswer turns a failed call or an unreadable answer into nothing. Storage transfers go
 * through PostToStorage, an HTTP POST to whichever environment the caller names. The functions
 * that return void detach their task, so the caller goes on at once and can learn the outcome of a
 * storage transfer only through its callback.
 */
#include "server/server_util.h"

#include "framework/util/payload.h"
#include "framework/zoq.h"
#include "platform/device.h"
#include "platform/web/url.h"
#include "platform/web/web_request.h"
#include "server/protocol/promotions.pb.h"
#include "server/social_manager.h"

namespace Util {
namespace {

// Payloads are JSON text, so a call without arguments still sends an empty object.
constexpr auto kNoArguments = "{}";

// An answer that cannot be read counts as a failed call.
template <class Response>
std::optional<Response> ReadAnswer(const RequestHandle& handle, std::string_view name, std::string_view answer) try {
  // Checked before parsing, so a failed call gives nothing without the warning below, which is
  // kept for answers that arrived but do not parse.
  if (!handle.Succeeded()) return std::nullopt;
  return FromJSON<Response>(answer);
} catch (const MessageError&) {
  Log::Warning("The server's answer to {} cannot be read", name);
  return std::nullopt;
}

// The name and the payload are taken by value because a detached call can outlive its caller:
// ServerAddReferral, for one, passes a temporary JSON text.
template <class Response>
Task<std::optional<Response>> Call(std::string rpcId, std::string payload) {
  const auto handle = RequestHandle::New();
  const std::string answer = co_await Zoq::Social()->SocketRPC(handle, rpcId, payload);
  co_return ReadAnswer<Response>(*handle, rpcId, answer);
}

// The result points into datas, so it holds only while that vector lives unchanged. Of several
// records with the same key the first one wins.
const gameServer::StorageData* FindByKey(const std::vector<gameServer::StorageData>& datas, std::string_view key) {
  const auto found = std::ranges::find_if(datas, [key](const auto& data) { return data.key() == key; });
  return found == datas.end() ? nullptr : &*found;
}

// The address holds the HTTP key, so it must never be logged.
Task<> PostToStorage(ServerEnvironment environment, std::string rpcId, std::string body, bool decompressAnswer,
                     StorageCallback onComplete) {
  const HeroicServerSettings settings(environment);
  // The key stands in a query string, where a character such as & would cut it short if it were
  // not escaped. With unwrap=true the body is taken as plain JSON, not as a quoted JSON string.
  const std::string url = fmt::format("{}/v2/rpc/{}?http_key={}&unwrap=true", settings.nakamaEndpoint, rpcId,
                                      Url::Escape(settings.nakamaHttpKey));
  WebResponse response = co_await Web::Send({.method = "POST", .url = url, .body = body});
  if (!onComplete) co_return;

  bool success = response.Ok();
  try {
    // An error body is never decompressed; it reaches the callback as it came.
    if (success && decompressAnswer) response.body = DecompressConfigData(response.body);
  } catch (const std::runtime_error&) {
    // The assignment above did not take place, so the callback gets false together with the text
    // still compressed.
    success = false;
  }
  onComplete(success, response.body);
}

}  // namespace

Task<std::optional<gameServer::ResponseGetTime>> ServerGetTime() {
  const auto time = co_await Call<gameServer::ResponseGetTime>("get_time", kNoArguments);
  // A missing timestamp reads as 0, which would set every timer back to 1970.
  co_return time && time->timestamp() > 0 ? time : std::nullopt;
}

Task<std::optional<gameServer::ServerSettingData>> ServerGetServerSettings() {
  return Call<gameServer::ServerSettingData>("get_server_settings",
                                             Json::Map({{"version", Application::kVersion}}).Dump());
}

void ServerAddReferral(const std::string& referralId, const std::string& installedId) {
  gameServer::RequestAddReferral request;
  request.set_referralid(referralId);
  request.set_installedid(installedId);
  Detach(Call<gameServer::ResponseAddReferral>("add_referral", MessageToJson(request)));
}

// Reads the stored object directly instead of calling a procedure, so it shares ReadAnswer with
// Call but not Call itself. Three installed ids give 3.
Task<int32_t> ServerGetReferrals(std::string userId) {
  const auto handle = RequestHandle::New();
  const std::string value = co_await Zoq::Social()->StorageReadObject(handle, "referrals", "data", userId);
  const auto referrals = ReadAnswer<gameServer::ReferralData>(*handle, "the referral count", value);
  co_return referrals ? referrals->installedids_size() : 0;
}

void ServerResetReferral() { Detach(Call<gameServer::ResponseResetReferral>("reset_referral", kNoArguments)); }

void ServerClaimPromoCode(const std::string& promoCode) {
  gameServer::RequestClaimPromocode request;
  request.set_promocodeid(promoCode);
  Detach(Call<gameServer::ResponseClaimPromocode>("claim_promocode", MessageToJson(request)));
}

bool ConfigExists(const std::vector<gameServer::StorageData>& datas, std::string_view key) {
  return FindByKey(datas, key) != nullptr;
}

std::string GetJsonFromStorageData(const std::vector<gameServer::StorageData>& datas, std::string_view key) {
  const gameServer::StorageData* data = FindByKey(datas, key);
  // A record with an empty value gives the same result as a missing key; ConfigExists tells the
  // two apart.
  return data ? data->value() : "";
}

// Here compressData speaks of the answer: the request goes out as plain JSON and the stored text
// is decompressed before the callback sees it.
void DownloadFromStorage(ServerEnvironment environment, const gameServer::StorageData& storageData,
                         StorageCallback OnComplete, bool compressData) {
  Detach(PostToStorage(environment, "get_online_storage", MessageToJson(storageData), compressData,
                       std::move(OnComplete)));
}

// Here compressData speaks of the request, which is packed before it is sent; the answer is passed
// on unchanged.
void UploadToStorage(ServerEnvironment environment, const gameServer::RequestUpdateOnlineStorage& rpcRequest,
                     StorageCallback OnComplete, bool compressData) {
  const std::string json = MessageToJson(rpcRequest);
  Detach(PostToStorage(environment, "update_online_storage", compressData ? CompressConfigData(json) : json,
                       /*decompressAnswer=*/false, std::move(OnComplete)));
}

}  // namespace Util
