/*
 * Builds a fixed street to measure other scenes against. Rings of points are joined into
 * flat-faced solids, each solid becomes a mesh on a node under the street, and every placement
 * reports its triangles so that props can be added until the total is reached. Lighting and a
 * camera come last. The random numbers start from a constant seed, so repeated runs of one build
 * get the same street.
 */
#include "bench/floor.h"

#include <cmath>
#include <numbers>

#include "base/random.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/scene_lighting.h"
#include "engine/scene/scenes.h"

namespace kestrow {
namespace {

using Ring = std::vector<Vec3>;

constexpr int kCylinderSides = 12;
constexpr size_t kTriangles = 20000;

/// Flat faces, each turned away from `middle`.
class Shape {
 public:
  explicit Shape(Vec3 middle) : mMiddle(middle) {}

  /// Corners that repeat the one before are dropped, and a face without area is left out.
  void Face(std::span<const Vec3> given, Color32 color) {
    std::vector<Vec3> corners;
    for (const Vec3& corner : given) {
      if (corners.empty() || glm::distance(corner, corners.back()) > 1e-5f) corners.push_back(corner);
    }
    while (corners.size() > 1 && glm::distance(corners.front(), corners.back()) <= 1e-5f) corners.pop_back();
    // The cross products around the outline add up to a vector along the normal, twice the face's
    // area long, so its length also shows whether the face has any area.
    Vec3 center(0.0f), normal(0.0f);
    for (size_t i = 0; i < corners.size(); ++i) {
      center += corners[i] / float(corners.size());
      normal += glm::cross(corners[i], corners[(i + 1) % corners.size()]);
    }
    if (corners.size() < 3 || glm::length(normal) < 1e-6f) return;
    normal = glm::normalize(normal);
    // This finds the outer side only for a convex solid with `mMiddle` inside it. It lets callers
    // list corners in either direction.
    const bool turned = glm::dot(normal, center - mMiddle) < 0.0f;
    if (turned) normal = -normal;
    // Corners are not shared between faces, because each face needs its own normal to look flat.
    const auto first = static_cast<uint32_t>(mPart.vertices.size());
    for (const Vec3& corner : corners) mPart.vertices.push_back({corner, normal, Vec2(0.0f), color, 0});
    // A fan from the first corner, right for convex faces: n corners give n - 2 triangles. Four
    // give 0 1 2 and 0 2 3, or 0 2 1 and 0 3 2 when turned, so that the winding agrees with the
    // flipped normal.
    for (uint32_t i = 1; i + 1 < corners.size(); ++i) {
      for (const uint32_t corner : turned ? std::array{0u, i + 1, i} : std::array{0u, i, i + 1}) {
        mPart.indices.push_back(first + corner);
      }
    }
  }

  /// Joins rings of equally many points, and closes both ends.
  void Loft(std::span<const Ring> rings, Color32 color) {
    for (size_t ring = 1; ring < rings.size(); ++ring) {
      const Ring &low = rings[ring - 1], &high = rings[ring];
      for (size_t i = 0; i < low.size(); ++i) {
        const size_t next = (i + 1) % low.size();
        Face(std::array{low[i], low[next], high[next], high[i]}, color);
      }
    }
    Face(rings.front(), color);
    Face(rings.back(), color);
  }

  // Moves the part out, so the shape is spent afterwards. The mesh has exactly one part, which
  // `Place` counts on.
  std::shared_ptr<const Mesh> Make() && { return std::make_shared<Mesh>(std::vector{std::move(mPart)}); }

