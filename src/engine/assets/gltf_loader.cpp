/*
 * Turns the bytes of a binary glTF file into a node tree with meshes and materials, or into
 * animation clips. `Document` parses the file and hands out its numbers as `Vec4`s after checking
 * their bounds. `TemplateBuilder` makes the materials, then the scene's nodes, then the renderers
 * with their meshes, since a renderer looks up both by glTF index. Clips are read straight from
 * the document, with no nodes built. Nodes, vertices, bind matrices and animation keys have to be
 * mirrored alike, or skins and clips no longer fit the nodes.
 */
#include "engine/assets/gltf_loader.h"

#include <tiny_gltf.h>

#include <glm/gtc/type_ptr.hpp>

#include "base/rounding.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"

namespace kestrow {
namespace {

const Vec4 kMirror{-1, 1, 1, 1};
// For a quaternion in x, y, z, w order. A mirror in x keeps turns about x and reverses those about
// y and z: a quarter turn about y, (0, 0.707, 0, 0.707), becomes (0, -0.707, 0, 0.707).
const Vec4 kMirrorRotation{1, -1, -1, 1};

// Lays up to four numbers over the fallback. An empty list gives the fallback itself, and three
// numbers keep its w.
Vec4 ToVec4(const std::vector<double>& numbers, Vec4 fallback) {
  for (int i = 0; i < std::min<int>(4, std::ssize(numbers)); ++i) fallback[i] = static_cast<float>(numbers[i]);
  return fallback;
}

// Gives a null value when `object` is not an object or lacks the name, so optional extras need no
// test first. The static null keeps the returned reference valid.
const tinygltf::Value& Member(const tinygltf::Value& object, const std::string& name) {
  static const tinygltf::Value kNone;
  return object.IsObject() ? object.Get(name) : kNone;
}

std::string TextOf(const tinygltf::Value& value) {
  return value.IsNumber() ? fmt::to_string(value.GetNumberAsDouble()) : value.Get<std::string>();
}

// Copies the bytes out, as they need not be aligned for `T`. A normalized integer is divided by
// the largest value of its type, so the unsigned byte 51 becomes 51 / 255 = 0.2.
template <class T>
float ReadNumber(const unsigned char* bytes, bool isNormalized) {
  T number;
  std::memcpy(&number, bytes, sizeof number);
  return static_cast<float>(number) / (isNormalized ? static_cast<float>(std::numeric_limits<T>::max()) : 1);
}

/// A parsed file, and checked access to its numbers.
class Document {
 public:
  explicit Document(const AssetFile& file) {
    tinygltf::TinyGLTF parser;
    // Pictures stay encoded in their buffer; `Texture` decodes them.
    parser.SetImageLoader([](auto...) { return true; }, nullptr);
    parser.SetFsCallbacks({});  // A model is one file, and may not name others.
    std::string error, warning;
    const auto* bytes = reinterpret_cast<const unsigned char*>(file.bytes.data());
    if (!parser.LoadBinaryFromMemory(&model, &error, &warning, bytes, static_cast<unsigned>(file.bytes.size()))) {
      throw std::runtime_error(error);
    }
  }

  std::span<const unsigned char> Bytes(int viewIndex) const {
    const tinygltf::BufferView& view = model.bufferViews.at(viewIndex);
    const std::span<const unsigned char> buffer = model.buffers.at(view.buffer).data;
    // The first test keeps the subtraction from wrapping. In a buffer of 100 bytes with an offset
    // of 90, a length of 20 exceeds the 10 that are left and throws.
    if (view.byteOffset > buffer.size() || view.byteLength > buffer.size() - view.byteOffset) {
      throw std::runtime_error("a view leaves its buffer");
    }
    return buffer.subspan(view.byteOffset, view.byteLength);
  }

