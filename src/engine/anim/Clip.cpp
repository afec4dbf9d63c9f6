/*
 * Turns clip elements into key-framed movements and samples them at a given time. `ReadClips`
 * reads the shared sets first and the model's own clips last, so that a later clip can replace or
 * build on an earlier one, and links followers by position once all names are known. After that
 * `Clip::PoseOf` asks the three curves of a part for their values, with the rest pose standing in
 * for empty curves.
 */
#include "engine/anim/Clip.h"

#include "engine/core/Error.h"
#include "engine/scene/AttributeReader.h"

namespace engine {
namespace {

// Above zero, because `Stretch` divides by the old length.
constexpr float kShortestClip = 0.02F;
constexpr float kLongestClip = 600;
constexpr int kDeepestSet = 8;

void ForEachCurve(Clip& clip, auto&& visit) {
  for (Clip::Track& track : clip.tracks) {
    for (Curve* curve : {&track.position, &track.rotation, &track.scale}) visit(*curve);
  }
}

void Stretch(Clip& clip, float length) {
  const float factor = length / clip.length;
  ForEachCurve(clip, [factor](Curve& curve) {
    for (Curve::Key& key : curve.keys) key.time *= factor;
  });
  // Rounding could push an event just past the end of the clip, hence the limit.
  for (Clip::Cue& event : clip.events) event.time = std::min(event.time * factor, length);
  clip.length = length;
}

/// Gathers the clips of one model from its own file and the sets behind it.
class ClipReader {
 public:
  explicit ClipReader(const List<std::string>& names) : partNames(names) {}

  List<Clip> Read(const Element& root) {
    ReadSet(root, 0);
    // Followers are looked up only now, as they may be written after the clip that names them. A
    // wrong name fails at the element that wrote it.
    for (const auto& [index, element] : successors) clips[index].next = Require(*element, element->Get("next"));
    return std::move(clips);
  }

 private:
  void ReadSet(const Element& root, int depth) {
    if (depth > kDeepestSet) root.Fail("this clip set extends itself");
    if (const std::string* path = root.Find("clips")) {
      // Keeps the set alive for the element pointers in `successors`. `base` is a copy of the
      // pointer, since deeper sets may make the vector move its items.
      const auto base = sets.emplace_back(Element::Load(*path));
      if (!base) root.Fail("there is no clip set " + *path);
      ReadSet(*base, depth + 1);
    }
    const bool isShared = depth > 0;
    for (const auto& child : root.children) {
      if (child->tag == "Clip") {
        Add(ReadClip(*child, isShared), *child);
      } else if (isShared) {
        child->Fail("a clip set holds only <Clip>");
      }
    }
  }

  // A clip with a known name takes over the position of the old one, so a model can replace a clip
  // of its set and positions already given out stay right.
  void Add(Clip clip, const Element& element) {
    int index = IndexOf(clip.name);
    if (index < 0) {
      index = clips.Count();
      clips.emplace_back();
    }
    clips[index] = std::move(clip);
    successors.erase(index);
    if (element.Find("next") != nullptr) {
      successors[index] = &element;
    } else if (const auto like = successors.find(IndexOf(element.Get("like"))); like != successors.end()) {
      successors[index] = like->second;
    }
  }

  Clip ReadClip(const Element& element, bool isShared) {
    AttributeReader attributes(element);
    Clip clip{.tracks = List<Clip::Track>(partNames.size())};
    // Copies the whole clip, which must have been read already, unlike the one named by `next`.
    if (attributes.Has("like")) clip = clips[Require(element, attributes.Require<std::string>("like"))];
    if (attributes.Take("mirror", false)) Mirror(clip);
    // Mirroring and stretching come before the content is read: they change only what was copied,
    // and the element's own tracks and events are written for the finished clip. From 1 s to 2 s,
    // a copied key at 0.25 moves to 0.5.
    Stretch(clip, attributes.TakeWithin("length", clip.length, kShortestClip, kLongestClip));
    clip.name = attributes.Require<std::string>("name");
    const bool hasNext = !attributes.Take("next", std::string()).empty();
    // A copied loop ends by default when a follower is named, because `Advance` never reaches the
    // follower of a looping clip.
    clip.loops = attributes.Take("loop", clip.loops && !hasNext);
    attributes.Finish();
    ReadContent(element, clip, isShared);
    return clip;
  }

