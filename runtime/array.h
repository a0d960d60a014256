// Fixed-size arrays indexed from 1, as the models' tables are numbered.
//
// Every data block of the three programs holds its tables in these types.
// The index operator checks its bounds in every build: an index out of range
// is a programming error and aborts at once with the array's name and the
// index, so a test finds it where it happens.
#pragma once

#include <cstdint>      // std::int64_t
#include <type_traits>  // std::is_const_v

namespace rt {

// The broken invariant of an index outside LOW..HIGH of the array NAME:
// fails through fail_check (check.h), which names the array, the index and
// the bounds. Out of line, so that each bounds test stays a compare and a call.
[[noreturn]] void fail_index(const char* name, std::int64_t index, std::int64_t low, std::int64_t high);

// A bounds-checked window on N consecutive elements, indexed from 1.
// It is what routines take when the caller may pass a whole array or the
// tail of one starting at some element.
template <class T>
class View {
 public:
  View(T* first, int count, const char* name) : first_(first), count_(count), name_(name) {}

  // Element i (1-based) of the window; aborts when i is outside 1..size().
  T& operator()(int i) const {
    if (i < 1 || i > count_) fail_index(name_, i, 1, count_);
    return first_[i - 1];
  }
  // The window of the elements from element i to the end; i may be size()+1 (empty).
  View from(int i) const {
    if (i < 1 || i > count_ + 1) fail_index(name_, i, 1, count_ + 1);
    return View(first_ + (i - 1), count_ - (i - 1), name_);
  }
  // The same window, read-only.
  operator View<const T>() const
    requires(!std::is_const_v<T>)
  {
    return View<const T>(first_, count_, name_);
  }
  int size() const { return count_; }
  T* data() const { return first_; }
  const char* name() const { return name_; }

 private:
  T* first_;
  int count_;
  const char* name_;
};

// N elements of T, indexed 1..N, zero-filled when made.
template <class T, int N>
class Array {
 public:
  static_assert(N > 0);
  constexpr Array() = default;
  // The name is the one the abort message shows.
  explicit constexpr Array(const char* name) : name_(name) {}

  // Element i (1-based); aborts when i is outside 1..N.
  T& operator()(int i) {
    if (i < 1 || i > N) fail_index(name_, i, 1, N);
    return v_[i - 1];
  }
  const T& operator()(int i) const {
    if (i < 1 || i > N) fail_index(name_, i, 1, N);
    return v_[i - 1];
  }

  // Sets every element to value.
  void fill(const T& value) {
    for (T& e : v_) e = value;
  }
  // Sets elements first..last (1-based, inclusive) to value; nothing when last < first.
  void fill(int first, int last, const T& value) {
    for (int i = first; i <= last; ++i) (*this)(i) = value;
  }

  View<T> view() { return View<T>(v_, N, name_); }
  View<const T> view() const { return View<const T>(v_, N, name_); }
  operator View<T>() { return view(); }
  operator View<const T>() const { return view(); }

  static constexpr int size() { return N; }
  T* data() { return v_; }
  const T* data() const { return v_; }
  const char* name() const { return name_; }

 private:
  T v_[N] = {};
  const char* name_ = "array";
};

// N1 x N2 elements of T, indexed (i, j) from (1, 1), the first index running
// fastest in storage as the models' grids are laid out.
template <class T, int N1, int N2>
class Array2 {
 public:
  static_assert(N1 > 0 && N2 > 0);
  constexpr Array2() = default;
  explicit constexpr Array2(const char* name) : name_(name) {}

  // Element (i, j); aborts when i is outside 1..N1 or j outside 1..N2.
  T& operator()(int i, int j) {
    check(i, j);
    return v_[(j - 1) * N1 + (i - 1)];
  }
  const T& operator()(int i, int j) const {
    check(i, j);
    return v_[(j - 1) * N1 + (i - 1)];
  }

  void fill(const T& value) {
    for (T& e : v_) e = value;
  }
  // Column j (the N1 elements (1..N1, j)) as a window.
  View<T> column(int j) {
    check(1, j);
    return View<T>(v_ + (j - 1) * N1, N1, name_);
  }
  View<const T> column(int j) const {
    check(1, j);
    return View<const T>(v_ + (j - 1) * N1, N1, name_);
  }
  // All N1 x N2 elements in storage order, as one window.
  View<T> view() { return View<T>(v_, N1 * N2, name_); }
  View<const T> view() const { return View<const T>(v_, N1 * N2, name_); }

  T* data() { return v_; }
  const T* data() const { return v_; }

 private:
  void check(int i, int j) const {
    if (i < 1 || i > N1) fail_index(name_, i, 1, N1);
    if (j < 1 || j > N2) fail_index(name_, j, 1, N2);
  }
  T v_[N1 * N2] = {};
  const char* name_ = "array";
};

}  // namespace rt
