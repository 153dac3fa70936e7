#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace kestrow {

/// Owners in order. Taking one out moves the shorter side of the list, so that a long list that loses its oldest
/// entries first stays cheap to take from. An empty place may stand at the front, and is never seen.
template <class T>
class OwnerList {
 public:
  using Owner = std::unique_ptr<T>;
  using iterator = typename std::vector<Owner>::iterator;
  using const_iterator = typename std::vector<Owner>::const_iterator;

  iterator begin() { return mOwners.begin() + static_cast<std::ptrdiff_t>(mFront); }
  iterator end() { return mOwners.end(); }
  const_iterator begin() const { return mOwners.begin() + static_cast<std::ptrdiff_t>(mFront); }
  const_iterator end() const { return mOwners.end(); }
  size_t size() const { return mOwners.size() - mFront; }
  bool empty() const { return size() == 0; }

  Owner& operator[](size_t index) { return mOwners[mFront + index]; }
  const Owner& operator[](size_t index) const { return mOwners[mFront + index]; }
  Owner& at(size_t index) {
    if (index >= size()) throw std::out_of_range("no entry " + std::to_string(index));
    return (*this)[index];
  }
  const Owner& at(size_t index) const { return const_cast<OwnerList&>(*this).at(index); }
  Owner& back() { return mOwners.back(); }

  Owner& emplace_back(Owner owner) { return mOwners.emplace_back(std::move(owner)); }
  void insert(const_iterator position, Owner owner) { mOwners.insert(position, std::move(owner)); }
  void pop_back() { mOwners.pop_back(); }

  /// Takes out the entry at `position`; the others keep their order.
  Owner Take(iterator position) {
    Owner taken = std::move(*position);
    if (position - begin() < end() - position - 1) {
      std::move_backward(begin(), position, position + 1);
      ++mFront;
      // The empty places never outnumber the entries, so a walk costs what the entries do.
      if (mFront >= size()) Reclaim();
    } else {
      mOwners.erase(position);
    }
    return taken;
  }
  /// Drops the empty entries, keeping the order of the others.
  void EraseEmpty() {
    Reclaim();
    std::erase(mOwners, nullptr);
  }

 private:
  void Reclaim() {
    mOwners.erase(mOwners.begin(), begin());
    mFront = 0;
  }

  std::vector<Owner> mOwners;
  size_t mFront = 0;
};

}  // namespace kestrow
