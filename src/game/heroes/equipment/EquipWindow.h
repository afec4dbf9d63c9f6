#pragma once

#include "game/shell/windows/UIWindowBase.h"

namespace game {

/// The backpack: hero fragments, stock items and equipment in one grid.
class EquipWindow final : public UIWindowBase {
 public:
  /// The one opened last, even once it is closed.
  static inline Ref<EquipWindow> Instance;

  void Bind(Binder& bind) override;
  void OnOpen() override;
  void InitEquip();

 private:
  Prefab EquipPrefab, DebrisPrefab;
  Ref<Node> EquipPrefabParTra, noEquipObj;
};

/// An empty panel.
class EquipmentWindow final : public UIWindowBase {};

}  // namespace game
