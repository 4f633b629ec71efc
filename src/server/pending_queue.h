// Hands socket data to the game, and keeps what the game is not ready for, in order of arrival.
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/core/frame.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "server/protocol/message_json.h"

template <class Item>
class PendingQueue {
 public:
  // True when the game has dealt with the item, false to be offered it again later.
  using Handler = std::function<bool(const Item&)>;

  void Deliver(Item item) {
    if (!Offer(item)) items_.push_back(std::move(item));
  }

  // The handler may deliver or retry in turn, so the waiting items are taken out first.
  void Retry() {
    std::vector<Item> refused = std::exchange(items_, {});
    std::erase_if(refused, [this](const Item& item) { return Offer(item); });
    items_.insert(items_.begin(), refused.begin(), refused.end());
  }

  Handler handler;

 private:
  // An item that makes the handler throw would do so every second, so it counts as dealt with.
  bool Offer(const Item& item) const {
    if (!handler) return false;
    bool taken = true;
    Guarded([&] {
      try {
        taken = handler(item);
      } catch (const MessageError&) {
        WarnOfUnreadableContent();
      } catch (const JsonError&) {
        WarnOfUnreadableContent();
      }
    });
    return taken;
  }

  static void WarnOfUnreadableContent() {
    Log::Warning("Dropped a notification or message whose content cannot be read");
  }

  std::vector<Item> items_;
};