  /// The elements of an accessor, padded with 0 0 0 1. A matrix gives its four columns.
  std::vector<Vec4> Read(int accessorIndex) const {
    const tinygltf::Accessor& accessor = model.accessors.at(accessorIndex);
    const std::span<const unsigned char> bytes = Bytes(accessor.bufferView);
    const int stride = accessor.ByteStride(model.bufferViews.at(accessor.bufferView));
    const int width = tinygltf::GetNumComponentsInType(accessor.type);
    const int size = tinygltf::GetComponentSizeInBytes(accessor.componentType);
    // The last element needs its own bytes but not a whole stride: 10 elements of three floats
    // with a stride of 16 need 9 * 16 + 12 = 156 bytes. An empty accessor skips that test, because
    // `count - 1` would wrap.
    if (stride <= 0 || width <= 0 || size <= 0 || accessor.count > bytes.size() || accessor.byteOffset > bytes.size() ||
        (accessor.count > 0 && accessor.byteOffset + (accessor.count - 1) * stride + width * size > bytes.size())) {
      throw std::runtime_error("an accessor leaves its view");
    }
    std::vector<Vec4> elements;
    for (size_t i = 0; i < accessor.count; ++i) {
      for (int c = 0; c < width; ++c) {
        // Every fourth component opens a new vector. A scalar lands in x, and two matrices of 16
        // components give eight vectors, so callers have to count in columns there.
        if (c % 4 == 0) elements.emplace_back(0, 0, 0, 1);
        elements.back()[c % 4] = Number(accessor, &bytes[accessor.byteOffset + i * stride + c * size]);
      }
    }
    return elements;
  }

  tinygltf::Model model;

 private:
  static float Number(const tinygltf::Accessor& accessor, const unsigned char* bytes) {
    switch (accessor.componentType) {
      case TINYGLTF_COMPONENT_TYPE_BYTE: return ReadNumber<int8_t>(bytes, accessor.normalized);
      case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return ReadNumber<uint8_t>(bytes, accessor.normalized);
      case TINYGLTF_COMPONENT_TYPE_SHORT: return ReadNumber<int16_t>(bytes, accessor.normalized);
      case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return ReadNumber<uint16_t>(bytes, accessor.normalized);
      case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return ReadNumber<uint32_t>(bytes, false);
      case TINYGLTF_COMPONENT_TYPE_FLOAT: return ReadNumber<float>(bytes, false);
      default: throw std::runtime_error("an accessor has an unknown number type");
    }
  }
};

// Fills one template from one document. It borrows the document, which must outlive it, and serves
// a single `Build`: a second one would find the node slots taken and throw.
class TemplateBuilder {
 public:
  explicit TemplateBuilder(const Document& document) : mDocument(document), mModel(document.model) {
    for (const tinygltf::Material& material : mModel.materials) mMaterials.push_back(MakeMaterial(material));
  }

  void Build(Ref<Node> root) {
    mNodes.resize(mModel.nodes.size());
    // A file that names no default scene has -1 here and gets its first scene; one without scenes
    // throws.
    for (const int node : mModel.scenes.at(std::max(mModel.defaultScene, 0)).nodes) AddNode(node, root);
    // Renderers come second: a skin may name any node.
    for (size_t i = 0; i < mNodes.size(); ++i) {
      if (mNodes[i] && mModel.nodes[i].mesh >= 0) AddRenderer(mModel.nodes[i], *mNodes[i]);
    }
  }

 private:
  // Fills the node's slot before it visits the children. A ring of nodes therefore comes back to a
  // filled slot and throws instead of recursing forever.
  void AddNode(int index, Ref<Node> parent) {
    const tinygltf::Node& source = mModel.nodes.at(index);
    if (mNodes[index]) throw std::runtime_error("a node has two parents");
    const Ref<Node> node = mNodes[index] = Node::Create(source.name, parent);

    Vec4 position = ToVec4(source.translation, {0, 0, 0, 1});
    Vec4 rotation = ToVec4(source.rotation, {0, 0, 0, 1});
    Vec3 scale = ToVec4(source.scale, Vec4(1));
    // A matrix takes the place of the separate values. Its fourth column is the position, and the
    // lengths of the first three are the scale: (0, 2, 0, 0) as the first column gives an x scale
    // of 2. The scale is divided out because `quat_cast` expects a pure rotation.
    if (source.matrix.size() == 16) {
      const Mat4 matrix(glm::make_mat4(source.matrix.data()));
      position = matrix[3];
      scale = {glm::length(matrix[0]), glm::length(matrix[1]), glm::length(matrix[2])};
      const Quat turn = glm::quat_cast(Mat3(glm::scale(matrix, 1.0f / scale)));
      rotation = {turn.x, turn.y, turn.z, turn.w};
    }
    rotation *= kMirrorRotation;
    node->SetLocalPose(position * kMirror, Quat(rotation.w, rotation.x, rotation.y, rotation.z), scale);

    if (const auto& layer = Member(source.extras, "layer"); layer.IsString())
      node->SetLayer(Layers::Index(TextOf(layer)));
    if (const auto& active = Member(source.extras, "active"); active.IsBool()) node->SetActive(active.Get<bool>());
    node->SetTag(TextOf(Member(source.extras, "tag")));
    for (const int child : source.children) AddNode(child, node);
  }

