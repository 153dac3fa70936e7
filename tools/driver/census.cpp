#include "driver/census.h"

#include <malloc.h>

#include "core/events/event_manager.h"
#include "core/time/timer_manager.h"
#include "engine/scene/scenes.h"

namespace kestrow {

Census Census::Take() {
  size_t nodes = 0;
  for (const Ref<Node>& root : Scenes::Roots()) root->Walk([&nodes](Node&) { ++nodes; });
  const struct mallinfo2 heap = mallinfo2();
  return {nodes, Tracked::LiveCount(), Events().HandlerCount(), TimerManager::Instance().RunningCount(),
          (heap.uordblks + heap.hblkhd) / 1024};
}

}  // namespace kestrow
