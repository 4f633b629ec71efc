#include "engine/motion/pose.h"

#include "engine/core/class_registry.h"
#include "engine/core/log.h"
#include "engine/scene/component.h"
#include "engine/scene/resting_scale.h"

namespace {

using Property = Pose::Property;

Property Switch(Ref<Object> owner, std::function<bool()> get, std::function<void(bool)> set) {
  return {owner, [get] { return Vec4(get()); }, [set](Vec4 value) { set(value.x >= 0.5f); }, false};
}

Property ObjectProperty(SceneObject* object, std::string_view name) {
  if (name == "position") {
    return {object, [object] { return Vec4(object->AnchoredPosition(), object->LocalPosition().z, 0); },
            [object](Vec4 value) {
              object->SetLocalPosition({Vec2(object->LocalPosition()), value.z});
              object->SetAnchoredPosition(value);
            }};
  }
  if (name == "rotation") {
    return {object, [object] { return Vec4(object->LocalEuler(), 0); },
            [object](Vec4 value) { object->SetLocalEuler(value); }};
  }
  if (name == "scale") {
    return {object, [object] { return Vec4(object->LocalScale(), 1); },
            [object](Vec4 value) { object->SetLocalScale(value); }};
  }
  if (name == "size") {
    return {object, [object] { return Vec4(object->SizeDelta(), 0, 0); },
            [object](Vec4 value) { object->SetSizeDelta(value); }};
  }
  return Switch(object, [object] { return object->ActiveSelf(); }, [object](bool on) { object->SetActive(on); });
}

// A field that is nothing but floats.
template <class T>
std::optional<Property> FloatsField(Component* component, const FieldSlot& slot) {
  if (slot.type != &TypeOf<T>()) return std::nullopt;
  const auto get = [field = slot.value] {
    Vec4 value(0);
    std::memcpy(&value.x, field, sizeof(T));
    return value;
  };
  return Property{component, get, [field = slot.value](Vec4 value) { std::memcpy(field, &value.x, sizeof(T)); }};
}

std::optional<Property> FieldProperty(Component* component, const FieldSlot& slot) {
  if (slot.type == &TypeOf<bool>()) {
    bool* field = static_cast<bool*>(slot.value);
    if (slot.name != "enabled") return Switch(component, [field] { return *field; }, [field](bool on) { *field = on; });
    return Switch(component, [field] { return *field; }, [component](bool on) { component->SetEnabled(on); });
  }
  if (slot.type == &TypeOf<int>()) {
    int* field = static_cast<int*>(slot.value);
    return Property{component, [field] { return Vec4(*field); }, [field](Vec4 value) { *field = RoundToInt(value.x); }};
  }
  for (const auto read :
       {FloatsField<float>, FloatsField<Vec2>, FloatsField<Vec3>, FloatsField<Vec4>, FloatsField<Color>}) {
    if (auto property = read(component, slot)) return property;
  }
  return std::nullopt;
}

std::optional<Property> FindProperty(SceneObject& object, std::string_view name) {
  const size_t dot = name.find('.');
  if (dot == std::string_view::npos) return ObjectProperty(&object, name);

  const ClassInfo* wanted = ClassInfo::Named(name.substr(0, dot));
  for (const auto& component : object.Components()) {
    const Component& instance = *component;
    const ClassInfo* actual = ClassInfo::Of(typeid(instance));
    if (!component || !actual || !actual->IsA(*wanted->type)) continue;
    const auto fields = FieldsOf(*component);
    const auto field = std::ranges::find(fields, name.substr(dot + 1), &FieldSlot::name);
    const auto property = field == fields.end() ? std::nullopt : FieldProperty(component.Get(), *field);
    if (!property) Log::Error("{} of {} is no field that a clip can animate", name, object.Path());
    return property;
  }
  return std::nullopt;
}

Ref<SceneObject> FindObject(const Ref<SceneObject>& root, std::string_view path) {
  if (path.empty() || path == ".") return root;
  if (auto child = root->Find(path)) return child;
  return root->FindDescendant(path);
}

}  // namespace

Pose::~Pose() { ForgetWhereItRests(); }

Pose::Channel* Pose::Bind(const Ref<SceneObject>& root, const AnimationTrack& track) {
  const Ref<SceneObject> object = FindObject(root, track.path);
  if (!object) return nullptr;
  for (Channel& channel : channels_) {
    if (channel.object == object && channel.name == track.target) return &channel;
  }
  auto property = FindProperty(*object, track.target);
  return property ? &channels_.emplace_back(Channel{std::move(*property), object, track.target}) : nullptr;
}

void Pose::Add(const Ref<SceneObject>& root, const Ref<AnimationClip>& clip, float time) {
  auto binding =
      std::ranges::find(bindings_, clip.Identity(), [](const auto& bound) { return bound.first.Identity(); });
  if (binding == bindings_.end()) {
    std::vector<Channel*> channels;
    for (const AnimationTrack& track : clip->tracks) channels.push_back(Bind(root, track));
    binding = bindings_.emplace(bindings_.end(), clip, std::move(channels));
  }
  const size_t at = binding - bindings_.begin();
  for (size_t index = 0; index < bindings_[at].second.size(); ++index) {
    Channel* channel = bindings_[at].second[index];
    if (!channel || !channel->property.owner) continue;
    channel->Want(clip->tracks[index], time);
    channel->nextDriver = clip.Get();
  }
}

