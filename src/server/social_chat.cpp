/*
 * Joins, leaves, writes to and reads chat channels. Joining, leaving and sending go over the
 * socket through AskSocket, which first sees to a connection, while the history is an ordinary
 * request through Ask. A chat message travels as JSON inside the channel message's content:
 * ChatSend writes it, and ReadMessage takes it apart again.
 */
#include "server/social_calls.h"

namespace {

// A room is found by its name, so clients meet in one room only if they join with the same text.
constexpr auto kGlobalRoom = "Global";

// Nothing for an empty text, and for content that cannot be read: any player can post anything to the global room.
std::optional<ChatMessage> ReadMessage(const api::ChannelMessage& stored) {
  std::optional<ChatMessage> message = FromJson<ChatMessage>(stored.content);
  // Only the MESSAGE code needs a text; messages with other codes are kept without one.
  if (!message || (message->code == gameServer::MESSAGE && message->message.empty())) return std::nullopt;
  // These fields come from the server's own record and replace whatever the content held, so the
  // sender shown is the real one.
  message->messageId = stored.messageId;
  message->username = stored.username;
  message->dateTime = stored.createTime;
  message->senderId = stored.senderId;
  return message;
}

}  // namespace

Task<std::optional<api::Channel>> SocialManager::ChatJoinGlobal(RequestHandlePtr handle) {
  return ChatJoin_Internal(handle, kGlobalRoom, api::ChannelType::Room);
}

Task<std::optional<api::Channel>> SocialManager::ChatJoinGuild(RequestHandlePtr handle, std::string guildId) {
  return ChatJoin_Internal(handle, guildId, api::ChannelType::Group);
}

Task<std::optional<api::Channel>> SocialManager::ChatJoinUser(RequestHandlePtr handle, std::string userId) {
  return ChatJoin_Internal(handle, userId, api::ChannelType::DirectMessage);
}

Task<std::optional<api::Channel>> SocialManager::ChatJoin_Internal(RequestHandlePtr handle, std::string roomName,
                                                                   api::ChannelType type) {
  // Persistence makes the server keep the messages; without it ChatGetHistory would find nothing
  // to list.
  return AskSocket(handle, api::JoinChat{.target = roomName, .type = type, .persistence = true, .hidden = false});
}

Task<> SocialManager::ChatLeave(RequestHandlePtr handle, std::string channelId) {
  co_await AskSocket(handle, api::LeaveChat{.channelId = channelId});
}

Task<> SocialManager::ChatSend(RequestHandlePtr handle, std::string channelId, std::string message,
                               gameServer::ChatCode chatCode) {
  messageContainer.message = message;
  messageContainer.code = chatCode;
  // Turned into text before the await, because messageContainer is a member and another ChatSend
  // may overwrite it while this one is suspended.
  const std::string content = ToJson(messageContainer);
  co_await AskSocket(handle, api::WriteChatMessage{.channelId = channelId, .content = content});
}

Task<ChatHistory> SocialManager::ChatGetHistory(RequestHandlePtr handle, std::string channelId, int limit,
                                                std::string cursor) {
  const auto page = co_await Ask(
      handle, api::ListChannelMessages{.channelId = channelId, .limit = limit, .forward = false, .cursor = cursor});
  if (!page) co_return {};

  // The listing runs backward, so the server's next page holds the older messages.
  ChatHistory history{.prevCursor = page->nextCursor, .nextCursor = page->prevCursor};
  // Skipped messages shorten the page: 20 stored messages with 3 unreadable ones give 17. A short
  // page is therefore no sign that the history ends.
  for (const api::ChannelMessage& stored : page->messages) {
    if (const auto message = ReadMessage(stored)) history.data.push_back(*message);
  }
  co_return history;
}
