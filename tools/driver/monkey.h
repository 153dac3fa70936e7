#pragma once

namespace kestrow {

class Driver;

/// Makes `count` random touches and drags, with some leaving and returning. The run's seed and time decide which.
void RunMonkey(Driver& driver, int count);

}  // namespace kestrow
