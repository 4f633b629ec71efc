/*
 * Queues what is injected and deals it out frame by frame. The Inject functions only append;
 * TakeInjected pops items in order and Take folds them into the frame's record and the lasting
 * position and held state, which the getters read. Keys and text are offered to the keyboard focus
 * as they are taken.
 */
#include "engine/input/input.h"

#include "engine/input/event_system.h"

namespace {

struct Injected {
  enum class Kind { Down, Move, Up, Cancel, Wheel, Key, Text };

  Kind kind;
  Vec2 position{0};
  Vec2 notches{0};
  Key key{};
  std::string text;
};
using Kind = Injected::Kind;

// Replaced whole by TakeInjected, whereas position and held carry over between frames.
struct FrameInput {
  Vec2 previousPosition{0};
  Vec2 wheel{0};
  bool pressed = false;
  bool released = false;
  bool cancelled = false;
  std::vector<Key> keys;
};

std::deque<Injected> queue;
FrameInput frame;
Vec2 position{0};
bool held = false;
const ResetHook kReset = ResetHook::For(queue, frame, position, held);

void TakeKey(Key key) {
  // The focus is looked up per key, so if one key makes a field give it up, the next key of the
  // same frame reaches the game.
  if (const auto focus = EventSystem::Focus()) {
    Guarded([&] { focus->OnKey(key); });
  } else {
    frame.keys.push_back(key);
  }
}

void Take(const Injected& input) {
  switch (input.kind) {
    case Kind::Down:
      position = input.position;
      // A second Down while held moves the pointer but is no new press.
      frame.pressed = !std::exchange(held, true);
      // Without this, a finger landing far from the last position would report that jump as its
      // delta.
      if (frame.pressed) frame.previousPosition = position;
      break;
    case Kind::Move: position = input.position; break;
    case Kind::Up:
      position = input.position;
      // An Up with nothing held is no release, and so does not end the frame's intake.
      frame.released = std::exchange(held, false);
      break;
    // Counts as a release as well, for those who poll; the position stays where it was.
    case Kind::Cancel: frame.cancelled = frame.released = std::exchange(held, false); break;
    case Kind::Wheel:
      position = input.position;
      frame.wheel += input.notches;
      break;
    case Kind::Key: TakeKey(input.key); break;
    case Kind::Text:
      // With no focus, the text is dropped.
      if (const auto focus = EventSystem::Focus()) Guarded([&] { focus->OnText(input.text); });
      break;
  }
}

}  // namespace

namespace Input {

void InjectPointerDown(Vec2 position) { queue.push_back({Kind::Down, position}); }
void InjectPointerMove(Vec2 position) { queue.push_back({Kind::Move, position}); }
void InjectPointerUp(Vec2 position) { queue.push_back({Kind::Up, position}); }
void InjectPointerCancel() { queue.push_back({Kind::Cancel}); }
void InjectWheel(Vec2 position, Vec2 notches) { queue.push_back({Kind::Wheel, position, notches}); }
void InjectKey(Key key) { queue.push_back({.kind = Kind::Key, .key = key}); }
void InjectText(std::string utf8) { queue.push_back({.kind = Kind::Text, .text = std::move(utf8)}); }
bool HasPendingInput() { return !queue.empty(); }

// Down, Move, Move, Up takes two frames: the first stops after Down, the second takes both moves
// and the Up.
void TakeInjected() {
  frame = {.previousPosition = position};
  while (!queue.empty() && !frame.pressed && !frame.released) {
    const Injected input = std::move(queue.front());
    // Popped before Take, as the handlers called there may inject more.
    queue.pop_front();
    Take(input);
  }
}

Vec2 PointerPosition() { return position; }
bool PointerPressed() { return frame.pressed; }
bool PointerHeld() { return held; }
bool PointerReleased() { return frame.released; }
bool PointerCancelled() { return frame.cancelled; }
Vec2 Wheel() { return frame.wheel; }
bool KeyPressed(Key key) { return std::ranges::count(frame.keys, key) > 0; }

std::optional<Touch> CurrentTouch() {
  const Vec2 delta = position - frame.previousPosition;
  if (frame.pressed) return Touch{position, delta, TouchPhase::Began};
  // Tested before held, which is already false on the release frame.
  if (frame.released) return Touch{position, delta, TouchPhase::Ended};
  if (!held) return std::nullopt;
  return Touch{position, delta, delta == Vec2(0) ? TouchPhase::Stationary : TouchPhase::Moved};
}

}  // namespace Input
