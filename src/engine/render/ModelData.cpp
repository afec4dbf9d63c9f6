/*
 * Turns a model file's elements into parts, triangles, outlines and clips, and caches the result
 * by path. The reader recurses from ReadChildren through ReadCopies to ReadOne, which enters a
 * part, expands a shared element or builds a primitive, and then reads the children. Scope is
 * handed down by value, so what an element sets reaches its descendants and not its siblings,
 * except for Let and Define, which also serve the siblings after them. Clips are read last because
 * they need the names of all the parts.
 */
#include "engine/render/ModelData.h"

#include "engine/core/Error.h"
#include "engine/render/Primitives.h"
#include "engine/scene/AttributeReader.h"

namespace engine {
namespace {

constexpr int kDeepestNesting = 32;
constexpr int kMostCopies = 256;
constexpr int kMostTriangles = 20000;
/// A primitive smaller than this across gets no outline unless it asks for one.
constexpr float kLeastOutlined = 0.4F;
const Color kInk = Color::Bytes(43, 26, 44);

NAMED_ENUM(Axis, X, Y, Z);

/// What an element hands down to its children.
struct Scope {
  Variables variables;
  // Borrowed from the element trees, which must outlive the scope; ReadOne holds a used file until
  // Expand returns.
  std::map<std::string, const Element*> definitions;
  Mat4 transform{1};
  int part = 0, depth = 0;
  bool isMirrored = false;
  Color color;
  float skin = 0;
  bool glow = false, flat = false;
  // While empty, the size of the primitive decides.
  std::optional<bool> outline;
};

Mat4 TakePose(AttributeReader& attributes) {
  return Compose(attributes.Take("pos", Vec3(0)), FromEuler(attributes.Take("rotation", Vec3(0))),
                 attributes.Take("scale", Vec3(1)));
}

void TakeLook(AttributeReader& attributes, Scope& scope) {
  scope.color = attributes.Take("color", scope.color);
  scope.skin = attributes.TakeWithin("skin", scope.skin, 0, 1);
  scope.glow = attributes.Take("glow", scope.glow);
  scope.flat = attributes.Take("flat", scope.flat);
  if (attributes.Has("outline")) scope.outline = attributes.Require<bool>("outline");
}

/// Where a primitive's own space lies, by `axis` or by `from` and `to`; `size` is changed into that space.
Mat4 TakeOrientation(AttributeReader& attributes, Vec3& size) {
  if (attributes.Has("from") || attributes.Has("to")) {
    const auto from = attributes.Require<Vec3>("from"), to = attributes.Require<Vec3>("to");
    const Vec3 up = Normalized(to - from);
    if (up == Vec3(0)) attributes.Fail("from and to are the same point");
    // Takes the part of the x axis that is at right angles to `up`. For a bar nearly along x that
    // would almost vanish, so a cross product serves instead.
    const Vec3 right = Normalized(std::abs(up.x) < 0.99F ? kRight - up * up.x : glm::cross(up, kForward));
    size.y = Distance(from, to);
    return {Vec4(right, 0), Vec4(up, 0), Vec4(glm::cross(right, up), 0), Vec4((from + to) / 2.0F, 1)};
  }
  const Axis axis = attributes.Take("axis", Axis::Y);
  if (axis == Axis::Y) return Mat4(1);
  // `size` is given along the model's axes but the primitive is built upright: for axis X, (4, 1,
  // 1) becomes (1, 4, 1), and the turn lays the long side back along x.
  std::swap(size.y, axis == Axis::X ? size.x : size.z);
  return glm::mat4_cast(axis == Axis::X ? AngleAxis(-90, kForward) : AngleAxis(90, kRight));
}

Bounds BoundsOf(const Solid& solid) {
  Bounds bounds;
  for (const auto& point : solid.points) bounds.Include(point.position);
  return bounds;
}

/// Turns the elements of a model file into parts and triangles.
class ModelReader {
 public:
  ModelData Read(const Element& root) {
    if (root.tag != "Model") root.Fail("the root of a model file is <Model>");
    Scope scope;
    if (const auto palette = Element::Load("Models/Palette")) scope.variables = AttributeReader(*palette).TakeRest();
    AttributeReader attributes(root);
    model.shadow = attributes.Take("shadow", Vec2(0));
    attributes.Take("clips", std::string());
    TakeLook(attributes, scope);
    attributes.Finish();
    ReadChildren(root, scope);
    model.clips = ReadClips(root, PartNames());
    return std::move(model);
  }

