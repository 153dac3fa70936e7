/*
 * Checks that gathering mesh vertices and indices on worker threads gives byte for byte what one
 * thread gives, and that the pool behind it runs each task once. The fixture builds one scene, a
 * draw list of meshes with their poses, and turns it into two lists of jobs, one for the shadow
 * and one for the view. A frame gathers the shadow first and the view second, both over the same
 * posed points, and cuts the stream into calls as it grows. The tests compare the calls of a run
 * without workers or plan with those of planned runs on a pool.
 */
#include "engine/render/gl/mesh_batcher.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <deque>

#include "engine/render/worker_pool.h"

namespace kestrow {
namespace {

/// A wavy sheet of `rows` by `rows` squares, whose faces turn every way, with its vertices shared among joints.
Mesh::Part Sheet(int rows, float size, uint32_t joints = 1) {
  Mesh::Part part;
  // Counting up to and including `rows` gives one more vertex than squares each way: 60 rows make
  // 61 * 61 = 3721 vertices and 7200 triangles.
  for (int y = 0; y <= rows; ++y) {
    for (int x = 0; x <= rows; ++x) {
      const float u = static_cast<float>(x) / static_cast<float>(rows);
      const float v = static_cast<float>(y) / static_cast<float>(rows);
      const Vec3 at((u - 0.5f) * size, (v - 0.5f) * size, std::sin(u * 19.0f) * std::cos(v * 13.0f) * size * 0.3f);
      // The colour holds the grid position, so a vertex that ends up in the wrong place shows when
      // the bytes are compared. Neighbours take different joints when there are several, so single
      // triangles are stretched between poses.
      part.vertices.push_back({at, glm::normalize(Vec3(u - 0.5f, v - 0.5f, 1.0f)), Vec2(u, v),
                               Color32{static_cast<uint8_t>(x), static_cast<uint8_t>(y), 7, 255},
                               static_cast<uint32_t>(x + y) % joints});
    }
  }
  const auto corner = [&](int x, int y) { return static_cast<uint32_t>(y * (rows + 1) + x); };
  for (int y = 0; y < rows; ++y) {
    for (int x = 0; x < rows; ++x) {
      // Both triangles of a square wind the same way, so that culling by facing treats them alike.
      part.indices.insert(part.indices.end(), {corner(x, y), corner(x + 1, y), corner(x, y + 1)});
      part.indices.insert(part.indices.end(), {corner(x + 1, y), corner(x + 1, y + 1), corner(x, y + 1)});
    }
  }
  return part;
}

/// What a batcher would draw: each call's vertices and indices, in order.
struct Calls {
  // Kept as raw bytes, so the comparison covers whatever layout the stream has, and the two
  // vectors run in step, one entry for each call.
  std::vector<std::vector<std::byte>> vertices;
  std::vector<std::vector<uint32_t>> indices;
};

class MeshGathererTest : public ::testing::Test {
 protected:
  // The order of the steps matters: meshes and poses first, then the list that refers to them,
  // then the jobs that point at the list's items.
  MeshGathererTest()
      : view(Vec3(0.3f, 1.0f, -9.0f), glm::angleAxis(glm::radians(8.0f), Vec3(0, 1, 0)),
             glm::perspective(glm::radians(50.0f), 0.6f, 0.3f, 60.0f)),
        sun(Vec3(0.0f, 30.0f, 0.0f), glm::angleAxis(glm::radians(90.0f), Vec3(1, 0, 0)),
            glm::ortho(-20.0f, 20.0f, -20.0f, 20.0f, 0.0f, 60.0f)) {
    // Scenery large enough to be split into chunks, a figure of several joints, props seen whole, partly and not at
    // all.
    const auto ground = std::make_shared<Mesh>(std::vector{Sheet(60, 30.0f)});
    const auto figure =
        std::make_shared<Mesh>(std::vector{Sheet(12, 1.6f, 3), Sheet(5, 0.8f, 3)}, std::vector<Mat4>(3, Mat4(1.0f)));
    const auto prop = std::make_shared<Mesh>(std::vector{Sheet(4, 1.0f)});
    meshes = {ground, figure, prop, Mesh::Cube()};
    // Guards the scene itself: without several chunks the ground would not test a mesh that is
    // drawn in pieces.
    EXPECT_GT(ground->Chunks().size(), 2u);

    poses.push_back({glm::rotate(Mat4(1.0f), glm::radians(80.0f), Vec3(1, 0, 0))});
    for (int i = 0; i < 14; ++i) {
      // The integer division makes two rows of seven, at z = 0 and z = 3, with x running from -6
      // to 5.4.
      const Vec3 at(static_cast<float>(i % 7) * 1.9f - 6.0f, 0.5f, static_cast<float>(i / 7) * 3.0f);
      poses.push_back({glm::rotate(glm::translate(Mat4(1.0f), at), static_cast<float>(i), Vec3(0, 1, 0)),
                       glm::translate(Mat4(1.0f), at + Vec3(0, 0.8f, 0)),
                       glm::rotate(glm::translate(Mat4(1.0f), at + Vec3(0.3f, 1.2f, 0)), 0.7f, Vec3(1, 0, 1))});
    }

    list.Begin(view);
    const auto add = [&](const Mesh& mesh, const std::vector<Mat4>& pose, const Material& material, bool shown) {
      for (const Mesh::Chunk& chunk : mesh.Chunks()) {
        const Bounds box = mesh.GetBounds().Transformed(pose.front());
        // The box is found from the first joint only, so it is widened by 2 each way to take in
        // the parts that the other joints move.
        list.AddMesh({&mesh, &chunk, &material, pose, Bounds{box.min - 2.0f, box.max + 2.0f}, true, false, shown});
      }
    };
    add(*ground, poses[0], plain, true);
    for (size_t i = 1; i < poses.size(); ++i) {
      add(*figure, poses[i], i % 3 ? plain : twoSided, true);
      // A deque keeps references to its elements valid while it grows at the end, so a pose handed
      // over earlier is not moved by a later one. Cubes at i = 4, 8 and 12 are listed as not
      // shown.
      add(i % 2 ? *prop : *Mesh::Cube(), singles.emplace_back(1, poses[i].front()), plain, i % 4 != 0);
    }
    // The items hold a pointer to the material, so this reaches those already listed, but it must
    // come before the loop below reads it.
    twoSided.doubleSided = true;

    for (const DrawList::MeshItem& item : list.Meshes()) {
      // A zero eye marks an item whose faces count from both sides; the others are given the
      // view's focus to judge their facing by.
      main.push_back({&item, item.material->doubleSided ? Vec4(0.0f) : view.focus, &view});
      // Leaves the ground out of the shadow: it has a single pose and 3721 vertices. Figures,
      // props and cubes stay in.
      if (item.pose.size() > 1 || item.mesh->Parts()[item.chunk->part].vertices.size() < 1000) {
        shadow.push_back({&item, -sun.focus, nullptr});
      }
    }
    // An item of no list is posed afresh, whatever the plan.
    stray = list.Meshes()[3];
    // Put among the first jobs, so that planned items follow it and must still be matched
    // correctly after it.
    main.insert(main.begin() + 5, {&stray, view.focus, &view});
  }

