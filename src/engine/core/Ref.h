#pragma once

#include <concepts>
#include <cstddef>
#include <typeinfo>
#include <utility>

namespace engine {

class Object;

namespace detail {

struct Lifeline {
  Object* target;
  int holders;
};

inline void Release(Lifeline* line) {
  if (line != nullptr && --line->holders == 0) delete line;
}

[[noreturn]] void FailNullRef(const std::type_info& type);

}  // namespace detail

/// Anything that a `Ref` can point to.
class Object {
 public:
  Object() : line(new detail::Lifeline{this, 1}) {}
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  /// Wraps a callback that captures `this`, so that it does nothing once this object is gone.
  template <class Callback>
  auto Weak(Callback callback);

 protected:
  /// Makes every `Ref` to this object test false from now on.
  void Expire() { line->target = nullptr; }

 private:
  template <class>
  friend class Ref;
  detail::Lifeline* line;
};

/// A weak handle: it tests false once its target is destroyed, and throws when followed then.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : Ref(target != nullptr ? static_cast<const Object*>(target)->line : nullptr, Shared{}) {}
  Ref(T& target) : Ref(&target) {}
  Ref(const Ref& other) : Ref(other.line, Shared{}) {}
  Ref(Ref&& other) noexcept : line(std::exchange(other.line, nullptr)) {}
  template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
  Ref(const Ref<U>& other) : Ref(other.line, Shared{}) {}
  ~Ref() { detail::Release(line); }

  Ref& operator=(Ref other) noexcept {
    std::swap(line, other.line);
    return *this;
  }

  explicit operator bool() const { return Target() != nullptr; }
  T* operator->() const { return &**this; }
  T& operator*() const {
    if (Target() == nullptr) [[unlikely]]
      detail::FailNullRef(typeid(T));
    return *Get();
  }

  /// The target or null, for use within one call.
  T* Get() const { return static_cast<T*>(Target()); }
  /// The target as a `U`, or null when it is none.
  template <class U>
  Ref<U> As() const {
    return dynamic_cast<U*>(Target());
  }

  template <class U>
  bool operator==(const Ref<U>& other) const {
    return Target() == other.Target();
  }
  bool operator==(const Object* other) const { return Target() == other; }

 private:
  template <class>
  friend class Ref;
  struct Shared {};

  Ref(detail::Lifeline* shared, Shared) : line(shared) {
    if (line != nullptr) ++line->holders;
  }
  Object* Target() const { return line != nullptr ? line->target : nullptr; }

  detail::Lifeline* line = nullptr;
};

template <class Callback>
auto Object::Weak(Callback callback) {
  return [self = Ref<Object>(this), callback = std::move(callback)](auto&&... arguments) {
    if (self) callback(std::forward<decltype(arguments)>(arguments)...);
  };
}

}  // namespace engine
