#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Strings.h"
#include "engine/scene/Element.h"
#include "engine/scene/Prefab.h"

namespace engine {

// How an attribute's text becomes a value; each throws on bad text. Overload it for a type of your own.
void ReadValue(const std::string& text, int& value);
void ReadValue(const std::string& text, float& value);
void ReadValue(const std::string& text, bool& value);
void ReadValue(const std::string& text, std::string& value);
/// "x y", or one number for both.
void ReadValue(const std::string& text, Vec2& value);
/// "x y z", "x y", or one number for all.
void ReadValue(const std::string& text, Vec3& value);
/// "left top right bottom", "horizontal vertical", or one number for all.
void ReadValue(const std::string& text, Vec4& value);
void ReadValue(const std::string& text, Color& value);
/// A member's name; case and hyphens are ignored, so "top-left" is `TopLeft`.
int ReadEnumValue(const std::string& text, const EnumInfo& info);
template <NamedEnum E>
void ReadValue(const std::string& text, E& value) {
  value = static_cast<E>(ReadEnumValue(text, InfoOf<E>()));
}
/// Items apart by "|", or by white space when the text has no "|".
template <class T>
void ReadValue(const std::string& text, List<T>& values) {
  values.clear();
  for (const auto& item : Contains(text, "|") ? Split(text, '|') : Words(text)) {
    ReadValue(std::string(Trim(item)), values.emplace_back());
  }
}

/// What a control hands to its handler: the number written in the layout, or else the control's own value.
struct HandlerArgument {
  HandlerArgument() = default;
  template <class T>
  explicit HandlerArgument(const T& value) {
    if constexpr (std::is_arithmetic_v<T>) number = static_cast<double>(value);
    if constexpr (std::is_same_v<T, std::string>) text = value;
  }

  double number = 0;
  std::string text;
};

/// Collects what a component offers to layouts. Components use it through the macros below.
class Binder {
 public:
  enum class Need { Required, Optional };
  using Call = std::function<void(const HandlerArgument&)>;

  /// A `Ref` or a `List` of them, to a node or a component, or a `Prefab`: filled by `field="name"`.
  template <class T>
  void Field(std::string_view name, T& field, Need need = Need::Required) {
    fields.push_back({name, &field, &AssignTo<T>, need == Need::Optional, kIsList<T>});
  }
  /// A value that the attribute of that name may set.
  template <class T>
  void Property(std::string_view name, T& value) {
    properties.push_back(
        {name, &value, [](const std::string& text, void* to) { ReadValue(text, *static_cast<T*>(to)); }});
  }
  /// An operation that a control may name: without parameters, or with one number, enumeration, bool or text.
  template <class Self, class Class, class... Parameter>
  void Handler(std::string_view name, Self* self, void (Class::*operation)(Parameter...), Need need = Need::Required) {
    AddHandler(name, need, [self, operation]([[maybe_unused]] const HandlerArgument& argument) {
      (self->*operation)(Convert<std::remove_cvref_t<Parameter>>(argument)...);
    });
  }
  /// An event that the attribute of that name may connect to handlers: `onClick="OnClickTab(2)"`.
  template <class... Args>
  void Signal(std::string_view name, Event<Args...>& event) {
    signals.push_back(
        {name, [&event](Call call) { event.Add([call](Args... args) { call(HandlerArgument(args...)); }); }});
  }
  /// Child elements with this tag are the component's own data rather than nodes.
  void Data(std::string_view tag, std::function<void(const Element&)> read) { data.push_back({tag, std::move(read)}); }

 private:
  friend class LayoutBuilder;

  /// What an element gives to a field: its node, or a template.
  struct Source {
    Node* node;
    const Prefab* prefab;
  };
  struct FieldSlot {
    std::string_view name;
    void* field;
    bool (*assign)(const Source&, void*);
    bool isOptional, isList, isUsed = false;
  };
  struct PropertySlot {
    std::string_view name;
    void* value;
    void (*read)(const std::string&, void*);
  };
  struct HandlerSlot {
    std::string_view name;
    Call call;
    bool isOptional, isUsed = false;
  };
  struct SignalSlot {
    std::string_view name;
    std::function<void(Call)> connect;
  };
  struct DataSlot {
    std::string_view name;
    std::function<void(const Element&)> read;
  };