  /// Gathers the shadow's jobs and then the view's, which take up the points that the first posed, as a frame does.
  std::pair<Calls, Calls> Frame(WorkerPool* workers, bool planned, size_t skipped = 0) {
    // Shared by both gatherers and open until the second is done, since the view's reads what the
    // shadow's has left there.
    PosedPoints posed;
    posed.Begin(list);
    MeshGatherer shadowGatherer(MeshGatherer::Stream::Positions, posed, /*keeps=*/true, workers);
    MeshGatherer mainGatherer(MeshGatherer::Stream::Whole, posed, /*keeps=*/false, workers);
    // The braces matter: they evaluate their elements from left to right, so the shadow is
    // gathered before the view. The arguments of an ordinary call have no such order.
    std::pair<Calls, Calls> calls{Gather(shadowGatherer, shadow, planned, 0),
                                  Gather(mainGatherer, main, planned, skipped)};
    posed.End();
    return calls;
  }

  /// Cuts a call wherever the stream passes a size, as the batcher does; with `skipped`, leaves that job out of the
  /// plan.
  static Calls Gather(MeshGatherer& gatherer, const std::vector<MeshGatherer::Job>& jobs, bool planned,
                      size_t skipped) {
    if (planned) {
      std::vector<MeshGatherer::Job> plan = jobs;
      // Zero means that nothing is left out, so the very first job cannot be the one skipped. Only
      // the plan is shortened; the loop below still adds each job.
      if (skipped) plan.erase(plan.begin() + static_cast<std::ptrdiff_t>(skipped));
      gatherer.Plan(plan);
    }
    Calls calls;
    const auto cut = [&] {
      // Jobs may be culled away altogether, and an empty call would upset the count and the
      // comparison.
      if (gatherer.Indices().empty()) return;
      const std::span<const std::byte> vertices = gatherer.Vertices();
      // Copied out, because the gatherer is cleared and filled again for the next call.
      calls.vertices.emplace_back(vertices.begin(), vertices.end());
      calls.indices.emplace_back(gatherer.Indices().begin(), gatherer.Indices().end());
      gatherer.Clear();
    };
    for (const MeshGatherer::Job& job : jobs) {
      gatherer.Add(job);
      // Looked at after a whole job is in, so a call may exceed 700 vertices but a job is not
      // split between two calls.
      if (gatherer.VertexCount() > 700) cut();
    }
    cut();
    return calls;
  }

