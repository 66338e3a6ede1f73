#pragma once

#include <type_traits>
#include <utility>

namespace kiv {

// Gives a variable a value until the end of the scope, and its former value back on every exit.
template <typename T>
class [[nodiscard]] ScopedValue {
 public:
  explicit ScopedValue(T& variable) : variable_(variable), saved_(variable) {}
  ScopedValue(T& variable, std::type_identity_t<T> value)
      : variable_(variable), saved_(std::exchange(variable, value)) {}
  ScopedValue(const ScopedValue&) = delete;
  ScopedValue& operator=(const ScopedValue&) = delete;
  ~ScopedValue() { variable_ = saved_; }

  const T& saved() const { return saved_; }

 private:
  T& variable_;
  T saved_;
};

}  // namespace kiv
