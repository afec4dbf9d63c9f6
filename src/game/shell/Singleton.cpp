#include "game/shell/Singleton.h"

namespace game {

Ref<Node> SingletonHolder() {
  constexpr const char* kName = "[Singletons]";
  if (auto holder = Node::FindAnywhere(kName)) return holder;
  auto holder = Node::Create(kName);
  holder->KeepAcrossScenes();
  return holder;
}

}  // namespace game
