#include "core/update/update_controller.h"

#include "core/time/timeout.h"

namespace kestrow {
namespace {

constexpr float kTimeLimit = 5;

}  // namespace

void UpdateController::Check(Action then) { Timeout::Start(kTimeLimit, std::move(then)); }

}  // namespace kestrow
