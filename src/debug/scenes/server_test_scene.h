// The developers' test scene of the game server's social features: the state of a tabbed test panel (user, friends,
// chat, teams, leaderboards, notifications) and a channel's chat list with its paging, drawn on the debug canvas.
#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "server/protocol/enums.pb.h"

// One row of the panel's tabs, the first chosen.
struct TabControl {
  std::vector<std::string> strings;
  int32_t selectedIndex = 0;
  Vec2 scrollPosition{0};
  explicit TabControl(std::vector<std::string> titles = {}) : strings(std::move(titles)) {}
};

class NakamaTest : public Component {
 public:
  static constexpr int kHistoryPage = 5;

  bool isLoading = false;
  TabControl root, user, friend_, chat, guild, leaderboard;
  std::string createGuildLimit, guildNameSearch, messageText, scoreText, userId, usernameSearch;
  bool checkApplyGuild = false;
  std::string username, displayName, avatarUrl, wallet;
  std::string guildId, guildName, guildDesc;
  gameServer::ClubType guildType = gameServer::Open;
  std::string targetChatId;
  Vec2 friendChatScrollPosition{0}, guildChatScrollPosition{0}, globalChatScrollPosition{0};

  // The channel's messages, newest first, under the parent, with buttons to the older and newer pages where the
  // history has them. Nothing for a channel that has no messages.
  std::string ScrollViewChatMessage(const std::string& channelId, const Ref<SceneObject>& parent);

 protected:
  void OnStart() override;
};
