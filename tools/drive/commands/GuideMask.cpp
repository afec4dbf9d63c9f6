/*
 * Registers a mask rule: a cover lets through exactly the control that its EventPermeate has as
 * target.
 */
#include "drive/Registry.h"
#include "game/lobby/guide/GuidMask.h"

namespace drive {
namespace {

bool LetsThrough(const Node& cover, const Node& control) {
  const auto mask = cover.GetInParent<game::EventPermeate>();
  return mask && mask->target && &*mask->target == &control;
}
DRIVE_MASK(LetsThrough);

}  // namespace
}  // namespace drive
