#pragma once

#include "drive/Arguments.h"

namespace drive {

/// What the frames have cost in real time.
class FrameStats {
 public:
  void Add(float logicMilliseconds, float frameMilliseconds, int drawCalls);
  /// The figures since the last call; the draw calls are those of the busiest frame.
  Json Take();

 private:
  List<float> logicMs, frameMs;
  int mostDrawCalls = 0;
};

}  // namespace drive
