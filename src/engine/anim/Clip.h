#pragma once

#include <string>
#include <vector>

#include "engine/core/List.h"
#include "engine/core/Math.h"

namespace engine {

struct Element;

/// A value that changes through key frames.
struct Curve {
  struct Key {
    float time;
    Vec3 value;
  };

  Vec3 At(float time, Vec3 rest) const;

  std::vector<Key> keys;
  bool isLinear = false;
};

/// "seconds: x y z | ...".
void ReadValue(const std::string& text, Curve& curve);

/// How far a part is from its rest, about its pivot.
struct PartPose {
  Vec3 offset{0};
  Quat rotation = kNoRotation;
  Vec3 scale{1};
};

/// One movement of a model, with the events that it raises.
struct Clip {
  struct Track {
    Curve position, rotation, scale;
  };
  struct Cue {
    float time;
    std::string name;
  };

  PartPose PoseOf(int part, float time) const;

  std::string name;
  float length = 1;
  bool loops = false;
  /// The position of the clip that follows, or -1.
  int next = -1;
  /// One for each part of the model.
  List<Track> tracks;
  /// In order of time.
  std::vector<Cue> events;
};

/// The clips of the set that `root` names and of its own `<Clip>` elements, for a model with those parts.
List<Clip> ReadClips(const Element& root, const List<std::string>& partNames);

/// "armL" for "armR" and the reverse; any other name stays.
std::string MirroredName(std::string name);

}  // namespace engine