 private:
  Vec3 mMiddle;
  Mesh::Part mPart;
};

/// Its outline at one height, `inset` in from the sides, with the upright edges cut off as well.
Ring BoxRing(Vec3 size, float y, float inset, float bevel) {
  // With `inset` equal to `bevel`, `c` is 0 and the eight points fall together in pairs on four
  // corners. They are still returned as eight, since `Loft` pairs points by index, and `Face`
  // drops the repeats.
  const float x = size.x / 2 - inset, z = size.z / 2 - inset, c = bevel - inset;
  return {{x, y, z - c},  {x, y, c - z},  {x - c, y, -z}, {c - x, y, -z},
          {-x, y, c - z}, {-x, y, z - c}, {c - x, y, z},  {x - c, y, z}};
}

/// Standing on the origin.
std::shared_ptr<const Mesh> BevelledBox(Vec3 size, float bevel, Color32 color) {
  Shape shape(Vec3(0.0f, size.y / 2, 0.0f));
  // The end rings have four distinct corners and the middle two have eight. That makes 12
  // triangles for each bevelled band, 16 for the upright one and 2 for each end, 44 in all.
  const Ring rings[] = {BoxRing(size, 0.0f, bevel, bevel), BoxRing(size, bevel, 0.0f, bevel),
                        BoxRing(size, size.y - bevel, 0.0f, bevel), BoxRing(size, size.y, bevel, bevel)};
  shape.Loft(rings, color);
  return std::move(shape).Make();
}

Ring CylinderRing(float radius, float y) {
  Ring ring;
  for (int side = 0; side < kCylinderSides; ++side) {
    const float angle = 2.0f * std::numbers::pi_v<float> * float(side) / kCylinderSides;
    ring.emplace_back(radius * std::cos(angle), y, radius * std::sin(angle));
  }
  return ring;
}

/// Standing on the origin.
std::shared_ptr<const Mesh> BevelledCylinder(float radius, float height, float bevel, Color32 color) {
  Shape shape(Vec3(0.0f, height / 2, 0.0f));
  // Three bands of 12 quads give 72 triangles and the two twelve-sided ends 10 each, 92 in all.
  const Ring rings[] = {CylinderRing(radius - bevel, 0.0f), CylinderRing(radius, bevel),
                        CylinderRing(radius, height - bevel), CylinderRing(radius - bevel, height)};
  shape.Loft(rings, color);
  return std::move(shape).Make();
}

/// Returns its triangles.
size_t Place(const Ref<Node>& street, std::shared_ptr<const Mesh> mesh, Vec3 position, float turn = 0.0f) {
  const Ref<Node> node = Node::Create("thing", street);
  node->SetPosition(position);
  node->SetEuler({0.0f, turn, 0.0f});
  const Ref<MeshRenderer> renderer = node->AddComponent<MeshRenderer>();
  // Counted before the mesh is moved into the renderer on the next line, which leaves this pointer
  // empty.
  const size_t triangles = mesh->Parts().front().indices.size() / 3;
  renderer->mesh = std::move(mesh);
  // One material serves everything on the street; the colours are in the vertices.
  static const auto kPaint = std::make_shared<Material>();
  renderer->SetMaterial(kPaint);
  return triangles;
}

Color32 Paint(Random& random, std::span<const unsigned> palette) {
  return Color32::From(Color::Hex(palette[static_cast<size_t>(random.Range(0, int(palette.size()) - 1))]));
}

}  // namespace

void BuildFloor() {
  // Has to come before the street is created, or the street would be hidden along with the other
  // roots.
  for (const Ref<Node>& root : Scenes::Roots()) root->SetActive(false);
  const Ref<Node> street = Node::Create("Floor");
  Random random(7);
  constexpr unsigned kWalls[] = {0xe8a25f, 0xd9694f, 0xf2d49b, 0x7fb6c9, 0xc7d36f, 0xb48ad6};
  constexpr unsigned kProps[] = {0x5a7d9a, 0xa8573d, 0xe0b04a, 0x6f9a52, 0x8c8c94};

  // The road, its pavements and the houses that line it, then crates, barrels and posts on it.
  size_t triangles =
      Place(street, BevelledBox({16, 0.4f, 90}, 0.1f, Color32::From(Color::Hex(0x6f6a66))), {0, -0.4f, 35});
  for (const float side : {-1.0f, 1.0f}) {
    const Color32 kerb = Color32::From(Color::Hex(0xbdb2a4));
    // Centred at 9.5 and 3 wide, the pavement runs from 8, the road's edge, to 11, where the
    // houses begin. Its top is at 0.2, above the road's at 0.
    triangles += Place(street, BevelledBox({3, 0.6f, 90}, 0.12f, kerb), {side * 9.5f, -0.4f, 35});
    for (float z = -4; z < 80; z += random.Range(4.0f, 7.0f)) {
      const Vec3 size(random.Range(4.0f, 6.0f), random.Range(4.0f, 11.0f), random.Range(3.5f, 6.0f));
      // Half the width is added so that the front stays at 11 however wide the house is.
      triangles += Place(street, BevelledBox(size, 0.25f, Paint(random, kWalls)), {side * (11.0f + size.x / 2), 0, z});
    }
    for (float z = -2; z < 80; z += 6) {
      triangles += Place(street, BevelledCylinder(0.15f, 3.5f, 0.05f, Paint(random, kProps)), {side * 8.5f, 0, z});
    }
  }
  // Boxes and cylinders take turns until the total is reached. A prop adds at most 92 triangles,
  // so the street ends with between 20,000 and 20,091.
  for (int prop = 0; triangles < kTriangles; ++prop) {
    const Vec3 at(random.Range(-7.0f, 7.0f), 0.0f, random.Range(2.0f, 60.0f));
    const float size = random.Range(0.6f, 1.4f);
    triangles +=
        prop % 2 ? Place(street, BevelledCylinder(size / 2.5f, size, 0.06f, Paint(random, kProps)), at)
                 : Place(street, BevelledBox(Vec3(size), 0.08f, Paint(random, kProps)), at, random.Range(0.0f, 90.0f));
  }

  street->AddComponent<SceneLighting>();
  const Ref<Node> eye = Node::Create("Eye", street);
  eye->SetPosition({0.0f, 4.2f, -7.0f});
  eye->LookAt({0.0f, 1.6f, 9.0f});
  eye->AddComponent<Camera>();
}

}  // namespace kestrow