void Pose::Commit(float seconds, float blend, bool hold) {
  // By index: activating an object runs its code, which may come back here.
  for (size_t index = 0; index < channels_.size(); ++index) {
    Channel& channel = channels_[index];
    if (!channel.taken) continue;
    const AnimationClip* driver = std::exchange(channel.nextDriver, nullptr);
    // Held where no clip wants it, it is on its way nowhere.
    if (!driver && hold) {
      channel.NoteWhereItRests(nullptr, this);
      continue;
    }
    if (!driver) channel.wanted = channel.rest;
    const bool changedHands = std::exchange(channel.driver, driver) != driver;
    if (changedHands) channel.StartBlend(blend);

    channel.blendTime += seconds;
    const float weight = channel.blendTime < channel.blendLength ? channel.blendTime / channel.blendLength : 1;
    const Vec4 value = glm::mix(channel.blendStart, channel.wanted, Eased(Ease::InOutSine, weight));
    if (!driver && weight == 1) channel.taken = false;
    if (changedHands || value != channel.shown) channel.Show(value);
    channel.NoteWhereItRests(driver, this);
  }
}

void Pose::Release() {
  for (size_t index = 0; index < channels_.size(); ++index) {
    Channel& channel = channels_[index];
    channel.driver = channel.nextDriver = nullptr;
    if (std::exchange(channel.taken, false)) channel.Show(channel.rest);
    channel.NoteWhereItRests(nullptr, this);
  }
  bindings_.clear();  // The next showing may have other children.
}

void Pose::ForgetWhereItRests() {
  for (const Channel& channel : channels_) channel.NoteWhereItRests(nullptr, this);
}

bool Pose::IsBlending() const {
  return std::ranges::any_of(channels_,
                             [](const Channel& each) { return each.taken && each.blendTime < each.blendLength; });
}

void Pose::Channel::Want(const AnimationTrack& track, float time) {
  if (!std::exchange(taken, true)) {
    rest = shown = property.get();
    parts = glm::bvec4(false);
  }
  if (!nextDriver) wanted = settles = rest;
  const auto played = [&](Vec4 value) {
    if (!track.relative) return value;
    return name == "scale" ? rest * value : rest + value;
  };
  const Vec4 value = played(track.Sample(time));
  for (int part = 0; part < 4; ++part) {
    if (track.part >= 0 && track.part != part) continue;
    wanted[part] = value[part];
    parts[part] = true;
  }
  if (name != "scale") return;
  const std::optional<Vec4> rests = WhereItRests(track, played);
  const Vec4 last = played(track.frames.back().value);
  // One that shrinks back as it goes stands at its last key in the clip's last frame, and is drawn as at rest there
  // too: it is hidden or let go next, and an animator that settles there says no more of where it rests.
  const float ends = track.frames.back().time;
  growsToWhereItSettles = rests && (time < ends || (time == ends && *rests != last));
  for (int part = 0; part < 4; ++part) {
    if (track.part < 0 || track.part == part) settles[part] = rests.value_or(last)[part];
  }
}

// Its last key, where that is the largest it shows, as a window grows in to its rest; else the largest, where the clip
// holds it from one key to the next, as a note that pops up, stands a while and shrinks back as it goes: drawn at that
// size from its first frame to its last, it rasterises its pictures once rather than at each step of its way in and
// out. None for a scale that only swells and settles, or ends at nothing.
std::optional<Vec4> Pose::Channel::WhereItRests(const AnimationTrack& track, const std::function<Vec4(Vec4)>& played) {
  const auto largest = [](Vec4 scale) { return std::max(std::abs(scale.x), std::abs(scale.y)); };
  float most = 0;
  for (const AnimationTrack::Key& key : track.frames) most = std::max(most, largest(played(key.value)));
  if (most <= 0) return std::nullopt;
  const Vec4 end = played(track.frames.back().value);
  if (largest(end) >= most) return end;
  for (size_t key = 0; key + 1 < track.frames.size(); ++key) {
    const Vec4 held = played(track.frames[key].value);
    if (largest(held) == most && played(track.frames[key + 1].value) == held) return held;
  }
  return std::nullopt;
}

void Pose::Channel::NoteWhereItRests(const AnimationClip* driver, const void* pose) const {
  if (name != "scale") return;
  if (object && driver && !driver->loop && taken && growsToWhereItSettles && Vec2(settles) != Vec2(shown))
    return RestingScale::Note(object, Vec2(settles), pose);
  RestingScale::Forget(object.Identity(), pose);
}

void Pose::Channel::StartBlend(float length) {
  blendTime = 0;
  blendLength = property.blends ? length : 0;
  blendStart = shown;
  if (name == "rotation") blendStart += 360.0f * glm::round((wanted - shown) / 360.0f);
}

void Pose::Channel::Show(Vec4 value) {
  shown = value;
  if (!property.owner) return;
  // Angles do not read back as they were written, so they go as a whole.
  property.set(name == "rotation" || glm::all(parts) ? value : glm::mix(property.get(), value, parts));
}
