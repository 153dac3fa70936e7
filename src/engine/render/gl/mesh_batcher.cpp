#include "engine/render/gl/mesh_batcher.h"

#include <cstring>

namespace kestrow {
namespace {

/// An enemy's gun (about 1,350 vertices) counts as small.
constexpr size_t kMostSmallVertices = 1500;
/// Posing a vertex costs less than a call of its own, once the shading that a call saves is only depth.
constexpr size_t kMostGatheredPositions = 4000;
/// A stream of this size is drawn while it is still in the cache: 6,000 vertices of the whole layout, or 20,000 bare
/// positions, which keeps a crowd's shadows to a few calls.
constexpr size_t kBytesPerCall = 6000 * sizeof(MeshVertex);

bool IsGatheredUpTo(const DrawList::MeshItem& item, size_t mostVertices) {
  const Mesh::Part& part = item.mesh->Parts()[item.chunk->part];
  const bool isWhole = item.chunk->indexCount == part.indices.size();
  return item.pose.size() > 1 || (isWhole && part.vertices.size() <= mostVertices);
}

/// Bit for bit, so that a kept stream is only ever taken for the very one that gathering would give.
template <class T>
bool SameBits(std::span<const T> a, std::span<const T> b) {
  return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size_bytes()) == 0;
}

}  // namespace

MeshBatcher::MeshBatcher(Device& device, Stream stream)
    : mDevice(device),
      mKind(stream),
      mPositionStream(sizeof(Vec3), {{3, GL_FLOAT, 0}}),
      mGatherer(stream == Stream::Whole) {}

bool MeshBatcher::IsSmall(const DrawList::MeshItem& item) { return IsGatheredUpTo(item, kMostSmallVertices); }

bool MeshBatcher::Gathers(const DrawList::MeshItem& item) const {
  return mKind == Stream::Whole || IsGatheredUpTo(item, kMostGatheredPositions);
}

bool MeshBatcher::Run::Matches(size_t entry, const DrawList::MeshItem& item, const Vec4& focus) const {
  if (entry >= entries.size()) return false;
  const Entry& kept = entries[entry];
  return kept.chunk == item.chunk && kept.mesh == item.mesh && !kept.life.expired() &&
         SameBits(std::span(&kept.focus, 1), std::span(&focus, 1)) && SameBits(PoseOf(kept), item.pose);
}

void MeshBatcher::Run::Append(const DrawList::MeshItem& item, const Vec4& focus) {
  entries.push_back({item.mesh, item.mesh->weak_from_this(), item.chunk, focus, poses.size(), item.pose.size()});
  poses.insert(poses.end(), item.pose.begin(), item.pose.end());
}

void MeshBatcher::Run::Clear() {
  entries.clear();
  poses.clear();
  bytesAfter.clear();
  indexCount = 0;
}

void MeshBatcher::Add(const DrawList::MeshItem& item, Program& program, const Vec4& focus) {
  if (mFrame != mDevice.FrameNumber()) {
    mFrame = mDevice.FrameNumber();
    std::erase_if(mRuns, [&](const auto& run) { return run->lastFrame + 1 < mFrame; });
    mGatherer.BeginFrame(mFrame);
  }
  if (!Gathers(item)) {
    program.Set("uModel", item.pose.front());
    mDevice.Draw(mDevice.GeometryOf(*item.mesh, item.chunk->part), item.chunk->firstIndex, item.chunk->indexCount);
    return;
  }

  if (mRun.entries.empty()) mMatch = FindRun(item, focus);
  const size_t entry = mRun.entries.size();
  mRun.Append(item, focus);
  if (mMatch && mMatch->Matches(entry, item, focus)) {
    mRun.bytesAfter.push_back(mMatch->bytesAfter[entry]);
  } else {
    GatherMatched(entry);
    mGatherer.Add(*item.mesh, *item.chunk, item.pose, focus);
    mRun.bytesAfter.push_back(mGatherer.RunVertices().size());
  }
  if (mRun.bytesAfter.back() > kBytesPerCall) Flush(program);
}

MeshBatcher::Run* MeshBatcher::FindRun(const DrawList::MeshItem& item, const Vec4& focus) {
  for (auto run = mRuns.rbegin(); run != mRuns.rend(); ++run) {
    if ((*run)->lastFrame < mFrame && (*run)->Matches(0, item, focus)) return run->get();
  }
  return nullptr;
}

void MeshBatcher::GatherMatched(size_t count) {
  if (!mMatch) return;
  for (size_t entry = 0; entry < count; ++entry) {
    const Entry& matched = mRun.entries[entry];
    mGatherer.Add(*matched.mesh, *matched.chunk, mRun.PoseOf(matched), matched.focus);
  }
  mMatch = nullptr;
}

void MeshBatcher::Draw(Program& program, const Geometry& geometry, size_t indexCount) {
  program.Set("uModel", Mat4(1.0f));
  mDevice.Draw(geometry, 0, indexCount);
}

void MeshBatcher::Flush(Program& program) {
  if (mRun.entries.empty()) return;
  const bool whole = mKind == Stream::Whole;
  Run* const same = mMatch && mMatch->entries.size() == mRun.entries.size() ? mMatch : nullptr;
  if (same && !same->kept && same->indexCount > 0) {
    // Seen twice alike, it is likely to stay so: still scenery and whatever stands about.
    GatherMatched(mRun.entries.size());
    same->kept =
        whole ? std::make_unique<MeshGeometry>()
              : std::make_unique<Geometry>(sizeof(Vec3), std::initializer_list<Geometry::Attribute>{{3, GL_FLOAT, 0}});
    same->kept->Upload(mGatherer.RunVertices(), mGatherer.RunIndices(), GL_STATIC_DRAW);
  }
  if (same) {
    if (same->indexCount > 0) {
      Draw(program, *same->kept, same->indexCount);
    }
    same->lastFrame = mFrame;
  } else {
    // A run that ended before its match did.
    GatherMatched(mRun.entries.size());
    const std::span<const uint32_t> indices = mGatherer.RunIndices();
    if (!indices.empty()) {
      Geometry& stream = whole ? static_cast<Geometry&>(mStream) : mPositionStream;
      stream.Upload(mGatherer.RunVertices(), indices);
      Draw(program, stream, indices.size());
    }
    mRun.indexCount = indices.size();
    mRun.lastFrame = mFrame;
    mRuns.push_back(std::make_unique<Run>(std::move(mRun)));
  }
  mRun.Clear();
  mMatch = nullptr;
  mGatherer.EndRun();
}

}  // namespace kestrow
