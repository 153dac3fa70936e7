#pragma once

#include <cstddef>
#include <functional>
#include <string_view>

namespace kestrow {

/// Runs `work` in a process of its own, so that a game that falls over is reported and passed over, and so that each
/// game starts from nothing and owes its memory figure to nothing before it. `work` writes its answer, of `size`
/// bytes, through the descriptor that it is given, with `SendAnswer`. True once the whole answer has come and the
/// process has ended well. What `work` throws is printed, after `what` where that is given.
bool RunApart(const std::function<void(int)>& work, void* answer, size_t size, std::string_view what = {});

/// Writes the whole answer to `to`, or throws.
void SendAnswer(int to, const void* bytes, size_t size);

}  // namespace kestrow