  void AddRenderer(const tinygltf::Node& source, Node& node) {
    Ref<ModelRenderer> renderer;
    if (source.skin < 0) {
      renderer = node.AddComponent<MeshRenderer>();
    } else {
      const Ref<SkinnedRenderer> skinned = node.AddComponent<SkinnedRenderer>();
      // Bones keep the order of the skin's joints, because the vertices refer to them by that
      // index. A joint outside the scene adds an empty reference.
      for (const int joint : mModel.skins.at(source.skin).joints) skinned->bones.push_back(mNodes.at(joint));
      renderer = skinned;
    }
    // One material for each primitive, in the order in which `MakeMesh` makes the parts, so that
    // the two lists match by index.
    for (const tinygltf::Primitive& primitive : mModel.meshes.at(source.mesh).primitives) {
      renderer->materials.push_back(primitive.material < 0 ? mPlainMaterial : mMaterials.at(primitive.material));
    }
    renderer->mesh = MakeMesh(source.mesh, source.skin, 0);
  }

  /// With the coarser copies that its extras name, which take their materials from it.
  std::shared_ptr<const Mesh> MakeMesh(int index, int skin, int depth) {
    // A `std::map` does not move its entries, so this reference survives the insertions of the
    // recursive calls below. The entry stays null until the mesh is complete.
    std::shared_ptr<const Mesh>& made = mMeshes[{index, skin}];
    if (made) return made;
    // The entry of a mesh in a ring is still null, so only the depth can stop it. Two meshes that
    // name each other are entered at depths 0 to 4, and the next call throws.
    if (depth > 4) throw std::runtime_error("a mesh's coarser copies go round in a ring");
    const tinygltf::Mesh& source = mModel.meshes.at(index);
    std::vector<Mesh::Part> parts;
    for (const tinygltf::Primitive& primitive : source.primitives) parts.push_back(MakePart(primitive, skin >= 0));
    auto mesh = std::make_shared<Mesh>(std::move(parts), InverseBindPoses(skin));
    std::vector<Mesh::Level> levels;
    for (const tinygltf::Value& level : Member(source.extras, "coarser").Get<tinygltf::Value::Array>()) {
      const tinygltf::Value& copy = Member(level, "mesh");
      if (!copy.IsInt()) throw std::runtime_error("a coarser copy names no mesh");
      levels.push_back({MakeMesh(copy.GetNumberAsInt(), skin, depth + 1),
                        static_cast<float>(Member(level, "pixels").GetNumberAsDouble())});
    }
    mesh->SetCoarser(std::move(levels));
    return made = std::move(mesh);
  }

  std::vector<Mat4> InverseBindPoses(int skinIndex) const {
    if (skinIndex < 0) return {};
    const tinygltf::Skin& skin = mModel.skins.at(skinIndex);
    std::vector<Mat4> poses(skin.joints.size(), Mat4(1));
    if (skin.inverseBindMatrices < 0) return poses;
    const std::vector<Vec4> columns = mDocument.Read(skin.inverseBindMatrices);
    for (size_t joint = 0; joint < poses.size(); ++joint) {
      // Mirrors on both sides: `kMirror` negates the top row and `kMirror[c]` the first column.
      // The top left number is negated twice and so stays, while the x of the translation, in
      // column 3, is negated once. Too few matrices make `at` throw.
      for (int c = 0; c < 4; ++c) poses[joint][c] = columns.at(joint * 4 + c) * kMirror * kMirror[c];
    }
    return poses;
  }

