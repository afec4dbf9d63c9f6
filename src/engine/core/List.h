#pragma once

#include <algorithm>
#include <vector>

namespace engine {

namespace detail {
[[noreturn]] void FailIndex(int index, int count);
}

/// A vector with `int` indices that throws when one is out of range.
template <class T>
class List : public std::vector<T> {
  using Base = std::vector<T>;

 public:
  using Base::Base;
  List(Base items) : Base(std::move(items)) {}

  int Count() const { return static_cast<int>(this->size()); }
  bool HasIndex(int index) const { return index >= 0 && index < Count(); }
  decltype(auto) operator[](int index) { return Base::operator[](Checked(index)); }
  decltype(auto) operator[](int index) const { return Base::operator[](Checked(index)); }
  decltype(auto) front() { return (*this)[0]; }
  decltype(auto) front() const { return (*this)[0]; }
  decltype(auto) back() { return (*this)[Count() - 1]; }
  decltype(auto) back() const { return (*this)[Count() - 1]; }

  /// The position of the first equal item, or -1.
  int IndexOf(const auto& item) const {
    const auto found = std::find(this->begin(), this->end(), item);
    return found == this->end() ? -1 : static_cast<int>(found - this->begin());
  }
  bool Contains(const auto& item) const { return IndexOf(item) >= 0; }
  void RemoveAt(int index) { this->erase(this->begin() + Checked(index)); }
  /// Removes the first equal item, if any.
  bool Remove(const auto& item) {
    const int index = IndexOf(item);
    if (index >= 0) RemoveAt(index);
    return index >= 0;
  }
  /// A copy to walk while the list itself may change.
  List Snapshot() const { return *this; }

 private:
  int Checked(int index) const {
    if (!HasIndex(index)) [[unlikely]]
      detail::FailIndex(index, Count());
    return index;
  }
};

}  // namespace engine
