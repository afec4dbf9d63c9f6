#include "game/shell/windows/UIWindowBase.h"

namespace game {

/// Swallows all input while a request is under way; see `UIManager::ShowMask`.
class UIMaskWindow final : public UIWindowBase {};

REGISTER_WINDOW(UIMaskWindow);

}  // namespace game
