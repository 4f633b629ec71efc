/*
 * Signs the player in to Nakama and Satori and keeps both sessions and the socket usable. Init
 * creates the Nakama client and has to come first; ConnectServer then loads the ids and the saved
 * tokens. CheckAndInitializeSession lets one check run at a time, and each check restores what it
 * can, closes the socket and renews both services side by side. Tokens are saved after every
 * renewal, so the next start can resume the session instead of signing in anew.
 */
#include "server/social_manager.h"

#include "app/app_config.h"
#include "engine/core/random.h"
#include "framework/util/string_extensions.h"
#include "platform/connection/secrets.h"
#include "platform/device.h"
#include "platform/storage/preferences.h"
#include "server/social_calls.h"

namespace {

constexpr RetryPolicy kRetryPolicy{.baseDelayMs = 1000, .maxRetries = 3};
constexpr int kTimeoutSeconds = 15;
constexpr int kExpiryMarginSeconds = 60;

// The preferences file is readable by its owner alone, which the login and the tokens rely on.
constexpr auto authIdKey = "authId";
constexpr auto deviceIdKey = "deviceId";
constexpr auto lastVersionKey = "lastVersion";
// Holds the random id with which AuthenticateSatori signs in.
constexpr auto nakamaIdFromDeviceIdKey = "nakamaIdFromDeviceId";

// The two preference names under which one session's tokens are kept. Store also returns the
// tokens, so the copy in memory stays in step with the saved one.
struct TokenKeys {
  api::SessionTokens Load() const { return {Preferences::GetString(auth), Preferences::GetString(refresh)}; }
  api::SessionTokens Store(const ServerSession& session) const {
    Preferences::SetString(auth, session.AuthToken());
    Preferences::SetString(refresh, session.RefreshToken());
    return {session.AuthToken(), session.RefreshToken()};
  }

  const char* auth;
  const char* refresh;
};

constexpr TokenKeys kNakamaKeys{"nakamaSession", "nakamaSessionRefresh"};
constexpr TokenKeys kSatoriKeys{"satoriSession", "satoriSessionRefresh"};

std::string LoadOrCreateGuid(std::string_view key) {
  std::string guid = Preferences::GetString(key);
  // Saved as soon as it is made, so later calls and later starts get the same id.
  if (guid.empty()) Preferences::SetString(key, guid = Random::Guid());
  return guid;
}

// Whoever can guess a login has the account, so it does not come from the game's seeded chance.
std::string NewLogin() {
  std::string guid = NewSecret();
  // The positions are those in the finished text, so they must rise: each hyphen shifts what
  // follows it. A secret of 32 characters becomes 36, in groups of 8, 4, 4, 4 and 12.
  for (const size_t hyphen : {8, 13, 18, 23}) guid.insert(hyphen, "-");
  return guid;
}

Ref<ServerClient> NewClient(const EndpointSettings& endpoint, const std::string& key) {
  return New<ServerClient>(endpoint.protocol, endpoint.host, endpoint.port, key);
}

// A session with 40 seconds left already counts as expired, so no work starts on one about to end.
// A missing session gives false, which lets RestoreSessions rebuild it from the saved tokens.
bool ExpiresSoon(const ServerSessionPtr& session) {
  return session && session->HasExpired(WallClock::Now().AddSeconds(kExpiryMarginSeconds));
}

ServerSessionPtr Restore(const api::SessionTokens& tokens) {
  return ServerSession::Restore(tokens.authToken, tokens.refreshToken);
}

float SecondsSince(double start) { return static_cast<float>(Frame::RealTime() - start); }

// A session that could not be ended runs out by itself.
// A failure is told through the handle.
Task<> TryLogout(Ref<ServerClient> client, ServerSessionPtr session, RequestHandlePtr handle) {
  if (!client || !session) co_return;
  try {
    co_await client->Logout(session);
  } catch (const std::runtime_error& error) {
    Log::Warning("A session could not be logged out: {}", error.what());
    handle->Fail();
  }
}

}  // namespace

SocialManager::SocialManager() = default;

