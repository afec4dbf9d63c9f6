// Draws models, clips, effects and scenes on a labelled contact sheet; see docs/models.md.

#include <iostream>

#include "engine/Engine.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Spinner.h"
#include "engine/render/Camera.h"
#include "engine/render/GlContext.h"
#include "engine/render/ModelData.h"
#include "engine/render/Renderer.h"
#include "engine/render/WorldGraphics.h"

using namespace engine;

namespace {

constexpr int kSheetWidth = 1600;
constexpr float kBattlePitch = 35;
// About 22.9 pixels to a unit: 960 pixels show 42 units.
constexpr float kBattlePixelsPerUnit = 960.0F / 42;
// The upper limit, in seconds, for one step of an effect.
constexpr float kLongestStep = 1.0F / 60;
constexpr int kFrames = 8;

/// How one picture is taken.
struct Shot {
  // Square pictures, 200 pixels wide by default, so that kFrames of them fill a row exactly.
  Vec2 pixels{static_cast<float>(kSheetWidth) / kFrames};
  Vec3 target{0};
  // viewSize is half the height of the view in world units, as Draw reckons with 2 * viewSize for
  // the whole height.
  float viewSize = 1, pitch = kBattlePitch;
  std::string label;
};

/// Pictures from left to right, row after row.
class Sheet {
 public:
  void Add(const Bitmap& cell) {
    // A cell that ends exactly at the edge still fits: the eighth of 200 pixels ends at 1600, and
    // the ninth starts a new row.
    if (left + cell.width > kSheetWidth) NewRow();
    pixels.height = std::max(pixels.height, top + cell.height);
    // New bytes are 255, which makes opaque white. The width never changes, so growing the buffer
    // leaves the earlier pixels in their places.
    pixels.rgba.resize(std::size_t{4} * kSheetWidth * pixels.height, 255);
    // The last line and column of a cell are left out, so a white line one pixel wide separates
    // neighbours.
    for (int y = 0; y < cell.height - 1; ++y) {
      std::copy_n(&cell.rgba[std::size_t{4} * y * cell.width], 4 * (cell.width - 1),
                  &pixels.rgba[std::size_t{4} * ((top + y) * kSheetWidth + left)]);
    }
    left += cell.width;
  }

  // Starts below the tallest cell so far. Calling it twice, or on an empty sheet, leaves no gap,
  // because the height grows only in Add.
  void NewRow() {
    left = 0;
    top = pixels.height;
  }

  Bitmap pixels{kSheetWidth, 0};

 private:
  int left = 0, top = 0;
};

/// A layout, or a scene as if it were one.
Prefab AsPrefab(const std::string& path) {
  // Loaded once just to learn the root tag, which decides how the file is read.
  const auto written = Element::Load(path);
  if (!written) Fail("there is no such layout");
  if (written->tag != "Scene") return Prefab::Load(path);
  const auto text = Resources::ReadFile(path + ".xml");
  if (!text) Fail("the scene can't be read");
  // Only the tag's name changes; its attributes and children stay as written, so the prefab reader
  // takes the scene's root for a plain node.
  return Prefab::FromText(Replace(Replace(*text, "<Scene", "<Node"), "</Scene>", "</Node>"));
}

// True if the component is of one of the kinds or derives from one.
template <class... Kinds>
bool IsOneOf(const Component& component) {
  return (... || (dynamic_cast<const Kinds*>(&component) != nullptr));
}

/// A running engine with a camera, a caption and one subject at a time.
class Studio {
 public:
  Studio() {
    camera->background = Color::Bytes(126, 190, 92);
    // The highest sort order keeps the caption in front of the subject.
    caption->sortOrder = std::numeric_limits<int>::max();
  }

  // Splits an item at its first mark, places the subject and picks the way to show it.
  // "Models/A:Run" gives the path "Models/A" and the clip "Run"; without a mark the whole item is
  // the path and the sides are shown.
  void Show(const std::string& item) {
    const auto mark = item.find_first_of(":@#");
    const std::string path = item.substr(0, mark), rest = mark == std::string::npos ? "" : item.substr(mark + 1);
    Place(path);
    switch (mark == std::string::npos ? ' ' : item[mark]) {
      case ':': return ShowClips(rest);
      case '@': return ShowEffect(SplitFloats(rest, ','));
      case '#': return ShowScene(SplitFloats(rest, ','));
      default: return ShowSides();
    }
  }

  Sheet sheet;

 private:
  /// Only what is seen runs; the game's own components stay still.
  void Quieten(Component& component) const {
    // Components on the subject's own node are exempt, because Place adds them itself, among them
    // the canvas.
    const bool isSeen =
        IsOneOf<Drawable, Animator, Spinner, Graphic>(component) || &component.GetNode() == subject.Get();
    if (!isSeen) component.SetEnabled(false);
  }

