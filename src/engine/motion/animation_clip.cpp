/*
 * Parses the text of a clip's tracks into timed keys, samples them, and finds the events that fall
 * within a span of playback. OnLoaded must run before sampling, since it fills each track's frames
 * and settles the clip's length. Wrap turns elapsed seconds into a time within the clip, while
 * SendEvents takes them unwrapped, so that it can tell one round from the next.
 */
#include "engine/motion/animation_clip.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "engine/core/class_registry.h"
#include "engine/scene/component.h"

REGISTER_CLASS(AnimationClip, Asset);

namespace {

[[noreturn]] void Refuse(const AnimationTrack& track, std::string_view problem) {
  throw std::runtime_error(fmt::format("track \"{}\" of \"{}\": {}", track.property, track.path, problem));
}

void ParseProperty(AnimationTrack& track) {
  constexpr std::string_view kPartNames = "xyzwrgba";
  const std::string& property = track.property;
  const bool hasPart = property.size() > 2 && property[property.size() - 2] == '.' &&
                       kPartNames.find(property.back()) != std::string_view::npos;
  // The last four letters fold onto the first four: "position.y" gives part 1, and so does a
  // property ending in ".g", as 5 % 4 is 1.
  track.part = hasPart ? kPartNames.find(property.back()) % 4 : -1;
  track.target = hasPart ? property.substr(0, property.size() - 2) : property;

  const size_t dot = track.target.find('.');
  if (dot != std::string::npos) {
    // Checks the class alone; a wrong field name after the dot is not noticed here.
    if (!ClassInfo::Named(track.target.substr(0, dot))) Refuse(track, "unknown class");
  } else if (constexpr std::array kOwn{"position", "rotation", "scale", "size", "active"};
             std::ranges::find(kOwn, track.target) == kOwn.end()) {
    Refuse(track, "unknown property");
  }
}

Vec4 ParseValue(const AnimationTrack& track, const std::string& text) {
  std::string word;
  std::istringstream(text) >> word;
  if (word == "true" || word == "false") return Vec4(word == "true");
  if (const auto color = Color::Parse(word)) return {color->r, color->g, color->b, color->a};

  std::istringstream numbers(text);
  // Numbers left out keep these defaults: for a scale, "2 3" becomes (2, 3, 1, 1).
  Vec4 value(0, 0, track.target == "scale", 1);
  int count = 0;
  for (float number; count < 4 && numbers >> number;) value[count++] = number;
  // Anything left over is refused, be it a word or a fifth number.
  if (count == 0 || !(numbers >> std::ws).eof()) Refuse(track, fmt::format("\"{}\" is no value", text));
  if (count > 1) return value;
  // A lone number for a whole rotation turns about z. Otherwise it fills all four places, so that
  // a track with a part finds it at its own index.
  return track.property == "rotation" ? Vec4(0, 0, value.x, 0) : Vec4(value.x);
}

AnimationTrack::Key ParseKey(const AnimationTrack& track, const std::string& text) {
  const size_t colon = text.find(':');
  if (colon == std::string::npos) return {0, ParseValue(track, text)};

  AnimationTrack::Key key{0, ParseValue(track, text.substr(colon + 1)), track.ease};
  // On and off cannot be blended, so such keys step, unless the key itself names an ease.
  if (track.target == "active" || track.target.ends_with(".enabled")) key.ease = Ease::Step;
  std::istringstream head(text.substr(0, colon));
  if (!(head >> key.time)) Refuse(track, fmt::format("\"{}\" has no time", text));
  if (std::string easeName; head >> easeName) {
    const auto ease = ParseEnum<Ease>(easeName);
    if (!ease) Refuse(track, fmt::format("unknown ease {}", easeName));
    key.ease = *ease;
  }
  return key;
}

}  // namespace

void AnimationTrack::Parse() {
  ParseProperty(*this);
  frames.clear();
  std::istringstream list(keys);
  for (std::string key; std::getline(list >> std::ws, key, ';');) frames.push_back(ParseKey(*this, key));
  if (frames.empty()) Refuse(*this, "no keys");
  // Sample searches by time and needs this order. Equal times pass, and make the value jump at
  // that moment.
  if (!std::ranges::is_sorted(frames, {}, &Key::time)) Refuse(*this, "keys out of order");
}

// Needs at least one frame, which Parse ensures. Outside the keys the nearest end holds. With
// linear keys of 0 at 0 s and 10 at 2 s, time 0.5 is a quarter of the way and gives 2.5.
Vec4 AnimationTrack::Sample(float time) const {
  const auto to = std::ranges::upper_bound(frames, time, {}, &Key::time);
  if (to == frames.begin()) return to->value;
  const Key& from = *std::prev(to);
  if (to == frames.end()) return from.value;
  return glm::mix(from.value, to->value, Eased(to->ease, InverseLerp(from.time, to->time, time)));
}

void AnimationClip::OnLoaded() {
  float last = 0;
  for (AnimationTrack& track : tracks) {
    track.Parse();
    last = std::max(last, track.frames.back().time);
  }
  // Stable, so events at the same time are sent in the order they were listed.
  std::ranges::stable_sort(events, {}, &AnimationEvent::time);
  if (!events.empty()) last = std::max(last, events.back().time);
  if (length <= 0) length = last;
}

// Half a second at 5 a second rounds up to 3 steps, so `at` gets 0, 1/6, 1/3 and 1/2. A length of
// zero still makes one step, and hands out 0 twice.
void WalkTheMoments(float seconds, int momentsASecond, const std::function<void(float)>& at) {
  const int moments = std::max(1, static_cast<int>(std::ceil(seconds * momentsASecond)));
  for (int moment = 0; moment <= moments; ++moment) at(seconds * moment / moments);
}

float AnimationClip::Wrap(float elapsed) const {
  // The floor also brings negative times into the loop: with length 2, -0.5 becomes 1.5.
  return loop && length > 0 ? elapsed - length * std::floor(elapsed / length) : std::clamp(elapsed, 0.0f, length);
}

// The span leaves out `from` and includes `to`, so adjoining spans neither skip nor repeat an
// event. In a 2 s loop with an event at 0.5, the span from 1.9 to 2.6 covers rounds 0 and 1 and
// sends the one at 2.5. A span that runs backwards sends nothing.
void AnimationClip::SendEvents(const SceneObject& receivers, float from, float to) const {
  if (events.empty()) return;
  const auto roundAt = [&](float elapsed) {
    return loop && length > 0 ? std::max(FloorToInt(elapsed / length), 0) : 0;
  };
  for (int round = roundAt(from); round <= roundAt(to); ++round) {
    for (const AnimationEvent& event : events) {
      const float time = round * length + event.time;
      if (time <= from || time > to) continue;
      // Walks a copy, as a receiver may add or remove components.
      for (const auto& component : std::vector(receivers.Components())) {
        if (const auto receiver = component.As<IAnimationEventReceiver>()) {
          Guarded([&] { receiver->OnAnimationEvent(event); });
        }
      }
    }
  }
}
