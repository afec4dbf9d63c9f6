/*
 * Registers the age-rating window, which adds nothing to UIWindowBase's own behaviour.
 */
#include "game/services/account/AgeTipsWindow.h"

namespace game {

REGISTER_WINDOW(AgeTipsWindow);

}  // namespace game
