#pragma once

namespace kestrow {

/// Has every large block of memory mapped on its own and given back to the system as soon as it is freed, as a phone's
/// allocator does. Decoded pictures, whole files and the rasteriser's textures come and go at every load; kept in the
/// heap, they leave holes that stay resident. Call it once, before the first load.
void GiveLargeBlocksBack();

}  // namespace kestrow
