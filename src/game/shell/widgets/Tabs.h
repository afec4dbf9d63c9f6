#pragma once

#include "game/Game.h"

namespace game {

class TabGroup;

/// One tab, which shows one of its two looks.
class TabSelect final : public Component, public PressListener {
 public:
  void Bind(Binder& bind) override;
  void OnCreated() override { SetState(isOn); }
  void OnPointerClick(const PointerEvent& event) override;

  void SetState(bool isSelect);

  Ref<TabGroup> tabGroup;
  bool isOn = false;
  /// On every click, also on the tab that is selected already.
  Event<> m_OnSelect;

 private:
  Ref<Node> normal, select;
};

/// Keeps one of the tabs among its children selected.
class TabGroup final : public Component {
 public:
  void OnCreated() override;

  /// Neither fires a tab's event. An index past the last changes nothing.
  void SetTabSelect(int index);
  void SetTabState(const Ref<TabSelect>& select);

  List<Ref<TabSelect>> tabGroups;
};

}  // namespace game