  Mesh::Part MakePart(const tinygltf::Primitive& primitive, bool isSkinned) const {
    if (primitive.mode != TINYGLTF_MODE_TRIANGLES) throw std::runtime_error("only triangles can be drawn");
    const std::vector<Vec4> positions = mDocument.Read(primitive.attributes.at("POSITION"));
    // An absent attribute gives the fallback to every vertex. One that is present but shorter than
    // the positions makes `at` throw in the loop below.
    const auto attribute = [&](const char* name, Vec4 fallback) {
      const auto found = primitive.attributes.find(name);
      return found == primitive.attributes.end() ? std::vector(positions.size(), fallback)
                                                 : mDocument.Read(found->second);
    };
    const std::vector<Vec4> normals = attribute("NORMAL", {0, 1, 0, 0});
    const std::vector<Vec4> uvs = attribute("TEXCOORD_0", Vec4(0));
    const std::vector<Vec4> colors = attribute("COLOR_0", Vec4(1));
    const std::vector<Vec4> joints = attribute("JOINTS_0", Vec4(0));
    const std::vector<Vec4> weights = attribute("WEIGHTS_0", Vec4(0));

    Mesh::Part part;
    part.vertices.reserve(positions.size());
    for (size_t i = 0; i < positions.size(); ++i) {
      const float* weight = glm::value_ptr(weights.at(i));
      // Weights of 0.2, 0.5, 0.3 and 0 pick slot 1, so the vertex keeps the joint in slot 1. A tie
      // goes to the lower slot; without weights that is slot 0.
      const int heaviest = static_cast<int>(std::max_element(weight, weight + 4) - weight);
      part.vertices.push_back({positions[i] * kMirror, normals.at(i) * kMirror, uvs.at(i), ToScreenColor(colors.at(i)),
                               isSkinned ? Index(joints.at(i)[heaviest]) : 0});
    }
    if (primitive.indices < 0) {
      part.indices.reserve(positions.size());
      for (uint32_t i = 0; i < positions.size(); ++i) part.indices.push_back(i);
    } else {
      const std::vector<Vec4> indices = mDocument.Read(primitive.indices);
      part.indices.reserve(indices.size());
      for (const Vec4& index : indices) part.indices.push_back(Index(index.x));
    }
    // The mirror has turned every triangle inside out.
    for (size_t i = 0; i + 2 < part.indices.size(); i += 3) std::swap(part.indices[i + 1], part.indices[i + 2]);
    return part;
  }

  std::shared_ptr<Material> MakeMaterial(const tinygltf::Material& source) const {
    auto material = std::make_shared<Material>();
    material->name = source.name;
    const Color32 color = ToScreenColor(ToVec4(source.pbrMetallicRoughness.baseColorFactor, Vec4(1)));
    material->color = Color::Hex(color.r << 16 | color.g << 8 | color.b, color.a / 255.0f);
    material->doubleSided = source.doubleSided;
    if (source.extras.Has("fogged")) material->fogged = source.extras.Get("fogged").Get<bool>();
    if (source.alphaMode == "BLEND") material->blend = Blend::Alpha;
    if (source.extensions.contains("KHR_materials_unlit") || Vec3(ToVec4(source.emissiveFactor, Vec4(0))) != kZero) {
      material->shading = Shading::Unlit;
    }
    if (const int index = source.pbrMetallicRoughness.baseColorTexture.index; index >= 0) {
      const auto png = mDocument.Bytes(mModel.images.at(mModel.textures.at(index).source).bufferView);
      const auto texture = Texture::Load({source.name, ".png", {png.begin(), png.end()}});
      texture->repeats = true;
      material->texture = texture;
    }
    return material;
  }

  static Color32 ToScreenColor(Vec4 linear) { return Color32::FromLinear({linear.x, linear.y, linear.z, linear.w}); }
  // Indices come out of `Read` as floats. A plain cast of a negative or too large float to an
  // unsigned type would be undefined.
  static uint32_t Index(float number) { return SaturateCast<uint32_t>(number); }