  template <class T>
  static constexpr bool kIsList = requires(T list) { list.emplace_back(); };

  template <class T>
  static bool Assign(const Source& source, Ref<T>& field) {
    if constexpr (std::is_same_v<T, Node>) {
      field = source.node;
    } else if (source.node != nullptr) {
      field = source.node->Peek<T>();
    }
    return static_cast<bool>(field);
  }
  static bool Assign(const Source& source, Prefab& field);
  template <class T>
  static bool Assign(const Source& source, List<T>& field) {
    return Assign(source, field.emplace_back());
  }
  template <class T>
  static bool AssignTo(const Source& source, void* field) {
    return Assign(source, *static_cast<T*>(field));
  }
  template <class T>
  static T Convert(const HandlerArgument& argument) {
    if constexpr (std::is_same_v<T, std::string>) {
      return argument.text;
    } else if constexpr (std::is_floating_point_v<T>) {
      return static_cast<T>(argument.number);
    } else {
      return static_cast<T>(ToInt(argument.number));
    }
  }
  void AddHandler(std::string_view name, Need need, Call call);

  std::vector<FieldSlot> fields;
  std::vector<PropertySlot> properties;
  std::vector<HandlerSlot> handlers;
  std::vector<SignalSlot> signals;
  std::vector<DataSlot> data;
};

/// The "Class.Operation" of every handler that a control has run since the last call.
std::vector<std::string> TakeHandlersRun();

}  // namespace engine

// Inside `Bind(Binder& bind)`; each takes the members by name, up to 64 at a time.
#define BIND_FIELDS(...) ENGINE_FOR_EACH(ENGINE_FIELD, __VA_ARGS__)
#define BIND_OPTIONAL_FIELDS(...) ENGINE_FOR_EACH(ENGINE_OPTIONAL_FIELD, __VA_ARGS__)
#define BIND_HANDLERS(...) ENGINE_FOR_EACH(ENGINE_HANDLER, __VA_ARGS__)
#define BIND_OPTIONAL_HANDLERS(...) ENGINE_FOR_EACH(ENGINE_OPTIONAL_HANDLER, __VA_ARGS__)
#define BIND_PROPERTIES(...) ENGINE_FOR_EACH(ENGINE_PROPERTY, __VA_ARGS__)
#define BIND_SIGNALS(...) ENGINE_FOR_EACH(ENGINE_SIGNAL, __VA_ARGS__)

#define ENGINE_FIELD(name) bind.Field(#name, name);
#define ENGINE_OPTIONAL_FIELD(name) bind.Field(#name, name, ::engine::Binder::Need::Optional);
#define ENGINE_HANDLER(name) bind.Handler(#name, this, &std::remove_pointer_t<decltype(this)>::name);
#define ENGINE_OPTIONAL_HANDLER(name) \
  bind.Handler(#name, this, &std::remove_pointer_t<decltype(this)>::name, ::engine::Binder::Need::Optional);
#define ENGINE_PROPERTY(name) bind.Property(#name, name);
#define ENGINE_SIGNAL(name) bind.Signal(#name, name);

#define ENGINE_PARENS ()
#define ENGINE_RESCAN(...) ENGINE_RESCAN2(ENGINE_RESCAN2(ENGINE_RESCAN2(ENGINE_RESCAN2(__VA_ARGS__))))
#define ENGINE_RESCAN2(...) ENGINE_RESCAN1(ENGINE_RESCAN1(ENGINE_RESCAN1(ENGINE_RESCAN1(__VA_ARGS__))))
#define ENGINE_RESCAN1(...) ENGINE_RESCAN0(ENGINE_RESCAN0(ENGINE_RESCAN0(ENGINE_RESCAN0(__VA_ARGS__))))
#define ENGINE_RESCAN0(...) __VA_ARGS__
#define ENGINE_FOR_EACH(macro, ...) ENGINE_RESCAN(ENGINE_FOR_NEXT(macro, __VA_ARGS__)) static_assert(true)
#define ENGINE_FOR_NEXT(macro, first, ...) macro(first) __VA_OPT__(ENGINE_FOR_AGAIN ENGINE_PARENS(macro, __VA_ARGS__))
#define ENGINE_FOR_AGAIN() ENGINE_FOR_NEXT
