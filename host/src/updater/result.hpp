#pragma once
// A value or the reason there is none: how the updater's steps report to each other.

#include <string>
#include <utility>
#include <variant>

namespace limberly {

struct Failure {
  std::string reason;
};

template <typename T>
class Result {
 public:
  Result(T value) : data_(std::in_place_index<0>, std::move(value)) {}  // NOLINT: implicit by design
  Result(Failure failure) : data_(std::in_place_index<1>, std::move(failure)) {}

  explicit operator bool() const { return data_.index() == 0; }
  T& operator*() { return std::get<0>(data_); }
  const T& operator*() const { return std::get<0>(data_); }
  T* operator->() { return &std::get<0>(data_); }
  const T* operator->() const { return &std::get<0>(data_); }
  const std::string& reason() const { return std::get<1>(data_).reason; }

 private:
  std::variant<T, Failure> data_;
};

// A step that yields nothing but may fail.
struct Done {};
using Outcome = Result<Done>;

}  // namespace limberly