  const Document& mDocument;
  const tinygltf::Model& mModel;
  // By glTF node index; empty for nodes that the scene does not reach.
  std::vector<Ref<Node>> mNodes;
  std::vector<std::shared_ptr<Material>> mMaterials;
  std::shared_ptr<Material> mPlainMaterial = std::make_shared<Material>();
  /// By mesh and skin.
  std::map<std::pair<int, int>, std::shared_ptr<const Mesh>> mMeshes;
};

Curve ReadCurve(const Document& document, const tinygltf::AnimationSampler& sampler, Vec4 mirror) {
  Curve curve;
  if (sampler.interpolation == "STEP") curve.easing = Easing::Step;
  // A spline stores a tangent on either side of each value; it is played through its values alone.
  const size_t perKey = sampler.interpolation == "CUBICSPLINE" ? 3 : 1;
  const std::vector<Vec4> values = document.Read(sampler.output);
  for (const Vec4& time : document.Read(sampler.input)) {
    // `times.size()` is the number of the current key, so the value has to be pushed before the
    // time. For key 2 a plain track reads value 2, while a spline, with its tangents before and
    // after each value, reads 2 * 3 + 1 = 7.
    curve.values.push_back(values.at(curve.times.size() * perKey + perKey / 2) * mirror);
    curve.times.push_back(time.x);
  }
  // `ReadClip` takes the last time as the track's end, which needs at least one key and ascending
  // order. Equal times pass.
  if (curve.times.empty() || !std::ranges::is_sorted(curve.times))
    throw std::runtime_error("a track's keys are broken");
  return curve;
}

Clip ReadClip(const Document& document, const tinygltf::Animation& animation) {
  // The factors equal `kMirror` and `kMirrorRotation` and have to change with them, or animated
  // nodes leave the space that `AddNode` puts them in.
  static const std::map<std::string, std::pair<BoneTrack::Channel, Vec4>> kChannels{
      {"translation", {BoneTrack::Position, {-1, 1, 1, 1}}},
      {"rotation", {BoneTrack::Rotation, {1, -1, -1, 1}}},
      {"scale", {BoneTrack::Scale, Vec4(1)}}};
  Clip clip;
  clip.name = animation.name;
  clip.loops = Member(animation.extras, "loop").Get<bool>();
  for (const tinygltf::AnimationChannel& channel : animation.channels) {
    const auto kind = kChannels.find(channel.target_path);
    if (kind == kChannels.end()) continue;
    clip.bones.push_back({document.model.nodes.at(channel.target_node).name, kind->second.first,
                          ReadCurve(document, animation.samplers.at(channel.sampler), kind->second.second)});
    clip.length = std::max(clip.length, clip.bones.back().curve.times.back());
  }
  // Events come after the channels, because the clamp needs the final length: with the last key at
  // 1.5, an event at 1.6 is moved to 1.5.
  for (const tinygltf::Value& event : Member(animation.extras, "events").Get<tinygltf::Value::Array>()) {
    // Keys are floats and extras are doubles, so an event at the very end may come out a hair past it.
    const float time = std::min(static_cast<float>(Member(event, "time").GetNumberAsDouble()), clip.length);
    clip.events.push_back({time, TextOf(Member(event, "name")), TextOf(Member(event, "arg"))});
  }
  return clip;
}

}  // namespace

std::shared_ptr<Template> LoadGltf(const AssetFile& file) {
  const Document document(file);
  // "models/fox" gives "fox". Without a slash `rfind` gives `npos`, and adding 1 wraps to 0, so
  // the whole path is the name.
  auto result = std::make_shared<Template>(file.path.substr(file.path.rfind('/') + 1));
  TemplateBuilder(document).Build(result->Root());
  return result;
}

std::vector<Clip> LoadGltfClips(const AssetFile& file) {
  const Document document(file);
  std::vector<Clip> clips;
  for (const tinygltf::Animation& animation : document.model.animations) clips.push_back(ReadClip(document, animation));
  return clips;
}

}  // namespace kestrow
