#include "support/other_players.h"

#include "app/g.h"
#include "platform/storage/preferences.h"

namespace {
// Where the game keeps its session, which a new manager would otherwise take over.
constexpr const char* kSessionKey = "nakamaSession";
}  // namespace

Task<SocialManager*> OtherPlayers::SignIn(std::string login) {
  const std::string ownSession = Preferences::GetString(kSessionKey);
  Preferences::DeleteKey(kSessionKey);
  SocialManager& other = players.emplace_back();
  other.Init(G::main);
  co_await other.ConnectServer(RequestHandle::New(), login);
  Preferences::SetString(kSessionKey, ownSession);
  co_return &other;
}
