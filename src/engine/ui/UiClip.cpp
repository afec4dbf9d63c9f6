/*
 * Reads timed tracks from an element and writes their values to nodes. The constructor parses the
 * keys through a table of properties, so a malformed number fails on loading and not during play.
 * Attach then ties each track to a node, and Pose samples the tracks at a time and passes the
 * results to the properties' writers. Attach has to come first, since Pose skips tracks without a
 * node. Events are just sorted and stored for the user of the clip; Pose does not fire them.
 */
#include "engine/ui/UiClip.h"

#include <map>

#include "engine/core/Error.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {

/// Something that a track can set. One without `read` is text, and jumps from key to key.
struct UiClip::Property {
  Vec4 (*read)(const std::string& text);
  void (*write)(const Track& track, const Key& key);
};

namespace {

using Key = UiClip::Key;
using Track = UiClip::Track;

template <class T>
T Read(const std::string& text) {
  T value{};
  ReadValue(text, value);
  return value;
}

Vec4 ReadNumber(const std::string& text) { return Vec4(Read<float>(text)); }
Vec4 ReadPair(const std::string& text) { return {Read<Vec2>(text), 0, 0}; }

Vec4 ReadAngles(const std::string& text) {
  // A single number turns about z: "90" gives (0, 0, 90).
  return Words(text).Count() == 1 ? Vec4(0, 0, Read<float>(text), 0) : Vec4(Read<Vec3>(text), 0);
}

Vec4 ReadColor(const std::string& text) {
  const Color color = Color::Parse(text);
  return {color.r, color.g, color.b, color.a};
}

template <int axis>
void WriteCoordinate(const Track& track, const Key& key) {
  // Keeps the other coordinate, so an `x` and a `y` track can move the same node.
  Vec2 position = track.node->AnchoredPosition();
  position[axis] = key.value.x;
  track.node->SetAnchoredPosition(position);
}

void WriteAlpha(const Track& track, const Key& key) {
  const auto graphic = track.node->Get<Graphic>();
  // A graphic without children or an AlphaGroup takes the alpha itself. Otherwise the group is
  // used, and the first write may add it to the node.
  if (graphic && track.node->ChildCount() == 0 && !track.node->Get<AlphaGroup>()) {
    graphic->SetAlpha(key.value.x);
  } else {
    track.node->GetOrAdd<AlphaGroup>()->SetAlpha(key.value.x);
  }
}

void WriteColor(const Track& track, const Key& key) {
  track.node->Get<Graphic>()->SetColor({key.value.r, key.value.g, key.value.b, key.value.a});
}

const UiClip::Property& PropertyNamed(const std::string& name) {
  using T = const Track&;
  using K = const Key&;
  // Tracks keep pointers into this map, so it has to be static and stay unchanged. `pos` places a
  // node outright, while `offset` starts from where it stood at Attach: a rest of (10, 20) and an
  // offset of (5, 0) give (15, 20).
  static const std::map<std::string, UiClip::Property> properties{
      {"pos", {ReadPair, [](T t, K k) { t.node->SetAnchoredPosition(Vec2(k.value)); }}},
      {"offset", {ReadPair, [](T t, K k) { t.node->SetAnchoredPosition(t.restPosition + Vec2(k.value)); }}},
      {"x", {ReadNumber, WriteCoordinate<0>}},
      {"y", {ReadNumber, WriteCoordinate<1>}},
      {"scale", {ReadPair, [](T t, K k) { t.node->SetLocalScale(Vec3(Vec2(k.value), 1)); }}},
      {"rotation", {ReadAngles, [](T t, K k) { t.node->SetLocalEuler(Vec3(k.value)); }}},
      {"size", {ReadPair, [](T t, K k) { t.node->SetSize(Vec2(k.value)); }}},
      {"alpha", {ReadNumber, WriteAlpha}},
      {"color", {ReadColor, WriteColor}},
      {"fill", {ReadNumber, [](T t, K k) { t.node->Get<Image>()->SetFill(k.value.x); }}},
      {"sprite", {nullptr, [](T t, K k) { t.node->Get<Image>()->SetSprite(k.text); }}},
      {"text", {nullptr, [](T t, K k) { t.node->Get<Text>()->SetText(k.text); }}},
      {"active", {nullptr, [](T t, K k) { t.node->SetActive(ParseBool(k.text)); }}},
  };
  const auto found = properties.find(name);
  if (found == properties.end()) Fail("A track has no property \"" + name + "\"");
  return found->second;
}

void AddKey(Track& track, const std::string& time, const std::string& ease, const std::string& value) {
  // The key's own ease comes first, then the track's `ease` attribute, then linear.
  Key key{ParseFloat(time), Read<Ease>(ease.empty() ? track.source.Get("ease", "linear") : ease)};
  key.text = Trim(value);
  if (track.property->read != nullptr) key.value = track.property->read(key.text);
  // Equal times are allowed and make a jump, as Sample takes the later key from that time on.
  if (!track.keys.empty() && key.time < track.keys.back().time) Fail("Keys must be in order of time");
  track.keys.push_back(std::move(key));
}

/// "time [ease]: value; …", or just a value.
void AddKeys(Track& track, const std::string& keys) {
  // The first colon ends the time, so a value may hold more of them, but a value with a colon
  // needs a time in front. Semicolons always separate keys.
  for (const std::string& key : Split(keys, ';')) {
    const std::size_t colon = key.find(':');
    const auto head = Words(colon == std::string::npos ? "0" : key.substr(0, colon));
    AddKey(track, head[0], head.Count() > 1 ? head[1] : "", colon == std::string::npos ? key : key.substr(colon + 1));
  }
}

// Holds the first key before its time and the last one after it. Between keys 0 at time 0 and 10
// at time 2, linear, time 0.5 gives a share of 0.25 and a value of 2.5. The divisor is above zero,
// since `next` lies after `time` and `key` does not. The text stays that of the earlier key. Needs
// at least one key, which ReadTracks ensures.
Key Sample(const Track& track, float time) {
  const auto next = std::ranges::upper_bound(track.keys, time, {}, &Key::time);
  if (next == track.keys.begin()) return *next;
  Key key = *std::prev(next);
  if (next == track.keys.end()) return key;
  key.value += (next->value - key.value) * Eased(next->ease, (time - key.time) / (next->time - key.time));
  return key;
}

}  // namespace