  // Replaces the subject. A path under Models/ gets a bare model with an animator; any other is
  // read as a layout or scene and built beneath the new node.
  void Place(const std::string& path) {
    if (subject) subject->Destroy();
    // A frame of no length runs between the old subject and the new one, so no time passes for
    // either.
    runtime.Frame(0);
    name = Split(path, '/').back();
    subject = Node::Create(name);
    // Inactive until everything is built and quietened, so that the game's components are switched
    // off before the subject is activated.
    subject->SetActive(false);
    if (path.starts_with("Models/")) {
      subject->Add<Model>()->SetModel(path);
      subject->Add<Animator>();
    } else {
      AsPrefab(path).Instantiate(subject);
    }
    // Interface graphics with no drawable among them need a canvas. ShowEffect later recognises
    // such a subject by it.
    if (!subject->GetInChildren<Drawable>() && subject->GetInChildren<Graphic>()) subject->Add<Canvas>();
    for (const auto& component : subject->GetAllInChildren<Component>()) Quieten(*component);
    subject->SetActive(true);
  }

  // Also the check that there is a model to measure, so the sides and clips fail with a clear
  // message for a bare effect.
  const ModelData& SubjectModel() const {
    const auto model = subject->GetInChildren<Model>();
    if (!model || !model->GetModel()) Fail(name + " has no model; an effect needs @seconds");
    return *model->GetModel();
  }

  // Fits the view to half the diagonal of the model's bounds, which is enough from whatever side
  // it is seen. Bounds of 3 by 4 by 0 at scale 1 have a diagonal of 5, so a margin of 1.15 gives a
  // view size of 2.875. The target holds for the subject unturned; Take turns it along.
  Shot Framing(float margin) const {
    const Bounds& bounds = SubjectModel().mesh.bounds;
    const Node& node = subject->GetInChildren<Model>()->GetNode();
    return {.target = node.ToWorld(bounds.Center()),
            .viewSize = Length(bounds.Size()) * LargestScale(node.WorldMatrix()) / 2 * margin};
  }

  void ShowSides() {
    const std::string title = Str(name, ": ", SubjectModel().mesh.TriangleCount(), " triangles");
    std::cout << title << '\n';
    Shot shot = Framing(0.95F);
    // Five pictures of 320 pixels fill one row.
    shot.pixels = Vec2(kSheetWidth / 5.0F);
    Take(shot, 0, 8, title);
    Take(shot, 40, kBattlePitch, "");
    Take(shot, -90, 8, "");
    Take(shot, 160, kBattlePitch, "");
    // The last picture isn't fitted to the model but uses the battle's scale: 160 pixels at 960 /
    // 42 per unit give a view size of 7, so small models look small.
    shot.viewSize = shot.pixels.y / 2 / kBattlePixelsPerUnit;
    Take(shot, 25, kBattlePitch, "in battle");
  }

  void ShowClips(const std::string& wanted) {
    // Checked before the loop, which would otherwise pass over an unknown name without drawing
    // anything.
    if (wanted != "*" && SubjectModel().FindClip(wanted) == nullptr) Fail(name + " has no clip " + wanted);
    const auto animator = subject->GetInChildren<Animator>();
    for (const Clip& clip : SubjectModel().clips) {
      if (wanted != "*" && wanted != clip.name) continue;
      // Each clip starts from a restarted animator, so the one before it leaves nothing behind.
      animator->Restart();
      animator->Trigger(clip.name);
      sheet.NewRow();
      for (int frame = 0; frame < kFrames; ++frame) {
        // The picture comes before the time moves on, so a clip of 2 seconds is shown at 0, 0.25
        // and so on up to 1.75. Its very end is left out.
        Take(Framing(1.15F), 30, 20,
             Format("{0} {1:F2}", clip.name, clip.length * static_cast<float>(frame) / kFrames));
        runtime.Frame(clip.length / kFrames);
      }
    }
  }