 private:
  List<std::string> PartNames() const {
    List<std::string> names;
    for (const ModelPart& part : model.parts) names.push_back(part.name);
    return names;
  }

  void ReadChildren(const Element& parent, Scope scope) {
    // A definition that uses itself goes one level deeper each time, so it ends here and not in a
    // stack overflow.
    if (++scope.depth > kDeepestNesting) parent.Fail("this is nested too deeply, or uses itself");
    for (const auto& child : parent.children) {
      if (child->tag == "Let") {
        for (auto& [name, value] : AttributeReader(*child, scope.variables).TakeRest()) scope.variables[name] = value;
      } else if (child->tag == "Define") {
        scope.definitions[child->Require("name")] = child.get();
      } else if (child->tag != "Clip" || scope.depth > 1) {
        ReadCopies(*child, scope);
      }
    }
  }

  void ReadCopies(const Element& element, const Scope& outer) {
    AttributeReader attributes(element, outer.variables);
    const auto condition = attributes.Take("if", std::string("true"));
    if (condition.empty() || condition == "false") return;
    const int count = attributes.TakeWithin("repeat", 1, 0, kMostCopies);
    const Vec3 step = attributes.Take("step", Vec3(0)), turn = attributes.Take("turn", Vec3(0));
    const bool isPaired = attributes.Has("mirror");
    if (attributes.Take("mirror", Axis::X) != Axis::X) element.Fail("mirror can only be x");
    const Mat4 pose = TakePose(attributes);
    // Images come after the originals: with `repeat` 3 and a mirror, copies 3 to 5 are the images
    // of 0 to 2.
    for (int copy = 0; copy < count * (isPaired ? 2 : 1); ++copy) {
      const bool isImage = copy >= count;
      const auto steps = static_cast<float>(copy % count);
      Scope scope = outer;
      // Applied before the step and the pose, so the copy is reflected across the parent's x = 0
      // plane, place and all. A mirror inside a mirror cancels out, hence the exclusive or below.
      if (isImage) scope.transform *= Compose(Vec3(0), kNoRotation, {-1, 1, 1});
      scope.isMirrored ^= isImage;
      // The turn goes round the parent's origin, not the piece's own: four copies, each a quarter
      // turn about y further, put a piece at (2, 0, 0) on a circle of radius 2.
      scope.transform *= Compose(step * steps, FromEuler(turn * steps), Vec3(1)) * pose;
      ReadOne(element, attributes, std::move(scope));
    }
  }

  // The reader is taken by value, so each copy reads the attributes afresh.
  void ReadOne(const Element& element, AttributeReader attributes, Scope scope) {
    TakeLook(attributes, scope);
    if (element.tag == "Part") EnterPart(attributes, scope);
    if (element.tag == "Use") {
      const auto path = attributes.Require<std::string>("src");
      const auto file = Element::Load(path);
      if (!file) element.Fail("there is no file " + path);
      Expand(*file, attributes, scope);
    } else if (const auto found = scope.definitions.find(element.tag); found != scope.definitions.end()) {
      Expand(*found->second, attributes, scope);
    } else if (element.tag != "Part" && element.tag != "Group") {
      ReadPrimitive(attributes, scope);
    }
    attributes.Finish();
    // A primitive can have children too. Its `size` is not in the transform, so they are not
    // stretched by it.
    ReadChildren(element, std::move(scope));
  }

  void EnterPart(AttributeReader& attributes, Scope& scope) {
    auto name = attributes.Require<std::string>("name");
    if (scope.isMirrored) name = MirroredName(name);
    // A name met before continues that part, with its parent and, unless a new one is given, its
    // pivot. A new part hangs from the enclosing one and pivots at its own origin.
    int index = PartNames().IndexOf(name);
    if (index < 0) {
      index = model.parts.Count();
      if (index == ModelData::kMostParts) attributes.Fail(Str("a model has at most ", index, " parts"));
      model.parts.push_back({name, scope.part, scope.transform[3]});
    }
    if (attributes.Has("pivot"))
      model.parts[index].pivot = scope.transform * Vec4(attributes.Require<Vec3>("pivot"), 1);
    scope.part = index;
  }

  // The attributes of the shared element are its parameters, with their values as defaults: with
  // len="2" there and len="5" on the user, `len` is 5 inside. The scope is a copy, so the user's
  // own children don't see them.
  void Expand(const Element& shared, AttributeReader& arguments, Scope scope) {
    for (const auto& [name, fallback] : shared.attributes) {
      // A model file that is used as a piece leaves its own settings behind.
      if (shared.tag != "Model")
        scope.variables[name] = arguments.Take(name, Substitute(shared, fallback, scope.variables));
    }
    ReadChildren(shared, std::move(scope));
  }

