#pragma once

#include <type_traits>
#include <utility>

namespace kestrow {

/// Gives a build or game constant another value until the end of the scope.
template <class T>
class Override {
 public:
  Override(T& constant, std::type_identity_t<T> value)
      : mConstant(constant), mEarlier(std::exchange(constant, std::move(value))) {}
  ~Override() { mConstant = std::move(mEarlier); }
  Override(const Override&) = delete;
  Override& operator=(const Override&) = delete;

 private:
  T& mConstant;
  T mEarlier;
};

}  // namespace kestrow
