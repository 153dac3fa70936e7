#include "driver/census.h"

#include <malloc.h>

#include "core/events/event_manager.h"
#include "core/time/timer_manager.h"

namespace kestrow {

Census Census::Take() {
  const struct mallinfo2 heap = mallinfo2();
  return {Tracked::LiveCount(), Events().HandlerCount(), TimerManager::Instance().RunningCount(),
          (heap.uordblks + heap.hblkhd) / 1024};
}

}  // namespace kestrow