UiClip::UiClip(const Element& element) : name(element.Require("name")) {
  for (const auto& child : element.children) {
    try {
      if (child->tag == "Event") {
        events.push_back({ParseFloat(child->Get("time", "0")), child->Get("name")});
      } else {
        ReadTracks(*child);
      }
    } catch (const Error& error) {
      child->Fail(error.what());
    }
  }
  // Stable, so that events at the same time keep their written order.
  std::ranges::stable_sort(events, {}, &Cue::time);
  for (const Track& track : tracks) length = std::max(length, track.keys.back().time);
  // A given length may cut the tracks short, but not the events: keys up to 2, a length of 1 and
  // an event at 1.5 give 1.5.
  if (const std::string* given = element.Find("length")) length = std::max(ParseFloat(*given), 0.0F);
  if (!events.empty()) length = std::max(length, events.back().time);
}

void UiClip::ReadTracks(const Element& element) {
  if (element.tag != "Track") Fail("Expected <Track> or <Event>");
  // With `property`, the keys are child elements. Any other attribute names a property itself and
  // holds its keys, so one element with `x` and `alpha` makes two tracks.
  for (const auto& [attribute, value] : element.attributes) {
    if (attribute == "node" || attribute == "ease") continue;
    const bool hasKeyElements = attribute == "property";
    Track& track = tracks.emplace_back(Track{element, &PropertyNamed(hasKeyElements ? value : attribute)});
    if (hasKeyElements) {
      for (const auto& key : element.children) AddKey(track, key->Get("time"), key->Get("ease"), key->Get("value"));
    } else {
      AddKeys(track, value);
    }
    if (track.keys.empty()) Fail("A track needs a key");
  }
}

void UiClip::Attach(Node& root) {
  // Later calls do nothing, even with another root.
  if (std::exchange(isAttached, true)) return;
  for (Track& track : tracks) {
    const std::string path = track.source.Get("node");
    // An empty path means the root itself; FindDeep is the fallback when Find gives nothing.
    track.node = path.empty() ? Ref(root) : root.Find(path);
    if (!track.node) track.node = root.FindDeep(path);
    if (!track.node) track.source.Fail("There is no node \"" + path + "\"");
    // Noted once, so that `offset` does not add up from pose to pose.
    track.restPosition = track.node->AnchoredPosition();
  }
}

void UiClip::Pose(float time) const {
  for (const Track& track : tracks) {
    if (track.node) track.property->write(track, Sample(track, time));
  }
}

}  // namespace engine
