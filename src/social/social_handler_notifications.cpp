// The social handler's socket events, saved notifications, friends and chat channels.
#include "app/g.h"
#include "app/game_support.h"
#include "engine/core/json.h"
#include "framework/copy/copy_manager.h"
#include "framework/native/native_wrapper.h"
#include "framework/time_manager.h"
#include "framework/zoq.h"
#include "platform/storage/preferences.h"
#include "server/inbox_manager.h"
#include "server/protocol/message_json.h"
#include "server/protocol/notifications.pb.h"
#include "server/social_manager.h"
#include "social/social_handler.h"
#include "social/teams/team_operation_handler.h"

namespace {

// A notice's content names a player or a club; one that cannot be read names nobody.
template <class Message>
Message ContentOf(const std::string& data) {
  // A default message has empty fields, so callers can read name() or username() without a check
  // of their own.
  try {
    return MessageFromJson<Message>(data);
  } catch (const MessageError&) {
    return Message();
  }
}

// Until both hold, the two receivers answer false and take nothing.
bool ReadyForSocialEvents() { return G::gameReady && G::time->synced; }

// The player asked a closed team to take them in; the teams are told of the leader's answer.
void TellJoinRequestAnswered(std::string teamName, bool accepted) {
  if (G::teamOperationHandler) Detach(G::teamOperationHandler->JoinRequestAnswered(std::move(teamName), accepted));
}

}  // namespace

// Writes the whole wrapper. HandleNotification changes only the copy in memory, so a caller has to
// save afterwards.
void SocialHandler::SaveNotifications() const { Preferences::SetString(notifKey, ToJson(notifWrapper)); }

bool SocialHandler::OnNotificationReceived(const NotificationData& notification) {
  if (!ReadyForSocialEvents()) return false;
  // One that was dealt with already is taken, or it would be offered again every second for ever.
  if (notifWrapper.Contains(notification.id)) return true;
  HandleNotification(notification, true);
  SaveNotifications();
  return true;
}

// Rewrites the text by code, runs what the code calls for, then keeps the notification. It is
// taken by value because the kept copy has its messages changed.
void SocialHandler::HandleNotification(NotificationData notification, bool onlineNotif) {
  // Concerns the inbox alone: a notification deleted there is still kept in notifWrapper, which is
  // how a repeat of its id is recognised.
  bool deleted = false;
  switch (notification.code) {
    case NotificationCode::MultipleSessions:
      G::gameSupport->nativeWrapper->ShowAlert(
          "Multiple Session", "Your account is logged in on another device, session in this device will be terminated");
      Detach(MultipleSessionsCheck());
      return;
    case NotificationCode::FriendLoggedIn:
      notification.messages = CopyUtil::Format("Your friend {0} is online", "0", notification.senderId);
      deleted = true;
      break;
    case NotificationCode::GuildRequest:
      notification.messages = CopyUtil::Format("User want to {0} join your guild", "0", notification.senderId);
      break;
    case NotificationCode::GuildRequestAccepted:
      // With a club already held, this is treated as a change of role: demoting is set for
      // OnMessageReceived to use. With none, it is a real admission, so the club is loaded and the
      // teams told.
      if (currentGuild) {
        notification.messages.clear();
        demoting = true;
      } else {
        const auto club = ContentOf<gameServer::NotificationGuildRequest>(notification.data);
        notification.messages = CopyUtil::Format("Your request to join guild {0} is accepted", "0", club.name());
        Detach(GuildGetJoinedData());
        TellJoinRequestAnswered(club.name(), /*accepted=*/true);
      }
      deleted = true;
      break;
    case NotificationCode::GuildRejected:
      notification.messages.clear();
      TellJoinRequestAnswered(ContentOf<gameServer::NotificationGuildRequest>(notification.data).name(),
                              /*accepted=*/false);
      break;
    case NotificationCode::FriendRequestAccepted: {
      const auto from = ContentOf<gameServer::NotificationFriendRequest>(notification.data);
      notification.messages = CopyUtil::Format("User {0} accepted your friend request", "0", from.username());
      deleted = true;
      break;
    }
    case NotificationCode::FriendRequest: {
      const auto from = ContentOf<gameServer::NotificationFriendRequest>(notification.data);
      notification.messages = CopyUtil::Format("User {0} want to be friend with you", "0", from.username());
      break;
    }
    case NotificationCode::ChatRequest:
      notification.messages.clear();
      // Joins the sender's channel in return; ChatJoinUserAsync stops by itself if that channel is
      // already held.
      ChatJoinUser(notification.senderId);
      deleted = true;
      break;
    case NotificationCode::NewReferral:
      notification.messages.clear();
      deleted = true;
      break;
    // An unknown code is still kept, with no text, so it is not handled twice.
    default: notification.messages.clear(); break;
  }
  // The id is read here, before the next line moves the notification away.
  if (deleted) Detach(Zoq::Inbox()->DeleteNotifications(notification.id));
  notifWrapper.notifications.push_back(std::move(notification));
}