SocialManager::~SocialManager() {
  // The socket may be held elsewhere and outlive this object; its events must then no longer call
  // into it.
  if (socket) socket->events = {};
}

void SocialManager::Init(const Ref<Main>& main) {
  const HeroicServerSettings& settings = AppConfig::Instance()->GetNakamaSettings();
  nakamaClient = NewClient(settings.nakama, settings.nakamaSocketKey);
  nakamaClient->retry = kRetryPolicy;
  nakamaClient->timeoutSeconds = kTimeoutSeconds;
  watch = Frame::RealTime();
  runtimeVars = {{"AppVersion", Application::kVersion}, {"Production", "1"}};
}

Task<> SocialManager::ConnectServer(RequestHandlePtr handle, std::string platformServiceId) {
  deviceId = LoadOrCreateGuid(deviceIdKey);
  if (Parameter::BYPASS_SERVER) co_return;
  // A running check reads the login and the tokens, so they are not replaced until it has ended.
  co_await UntilNoCheckRuns();

  // The platform's id goes before the saved login, and a new login is made only when both are
  // blank.
  authId = IsNullOrWhiteSpace(platformServiceId) ? Preferences::GetString(authIdKey) : platformServiceId;
  if (IsNullOrWhiteSpace(authId)) authId = NewLogin();
  nakamaTokens = kNakamaKeys.Load();
  satoriTokens = kSatoriKeys.Load();
  // Read before the next line writes the version; in the other order no start would ever count as
  // the first.
  if (Preferences::GetString(lastVersionKey).empty()) firstInstall = true;
  Preferences::SetString(lastVersionKey, Application::kVersion);

  // Saved before the tokens are: a quit in between must not leave an account whose login is lost.
  SaveAuthId(authId);
  co_await CheckAndInitializeSession(handle, false);
}

void SocialManager::SaveAuthId(const std::string& id) { Preferences::SetString(authIdKey, id); }

Task<> SocialManager::ReconnectWithPlatformService(RequestHandlePtr handle, std::string platformServiceId) {
  co_await UntilNoCheckRuns();
  authId = platformServiceId;
  if (nakamaSession && !nakamaSession->IsRefreshExpired()) {
    co_await WhenAll({TryLogout(nakamaClient, nakamaSession, handle), TryLogout(satoriClient, satoriSession, handle)});
    // A logout that failed ends the reconnection; the new id is tried again at the next check.
    if (handle->Failed()) co_return;
  }
  // Forced, because the saved tokens belong to the previous login and would bring its account
  // back.
  co_await CheckAndInitializeSession(handle, true);
}

// Every check closes the socket, so two at once would each cut off the other's caller.
Task<> SocialManager::CheckAndInitializeSession(RequestHandlePtr handle, bool forceReauth) {
  // An ordinary caller shares the result of the check under way. A forced one waits for it to end
  // and then runs its own, since the running check may have begun with the old id.
  if (!forceReauth && !runningCheck_.IsDone()) {
    if (co_await Task(runningCheck_) != SocialStatusCode::Success) handle->Fail();
    co_return;
  }
  co_await UntilNoCheckRuns();

  const TaskSource<SocialStatusCode> outcome;
  // Set with no await since the wait ended, so no other coroutine on this thread can start a check
  // in between.
  runningCheck_ = outcome.GetTask();
  co_await RunSessionCheck(handle, forceReauth);
  // Callers that wait on this check resume only when the outcome is set, so a check has to reach
  // this line.
  outcome.Set(handle->Failed() ? SocialStatusCode::Error : SocialStatusCode::Success);
}

// Loops because another waiter may have started a new check by the time this one resumes.
Task<> SocialManager::UntilNoCheckRuns() {
  while (!runningCheck_.IsDone()) co_await Task(runningCheck_);
}

Task<> SocialManager::RunSessionCheck(RequestHandlePtr handle, bool forceReauth) {
  const double start = Frame::RealTime();
  RestoreSessions(forceReauth);
  CloseSocket();

  // Satori gets a handle of its own, so its failure leaves initialized false without failing the
  // caller's connection.
  const auto liveOps = RequestHandle::New();
  co_await WhenAll({AuthenticateNakamaConnectSocket(handle), AuthenticateSatori(liveOps)});
  initialized = handle->Succeeded() && liveOps->Succeeded() && IsSocketValid();
  // Cleared only now because both sign-ins read it.
  firstInstall = false;
  totalAuthTime = SecondsSince(start);
}