  CameraView view;
  CameraView sun;
  Material plain;
  Material twoSided;
  // Keeps the meshes alive, since the items and jobs refer to them by plain pointers.
  std::vector<std::shared_ptr<const Mesh>> meshes;
  std::deque<std::vector<Mat4>> poses;
  std::deque<std::vector<Mat4>> singles;
  DrawList list;
  DrawList::MeshItem stray;
  std::vector<MeshGatherer::Job> main;
  std::vector<MeshGatherer::Job> shadow;
};

TEST_F(MeshGathererTest, AFrameGatheredOnWorkersIsTheFrameGatheredOnOneThread) {
  // The reference: no workers, no plan, each job gathered as it is added.
  const auto [shadowCalls, mainCalls] = Frame(nullptr, false);
  // The scene is one that culls: some faces turn away from each eye, some triangles lie out of sight.
  size_t shown = 0;
  for (const auto& call : mainCalls.indices) shown += call.size();
  size_t all = 0;
  for (const MeshGatherer::Job& job : main) all += job.item->chunk->indexCount;
  EXPECT_GT(mainCalls.indices.size(), 2u);
  EXPECT_GT(shadowCalls.indices.size(), 1u);
  // Bounds on the test's own scene. Between a tenth and three quarters of the indices must
  // survive, or culling would be hardly tried or leave nearly nothing to compare.
  EXPECT_LT(shown, all * 3 / 4);
  EXPECT_GT(shown, all / 10);

  for (const size_t workers : {1, 3}) {
    WorkerPool pool(workers);
    // Several frames on one pool, so that anything left over from the frame before, or a different
    // timing of the threads, has a chance to show.
    for (int frame = 0; frame < 3; ++frame) {
      const auto [shadowOnWorkers, mainOnWorkers] = Frame(&pool, true);
      EXPECT_EQ(shadowOnWorkers.vertices, shadowCalls.vertices) << workers;
      EXPECT_EQ(shadowOnWorkers.indices, shadowCalls.indices) << workers;
      EXPECT_EQ(mainOnWorkers.vertices, mainCalls.vertices) << workers;
      EXPECT_EQ(mainOnWorkers.indices, mainCalls.indices) << workers;
    }
  }
}

TEST_F(MeshGathererTest, AJobThatThePlanDoesNotHoldEndsItAndIsGatheredAsWithoutOne) {
  const auto [shadowCalls, mainCalls] = Frame(nullptr, false);
  WorkerPool pool(2);
  // Early, halfway and last, so the plan is broken off with nearly all, half and none of its jobs
  // still to come.
  for (const size_t skipped : {size_t{1}, main.size() / 2, main.size() - 1}) {
    const auto [shadowOnWorkers, mainOnWorkers] = Frame(&pool, true, skipped);
    EXPECT_EQ(mainOnWorkers.vertices, mainCalls.vertices) << skipped;
    EXPECT_EQ(mainOnWorkers.indices, mainCalls.indices) << skipped;
  }
}

TEST(WorkerPoolTest, RunsEachTaskOfEachBatchOnceWhateverThreadTakesIt) {
  struct Tasks {
    std::vector<int> runs;
    std::vector<size_t> threads;
  };
  WorkerPool pool(3);
  Tasks tasks{std::vector<int>(500), std::vector<size_t>(500)};
  for (int batch = 0; batch < 20; ++batch) {
    // Grows from 100 to 480, within the 500 slots, so the pool meets batches of changing size.
    const size_t count = 100 + batch * 20;
    std::ranges::fill(tasks.runs, 0);
    pool.Start(
        count,
        [](void* context, size_t index, size_t thread) {
          auto& self = *static_cast<Tasks*>(context);
          // A plain increment will do, as each task has a slot of its own; a task run twice would
          // leave a 2.
          ++self.runs[index];
          self.threads[index] = thread;
        },
        &tasks);
    // Once this returns, the task in the middle must have run, even though others of the batch may
    // still be under way.
    pool.Await(count / 2);
    EXPECT_EQ(tasks.runs[count / 2], 1);
    // The slots are read, and refilled for the next batch, only after this has waited for the
    // remaining tasks.
    pool.Finish();
    for (size_t i = 0; i < count; ++i) {
      ASSERT_EQ(tasks.runs[i], 1) << batch << " " << i;
      // The bound is inclusive, so there is one thread number more than there are workers.
      ASSERT_LE(tasks.threads[i], pool.Workers()) << batch << " " << i;
    }
  }
}

}  // namespace
}  // namespace kestrow