  /// The numbers are seconds, units across and speed.
  void ShowEffect(const List<float>& numbers) {
    // The units across are halved, since viewSize is half the view; without them 8 units are
    // shown.
    Shot shot{.viewSize = (numbers.HasIndex(1) ? numbers[1] : 8) / 2};
    const float speed = numbers.HasIndex(2) ? numbers[2] : 0, interval = numbers[0] / kFrames;
    if (subject->Get<Canvas>()) {
      // The scale is 1 when the view is as high as the design in world units, and 2 when the view
      // is half as high.
      subject->Child(0)->SetLocalScale(Canvas::kDesignSize.y / Canvas::kUnitsPerWorldUnit / (2 * shot.viewSize));
    }
    if (speed != 0) subject->SetEuler({0, 90, 0});
    // Steps in half an interval, rounded up so that none is longer than kLongestStep. For "@2" the
    // interval is 0.25 seconds, its half 0.125 needs 7.5 steps, and 8 are taken.
    const int steps = std::max(1, CeilToInt(interval / 2 / kLongestStep));
    // Set here as well as in Draw, because the first runtime frame runs before the first Draw.
    GetDevice().screenSize = shot.pixels;
    sheet.NewRow();
    for (int step = 1; step < 2 * kFrames * steps; ++step) {
      const float seconds = interval / 2 * static_cast<float>(step) / static_cast<float>(steps);
      if (speed != 0) subject->SetPosition(kRight * speed * seconds);
      runtime.Frame(interval / 2 / static_cast<float>(steps));
      // Follows a moving subject and looks a little above it, so that it sits below the middle of
      // the picture.
      shot.target = subject->Position() + kUp * shot.viewSize / 4.0F;
      shot.label = step == steps ? name : Format("{0:F2}", seconds);
      Draw(shot);
      // Keeps the middle of each interval: with 8 steps these are steps 8, 24 and so on to 120,
      // which for "@2" means 0.125 to 1.875 seconds. The steps between are drawn but not kept.
      if (step % (2 * steps) == steps) sheet.Add(renderer.ReadPixels());
    }
  }

  /// The numbers are the view size and the point to look at.
  void ShowScene(const List<float>& numbers) {
    // Both coordinates are needed for a point; with fewer numbers the view looks at the origin.
    const Vec3 target = numbers.HasIndex(2) ? Vec3(numbers[1], 0, numbers[2]) : Vec3(0);
    runtime.Frame(kLongestStep);
    // A yaw of 180 makes a full turn in Take, so the scene and the target keep their own
    // directions.
    Take({.pixels = Vec2(kSheetWidth / 2.0F), .target = target, .viewSize = numbers[0]}, 180, kBattlePitch, name);
  }

  /// At a yaw of 0 the subject faces the camera. The subject turns, so that the sun stays where it is in the game.
  void Take(Shot shot, float yaw, float pitch, std::string label) {
    subject->SetEuler({0, 180 + yaw, 0});
    // The target was found with the subject unturned, so it gets the same turn about the origin,
    // where the subject stands.
    shot.target = AngleAxis(180 + yaw, kUp) * shot.target;
    shot.pitch = pitch;
    shot.label = std::move(label);
    Draw(shot);
    sheet.Add(renderer.ReadPixels());
    // Turned back, since the next Framing measures the subject unturned.
    subject->SetEuler(Vec3(0));
  }

  void Draw(const Shot& shot) {
    GetDevice().screenSize = shot.pixels;
    camera->viewSize = shot.viewSize;
    camera->GetNode().SetEuler({shot.pitch, 0, 0});
    camera->GetNode().SetPosition(shot.target);
    // Turns pixels into world units, so the caption looks equally large in every shot. With a view
    // size of 4 on 200 pixels a pixel is 0.04 units and the letters are 0.56 units high.
    const float unitsPerPixel = 2 * shot.viewSize / shot.pixels.y;
    caption->SetText(shot.label);
    caption->fontSize = 14 * unitsPerPixel;
    // The caption hangs on the camera, where -viewSize is the lower edge, so it stays 12 pixels
    // above that edge at any pitch.
    caption->GetNode().SetLocalPosition(kUp * (12 * unitsPerPixel - shot.viewSize));
    renderer.DrawFrame();
  }

  // The order of these members matters: they are built from top to bottom, the renderer needs the
  // context, and the caption needs the camera's node.
  Runtime runtime{{.assetFolder = FindAssetFolder(), .qualityLevel = 5}};
  GlContext context{Vec2(16)};
  Renderer renderer{context};
  Ref<Camera> camera = Node::Create("camera")->Add<Camera>();
  Ref<WorldText> caption = Node::Create("caption", camera->GetNode())->Add<WorldText>();
  Ref<Node> subject;
  std::string name;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << "usage: model-sheet OUT.png PATH[:CLIP|:*|@SECONDS[,UNITS[,SPEED]]|#SIZE[,X,Z]]...\n";
    return 2;
  }
  Studio studio;
  // Each item has a guard of its own, with its text to tell which one a fault belongs to.
  for (const char* item : std::span(argv + 2, argv + argc)) Guard(Str(item, ": "), [&] { studio.Show(item); });
  Guard("", [&] { SavePng(studio.sheet.pixels, argv[1]); });
  const auto faults = Faults::Take();
  for (const std::string& fault : faults) std::cerr << "model-sheet: " << fault << '\n';
  // A fault in an item or in saving gives 1; wrong usage gives 2 above.
  return faults.empty() ? 0 : 1;
}