void SocialManager::RestoreSessions(bool forceReauth) {
  // A null session makes RenewNakamaSession sign in with the login; a restored one lets it try the
  // refresh token first.
  nakamaSession = forceReauth || ExpiresSoon(nakamaSession) ? nullptr : Restore(nakamaTokens);
  if (forceReauth || ExpiresSoon(satoriSession)) {
    // The client has to go as well: AuthenticateSatori takes an existing client for a finished
    // sign-in and returns at once.
    DropSatori();
  } else {
    satoriSession = Restore(satoriTokens);
  }
}

Task<> SocialManager::AuthenticateNakamaConnectSocket(RequestHandlePtr handle) {
  const double start = Frame::RealTime();
  try {
    co_await RenewNakamaSession();
  } catch (const std::runtime_error&) {
    handle->Fail();
    co_return;
  }
  nakamaAuthenticateTime = SecondsSince(start);
  // Saved before the socket is opened, so a failed connection does not cost the new tokens.
  nakamaTokens = kNakamaKeys.Store(*nakamaSession);
  if (handle->Succeeded()) co_await ConnectSocket(handle, nakamaSession->IsExpired());
}

Task<> SocialManager::RenewNakamaSession() {
  if (nakamaSession) {
    try {
      // Only a refusal leads on to the sign-in below. A lost connection is thrown to the caller,
      // since signing in would need that same connection.
      nakamaSession = co_await nakamaClient->Refresh(nakamaSession);
      co_return;
    } catch (const ApiError&) {
      // The refresh token has run out or was revoked, but the login still holds.
    }
  }
  if (firstInstall) runtimeVars["FirstInstall"] = "1";
  nakamaSession = co_await nakamaClient->SignIn(api::AuthenticateDevice{.id = authId, .vars = runtimeVars});
  ++nakamaAuthCount;
}

Task<> SocialManager::AuthenticateSatori(RequestHandlePtr handle) {
  if (Parameter::BYPASS_SATORI || satoriClient) co_return;
  const HeroicServerSettings& settings = AppConfig::Instance()->GetNakamaSettings();
  // The local client and session stay valid if DropSatori clears the members during an await. The
  // local client also lets the failure branch clear only its own client, not one that a later
  // attempt has put there.
  const Ref<ServerClient> client = satoriClient = NewClient(settings.satori, settings.satoriApiKey);

  api::AuthenticateIdentity signIn{
      .id = LoadOrCreateGuid(nakamaIdFromDeviceIdKey),
      .defaultProperties = {{"platform", Application::kPlatformName}, {"version", Application::kVersion}}};
  if (firstInstall) signIn.customProperties["installVersion"] = Application::kVersion;

  try {
    double start = Frame::RealTime();
    const ServerSessionPtr session = satoriSession = co_await client->SignIn(signIn);
    satoriAuthenticateTime = SecondsSince(start);

    start = Frame::RealTime();
    experiments = (co_await client->Send(session, api::GetExperiments{})).experiments;
    satoriExperimentFetchTime = SecondsSince(start);

    // Reached only after the experiments have arrived, so a failed fetch counts as a failed
    // sign-in and stores no tokens.
    satoriTokens = kSatoriKeys.Store(*session);
    ++satoriAuthCount;
  } catch (const std::runtime_error&) {
    // A client that stayed would pass for a sign-in at the next check.
    if (satoriClient == client) satoriClient = nullptr;
    handle->Fail();
  }
}

void SocialManager::DropSatori() {
  satoriClient = nullptr;
  satoriSession = nullptr;
}

Task<> SocialManager::ReAuthenticateSatori() {
  DropSatori();
  // No one reads this handle; the callers look at satoriClient to learn whether the renewal
  // worked.
  return AuthenticateSatori(RequestHandle::New());
}
