#pragma once

#include "game/shell/windows/UIWindowBase.h"

namespace game {

NAMED_ENUM(UIEvent, OnOpen, OnClose, OnHide, OnShow, OnInit, OnDestroy, OnRefresh, OnStartEnterAnim,
           OnCompleteEnterAnim, OnStartExitAnim, OnCompleteExitAnim, OnStartPauseAnim, OnCompletePauseAnim,
           OnStartRestoreAnim, OnCompleteRestoreAnim);

/// Lets any code watch the life cycle of all windows, or of those with one name.
struct UISystemEvent {
  static ListenerId RegisterAllUIEvent(UIEvent event, UICallBack callback);
  static void RemoveAllUIEvent(UIEvent event, ListenerId callback);
  static void RegisterEvent(const std::string& uiName, UIEvent event, UICallBack callback);
  static void Dispatch(const Ref<UIWindowBase>& ui, UIEvent event, const EventArgs& objs = {});
};

}  // namespace game
