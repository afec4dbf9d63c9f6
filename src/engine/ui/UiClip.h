#pragma once

#include <string>

#include "engine/scene/Element.h"
#include "engine/tween/Tween.h"

namespace engine {

/// The tracks and events of one `<Clip>` or `<Skin>`, for one copy of a layout.
class UiClip {
 public:
  struct Property;
  struct Key {
    float time = 0;
    /// Of the way from the key before to this one.
    Ease ease = Ease::Linear;
    Vec4 value{0};
    std::string text;
  };
  struct Track {
    Element source;
    const Property* property = nullptr;
    List<Key> keys;
    Ref<Node> node;
    Vec2 restPosition{0};
  };
  struct Cue {
    float time = 0;
    std::string name;
  };

  /// Fails with file and line, as `Attach` does.
  explicit UiClip(const Element& element);

  /// Finds the tracks' nodes below `root`, once.
  void Attach(Node& root);
  void Pose(float time) const;

  std::string name;
  float length = 0;
  /// In order of time.
  List<Cue> events;

 private:
  void ReadTracks(const Element& element);

  List<Track> tracks;
  bool isAttached = false;
};

}  // namespace engine