bool SocialHandler::OnMessageReceived(const api::ChannelMessage& message) {
  if (!ReadyForSocialEvents()) return false;
  const bool own = message.senderId == GetNakamaId();
  switch (static_cast<gameServer::ChatCode>(message.code)) {
    case gameServer::MESSAGE:
      CreateChannelMessagesContainer(message.channelId);
      AddNewMessageTo(message);
      break;
    case gameServer::GUILD_ADDED:
      // Traced for a demotion: the notice sets demoting, the player's own GUILD_KICKED then leaves
      // the club data alone, and their own GUILD_ADDED reloads the members and clears the flag.
      // Without the flag the kick would run ForgetGuild.
      if (own && demoting) {
        Detach(GuildGetJoinedMember(message.groupId));
        demoting = false;
      }
      break;
    case gameServer::GUILD_LEAVE:
      if (own) {
        ForgetGuild();
      } else {
        CleanUpMember({message.senderId});
      }
      break;
    case gameServer::GUILD_KICKED:
      if (own && !demoting) ForgetGuild();
      break;
    case gameServer::GUILD_PROMOTED:
      if (own) Detach(GuildGetJoinedMember(message.groupId));
      break;
    default: break;
  }
  return true;
}

// --- Friends

Task<> SocialHandler::FriendsList(RequestHandlePtr handle) {
  // Fetches the list and brings the status follows into line with it. A failed fetch keeps the old
  // list.
  isLoading = true;
  std::vector<AccountUserData> fetched = co_await Zoq::Social()->FriendsList(handle);
  if (!handle->Succeeded()) {
    isLoading = false;
    co_return;
  }
  const auto isFriend = [](const AccountUserData& account) {
    return account.nk && account.friendState == gameServer::FRIEND;
  };
  const auto holds = [](const std::vector<AccountUserData>& list, const std::string& id) {
    return std::ranges::any_of(list,
                               [&](const AccountUserData& account) { return account.nk && account.nk->id == id; });
  };
  // With old friends a and b, both followed, and b and c fetched, c goes to toFollow and a to
  // toUnfollow, leaving b and c in followedFriendIds. Both lists must be compared before friends
  // is replaced.
  if (friends) {
    std::vector<std::string> toFollow;
    std::vector<std::string> toUnfollow;
    for (const AccountUserData& account : fetched) {
      if (isFriend(account) && !std::ranges::count(followedFriendIds, account.nk->id)) {
        toFollow.push_back(account.nk->id);
      }
    }
    for (const AccountUserData& account : *friends) {
      if (isFriend(account) && !holds(fetched, account.nk->id)) {
        toUnfollow.push_back(account.nk->id);
        std::erase(followedFriendIds, account.nk->id);
      }
    }
    if (!toFollow.empty()) {
      Detach(Zoq::Social()->StatusFollow(handle, toFollow));
      followedFriendIds.insert(followedFriendIds.end(), toFollow.begin(), toFollow.end());
    }
    if (!toUnfollow.empty()) Detach(Zoq::Social()->StatusUnfollow(handle, toUnfollow));
  } else {
    // On the first load there is no old list to compare, so the follows are dropped and
    // FollowFriends can start from none.
    Detach(Zoq::Social()->StatusUnfollow(handle, followedFriendIds));
    followedFriendIds.clear();
  }
  friends = std::move(fetched);
  isLoading = false;
}

// Follows each friend not yet followed. Ids are noted as they are gathered, so a second call sends
// nothing for them; before the list is loaded it does nothing.
void SocialHandler::FollowFriends() {
  if (!friends) return;
  std::vector<std::string> added;
  for (const AccountUserData& account : *friends) {
    if (!account.nk || account.friendState != gameServer::FRIEND) continue;
    if (std::ranges::count(followedFriendIds, account.nk->id)) continue;
    followedFriendIds.push_back(account.nk->id);
    added.push_back(account.nk->id);
  }
  if (!added.empty()) Detach(Zoq::Social()->StatusFollow(RequestHandle::New(), added));
}

void SocialHandler::FriendsAdd(bool addFriend, std::vector<std::string> userIds, std::vector<std::string> usernames) {
  Detach(FriendsAddAsync(addFriend, std::move(userIds), std::move(usernames)));
}

Task<> SocialHandler::FriendsAddAsync(bool addFriend, std::vector<std::string> userIds,
                                      std::vector<std::string> usernames) {
  isLoading = true;
  const auto handle = RequestHandle::New();
  co_await Zoq::Social()->FriendsAdd(handle, addFriend, userIds, usernames);
  // Removal is mirrored locally by user id; one asked for by username alone stays until the list
  // is fetched again. Additions also show with the next fetch.
  if (!addFriend && handle->Succeeded() && friends) {
    std::erase_if(*friends, [&](const AccountUserData& account) {
      return account.nk && std::ranges::count(userIds, account.nk->id);
    });
  }
  isLoading = false;
}

