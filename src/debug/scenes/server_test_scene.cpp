/*
 * Holds the state of a social test panel and draws one chat channel as a column of rows. OnStart
 * gives the fields and tab rows their starting values. ScrollViewChatMessage reads the messages
 * that the shared SocialHandler already keeps for a channel and lays them out from the top down;
 * its page buttons ask that handler for more history, and the drawing itself sends no request.
 */
#include "debug/scenes/server_test_scene.h"

#include "app/g.h"
#include "app/game_support.h"
#include "debug/widgets/debug_widgets.h"
#include "engine/graphics/screen.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text.h"
#include "server/request_handle.h"
#include "social/social_handler.h"

REGISTER_CLASS(NakamaTest, Component);

namespace {

constexpr float kRowHeight = 50;
// The shares add up to 1, so the three labels fill the row exactly.
constexpr float kDateShare = 0.3f, kNameShare = 0.2f, kMessageShare = 0.5f;
constexpr Vec2 kPageButtonSize{50, 50};

SocialHandler& Social() { return *G::gameSupport->socialHandler; }

// The labels of one message share the row by the widths that the panel gives them.
void MessageRow(const Ref<SceneObject>& parent, const ChatMessage& message, float y, float width) {
  const Ref<SceneObject> row = DebugWidgets::MakeRect("Message_" + message.messageId, parent, {0.5f, 1}, {0.5f, 1},
                                                      {0.5f, 1}, {width, kRowHeight}, {0, y});
  // Each label starts where the one before it ends: in a row 600 wide they start at 0, 180 and
  // 300, with widths 180, 120 and 300.
  float x = 0;
  for (const auto& [text, share] : {std::pair{message.dateTime, kDateShare}, std::pair{message.username, kNameShare},
                                    std::pair{message.message, kMessageShare}}) {
    const Ref<SceneObject> cell =
        DebugWidgets::MakeRect("Label", row, {0, 0}, {0, 1}, {0, 0.5f}, {width * share, 0}, {x, 0});
    DebugWidgets::MakeText(cell, text, DebugWidgets::kFontSize, Alignment::Left, DebugWidgets::kWhite);
    x += width * share;
  }
}

}  // namespace

void NakamaTest::OnStart() {
  isLoading = false;
  userId = usernameSearch = guildNameSearch = messageText = username = displayName = avatarUrl = wallet = "";
  guildId = guildName = targetChatId = "";
  createGuildLimit = "30";
  guildType = gameServer::Open;
  guildDesc = "desc";
  // A new TabControl has its first title selected, so these assignments also reset the choice of
  // tab.
  root = TabControl({"User", "Guild", "Leaderboard", "Notifications"});
  user = TabControl({"Details", "Friends", "Chat"});
  friend_ = TabControl({"Friends", "Requested"});
  chat = TabControl({"Friends", "Guild", "Global"});
  guild = TabControl({"Details", "List", "Members"});
  leaderboard = TabControl({"Global", "Guild", "Friends"});
}

std::string NakamaTest::ScrollViewChatMessage(const std::string& channelId, const Ref<SceneObject>& parent) {
  const auto found = Social().channelMessages.find(channelId);
  // The id comes back whether or not anything was drawn, so it does not tell the caller if the
  // channel was found.
  if (found == Social().channelMessages.end()) return channelId;
  const ChannelMessagesWrapper& channel = found->second;
  const float width = parent->Size().x;
  // Offsets run downwards from the parent's top, so they are negative: with a Prev button at 0,
  // the first message sits at -50 and the next at -100.
  float y = 0;
  const auto pageButton = [&](const std::string& label, bool prev) {
    // The click comes after this method has returned, so its handler holds its own copy of the
    // channel id and direction.
    const Ref<SceneObject> button = DebugWidgets::MakeButton(
        "Button_" + label, label, parent, kPageButtonSize, DebugWidgets::kWhite, [channelId, prev] {
          Detach(Social().ChatGetHistory(std::make_shared<RequestHandle>(), channelId, kHistoryPage, prev));
        });
    button->SetAnchoredPosition({0, y});
    y -= kPageButtonSize.y;
  };
  if (!channel.history.prevCursor.empty()) pageButton("Prev", true);
  for (auto message = channel.messages.rbegin(); message != channel.messages.rend(); ++message) {
    MessageRow(parent, *message, y, width);
    y -= kRowHeight;
  }
  if (!channel.history.nextCursor.empty()) pageButton("Next", false);
  return channelId;
}