  void ReadPrimitive(AttributeReader& attributes, const Scope& scope) {
    Vec3 size = attributes.Take("size", Vec3(1));
    const Mat4 orientation = TakeOrientation(attributes, size);
    auto solid = BuildPrimitive(attributes, size);
    if (!solid) attributes.Fail(Str("there is no primitive <", attributes.Tag(), ">"));
    solid->Transform(scope.transform * orientation);
    solid->Tidy();
    const Color top = attributes.Take("top", scope.color);
    Append(scope.flat ? solid->Faceted() : *solid, scope, top, false);
    // Measured as the diagonal after the transform, so scaling counts: a cube of 0.2 has 0.35 and
    // gets no outline, one of 0.3 has 0.52 and does.
    const bool isBig = !solid->isDecal && !scope.glow && Length(BoundsOf(*solid).Size()) >= kLeastOutlined;
    if (scope.outline.value_or(isBig)) Append(solid->Shell(), scope, top, true);
    // Outline triangles are not counted towards the limit.
    if (model.mesh.TriangleCount() > kMostTriangles) attributes.Fail("the model has too many triangles");
  }

  void Append(const Solid& solid, const Scope& scope, Color top, bool isOutline) {
    Mesh& mesh = model.mesh;
    const Bounds bounds = BoundsOf(solid);
    auto& indices = isOutline ? mesh.outlineIndices : mesh.indices;
    // The indices go in before the points, while NextIndex still gives the first new vertex.
    for (const auto& triangle : solid.triangles) {
      for (const int corner : triangle) indices.push_back(mesh.NextIndex() + corner);
    }
    for (const auto& [position, normal] : solid.points) {
      const Color color = Lerp(scope.color, top, (position.y - bounds.min.y) / bounds.Size().y);
      const auto part = static_cast<std::uint8_t>(scope.part);
      mesh.Add(isOutline ? MeshVertex{position, normal, ToBytes(Lerp(kInk, color, 0.1F)), part, 0, 255, 255}
                         : MeshVertex{position, normal, ToBytes(color), part, ToByte(scope.skin), ToByte(scope.glow)});
    }
  }

  ModelData model;
};

// An element's own attribute comes before those of its children, in document order. The result
// points into the element and lives no longer than it.
const std::string* FindModelAttribute(const Element& element) {
  if (const std::string* path = element.Find("model")) return path;
  for (const auto& child : element.children) {
    if (const std::string* path = FindModelAttribute(*child)) return path;
  }
  return nullptr;
}

struct ModelCache {
  std::unordered_map<std::string, std::shared_ptr<const ModelData>> byPath;
  int readCount = 0;
};

std::shared_ptr<const ModelData> LoadFile(const std::string& path) {
  // This adds an empty entry for a new path, and the reference stays valid if the map grows. An
  // empty entry counts as not loaded, so a missing file is tried and reported again at the next
  // call.
  auto& model = Global<ModelCache>().byPath[path];
  if (model) return model;
  if (const auto root = Element::Load(path)) return model = ModelData::Read(*root);
  Faults::ReportMissing("model", path);
  return nullptr;
}

}  // namespace

std::shared_ptr<const ModelData> ModelData::Load(const std::string& path) {
  // A path with an entry skips the search for a template. Otherwise the file is looked through for
  // a `model` attribute, and the model is cached under the path found there, not under the
  // template's.
  if (Global<ModelCache>().byPath.contains(path)) return LoadFile(path);
  const auto root = Element::Load(path);
  const std::string* named = root ? FindModelAttribute(*root) : nullptr;
  return LoadFile(named != nullptr ? *named : path);
}

std::shared_ptr<const ModelData> ModelData::Read(const Element& root) {
  const auto model = std::make_shared<ModelData>(ModelReader().Read(root));
  // Counts up from 1 with each read, so two readings of the same file differ.
  model->serial = ++Global<ModelCache>().readCount;
  return model;
}

// The pointer is into `clips` and is valid only while this model lives; it is null if no clip has
// the name.
const Clip* ModelData::FindClip(std::string_view name) const {
  const auto found = std::ranges::find(clips, name, &Clip::name);
  return found == clips.end() ? nullptr : &*found;
}

}  // namespace engine