Task<> SocialHandler::FriendsBlock(std::vector<std::string> userIds, std::vector<std::string> usernames) {
  co_await Zoq::Social()->FriendsBlock(RequestHandle::New(), userIds, usernames);
}

// False before the list is loaded, and for an account that is listed in another state than FRIEND.
bool SocialHandler::IsFriend(const std::string& id) const {
  if (!friends) return false;
  const auto found = std::ranges::find_if(
      *friends, [&](const AccountUserData& account) { return account.nk && account.nk->id == id; });
  return found != friends->end() && found->friendState == gameServer::FRIEND;
}

// --- Chat

void SocialHandler::ChatSend(std::string channelId, std::string message, gameServer::ChatCode chatCode) {
  Detach(Zoq::Social()->ChatSend(RequestHandle::New(), channelId, message, chatCode));
}

void SocialHandler::ChatJoinUser(std::string userId) { Detach(ChatJoinUserAsync(std::move(userId))); }

Task<> SocialHandler::ChatJoinUserAsync(std::string userId) {
  // One channel per user: a second join would fetch the history again and could add the same
  // messages twice.
  if (userChatDict.contains(userId)) co_return;
  const auto handle = RequestHandle::New();
  const std::optional<api::Channel> channel = co_await Zoq::Social()->ChatJoinUser(handle, userId);
  if (!handle->Succeeded() || !channel) co_return;
  userChatDict[userId] = channel->id;
  co_await ChatGetHistory(handle, channel->id, chatLimit, /*prev=*/false);
}

// Uses the caller's handle, so the caller sees a failure. There is no check for a chat already
// joined; GuildGetJoinedData compares club ids before it calls this.
Task<> SocialHandler::ChatJoinGuild(RequestHandlePtr handle, std::string guildId) {
  const std::optional<api::Channel> channel = co_await Zoq::Social()->ChatJoinGuild(handle, guildId);
  if (!handle->Succeeded() || !channel) co_return;
  guildChatId = channel->id;
  co_await ChatGetHistory(handle, guildChatId, chatLimit, /*prev=*/false);
}

Task<> SocialHandler::ChatGetHistory(RequestHandlePtr handle, std::string channelId, int limit, bool prev) {
  std::string cursor;
  // Looked up with find, so a failed fetch leaves no empty container behind. A channel not yet
  // held starts with no cursor.
  if (const auto held = channelMessages.find(channelId); held != channelMessages.end()) {
    cursor = prev ? held->second.history.prevCursor : held->second.history.nextCursor;
  }
  ChatHistory history = co_await Zoq::Social()->ChatGetHistory(handle, channelId, limit, cursor);
  if (!handle->Succeeded()) co_return;
  // The next cursor is dropped before storing, so a later call with prev false does not continue
  // from it.
  history.nextCursor.clear();
  std::vector<ChatMessage> messages;
  // Keeps the chat texts and drops other codes, such as joins and leaves. It has to run before
  // history is moved below.
  std::ranges::copy_if(history.data, std::back_inserter(messages),
                       [](const ChatMessage& message) { return message.code == gameServer::MESSAGE; });
  CreateChannelMessagesContainer(channelId).history = std::move(history);
  AddNewMessageTo(messages, channelId, prev);
}

ChannelMessagesWrapper& SocialHandler::CreateChannelMessagesContainer(const std::string& channelId) {
  return channelMessages[channelId];
}

void SocialHandler::AddNewMessageTo(const api::ChannelMessage& message) {
  ChatMessage chat;
  try {
    FromJsonOverwrite(message.content, chat);
  } catch (const std::exception&) {
    // The content is the sender's own text; one that is not ours shows as it came.
    chat.message = message.content;
    chat.code = gameServer::MESSAGE;
  }
  // Set after the content is read, so that the sender's text cannot supply another name, time or
  // id.
  chat.username = message.username;
  chat.dateTime = message.createTime;
  chat.messageId = message.messageId;
  chat.senderId = message.senderId;
  auto& list = CreateChannelMessagesContainer(message.channelId).messages;
  // Newest first: a live message goes to the front.
  list.insert(list.begin(), std::move(chat));
}

void SocialHandler::AddNewMessageTo(const std::vector<ChatMessage>& messages, const std::string& channelId, bool prev) {
  // Holding m5, m4 and adding m3, m2 with prev gives m5, m4, m3, m2; adding m7, m6 without it
  // gives m7, m6, m5, m4. The batch's own order is kept.
  auto& list = CreateChannelMessagesContainer(channelId).messages;
  list.insert(prev ? list.end() : list.begin(), messages.begin(), messages.end());
}