  void ReadContent(const Element& element, Clip& clip, bool isShared) {
    std::vector<Clip::Cue> events;
    for (const auto& child : element.children) {
      AttributeReader attributes(*child);
      if (child->tag == "Track") {
        ReadTrack(attributes, clip, isShared);
      } else if (child->tag == "Event") {
        events.push_back(
            {attributes.TakeWithin("time", clip.length, 0, clip.length), attributes.Require<std::string>("name")});
      } else {
        child->Fail("a clip holds only <Track> and <Event>");
      }
      attributes.Finish();
    }
    // `FireDueEvents` stops at the first event that is not yet due, so they must be in order;
    // those at the same time keep their written order.
    std::ranges::stable_sort(events, {}, &Clip::Cue::time);
    // Events of its own replace the copied ones as a whole; without any, the copied ones stay.
    if (!events.empty()) clip.events = std::move(events);
  }

  void ReadTrack(AttributeReader& attributes, Clip& clip, bool isShared) {
    const auto name = attributes.Require<std::string>("part");
    const int part = partNames.IndexOf(name);
    if (part < 0 && !isShared) attributes.Fail("the model has no part " + name);
    // A shared set may name parts that this model lacks. Their curves are still read, so that
    // mistakes in them show, and then dropped.
    Clip::Track skipped;
    Clip::Track& track = part < 0 ? skipped : clip.tracks[part];
    const bool isLinear = attributes.Take("linear", false);
    for (auto [channel, curve] :
         {std::pair("pos", &track.position), {"rotation", &track.rotation}, {"scale", &track.scale}}) {
      if (attributes.Has(channel)) *curve = attributes.Take(channel, Curve{.isLinear = isLinear});
    }
  }

  void Mirror(Clip& clip) const {
    // Needs a copy, since by the time armR is filled from armL, armL already holds the mirrored
    // armR.
    const auto original = clip.tracks;
    for (int part = 0; part < partNames.Count(); ++part) {
      // A part without a twin, such as a head, mirrors its own track.
      const int twin = partNames.IndexOf(MirroredName(partNames[part]));
      Clip::Track& track = clip.tracks[part] = original[twin < 0 ? part : twin];
      for (Curve::Key& key : track.position.keys) key.value *= Vec3(-1, 1, 1);
      // A reflection in x keeps the turn about x and reverses those about y and z.
      for (Curve::Key& key : track.rotation.keys) key.value *= Vec3(1, -1, -1);
    }
  }

  int IndexOf(const std::string& name) const {
    const auto found = std::ranges::find(clips, name, &Clip::name);
    return found == clips.end() ? -1 : static_cast<int>(found - clips.begin());
  }

  int Require(const Element& where, const std::string& name) const {
    const int index = IndexOf(name);
    if (index < 0) where.Fail("there is no clip " + name);
    return index;
  }

  const List<std::string>& partNames;
  List<Clip> clips;
  std::vector<std::shared_ptr<const Element>> sets;
  /// By clip, the element that names the next one, which may be written further on.
  std::map<int, const Element*> successors;
};

}  // namespace

void ReadValue(const std::string& text, Curve& curve) {
  for (const std::string& written : Split(text, '|')) {
    const auto pieces = Split(written, ':');
    Curve::Key key{pieces.Count() > 1 ? ParseFloat(pieces[0]) : 0};
    ReadValue(std::string(Trim(pieces.back())), key.value);
    // `Curve::At` divides by the gap between two keys, so equal times are refused too.
    if (!curve.keys.empty() && !(key.time > curve.keys.back().time)) Fail("the times of keys must rise");
    curve.keys.push_back(key);
  }
}

Vec3 Curve::At(float time, Vec3 rest) const {
  if (keys.empty()) return rest;
  // Finds the first key later than `time`. Before the first key and after the last, the value of
  // that key holds.
  const auto after = std::ranges::upper_bound(keys, time, {}, &Key::time);
  if (after == keys.begin()) return after->value;
  const Key& before = *(after - 1);
  if (after == keys.end()) return before.value;
  const float t = (time - before.time) / (after->time - before.time);
  // Eases in and out unless linear: a quarter of the way between two keys, the value has moved
  // 0.156 of the distance.
  return Lerp(before.value, after->value, isLinear ? t : t * t * (3 - 2 * t));
}

PartPose Clip::PoseOf(int part, float time) const {
  const Track& track = tracks[part];
  return {track.position.At(time, Vec3(0)),
          track.rotation.keys.empty() ? kNoRotation : FromEuler(track.rotation.At(time, Vec3(0))),
          track.scale.At(time, Vec3(1))};
}

List<Clip> ReadClips(const Element& root, const List<std::string>& partNames) {
  return ClipReader(partNames).Read(root);
}

std::string MirroredName(std::string name) {
  if (name.ends_with('R')) {
    name.back() = 'L';
  } else if (name.ends_with('L')) {
    name.back() = 'R';
  }
  return name;
}

}  // namespace engine
