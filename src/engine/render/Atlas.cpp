/*
 * Caches sprites and glyphs as rectangles in GL textures. A request becomes a `Key`; when the
 * store lacks it, room is reserved at once and a job queued, so the caller gets texture and uv
 * before the pixels exist. `Upload` then rasterises the queued jobs in parallel and writes the
 * results into their pages. `BeginFrame` uploads what is left, drops stale pages while over budget
 * and starts a new frame number, by which use is measured. Jobs point at entries and entries at
 * pages, so both live in containers whose elements never move.
 */
#include "engine/render/Atlas.h"

#include <list>
#include <optional>
#include <set>
#include <unordered_map>

#include "engine/core/Error.h"
#include "engine/render/Gl.h"
#include "engine/render/Parallel.h"

namespace engine {
namespace {

using Texels = glm::ivec2;

constexpr int kSharedPageSide = 2048;
/// A picture with more texels than this has a page to itself.
constexpr int kLargestSharedArea = 400 * 400;
// With the gutter on both sides this comes to 4096 texels.
constexpr float kLongestSide = 4094;
constexpr float kSizesPerOctave = 4;
/// Glyph sizes are kept to a quarter of a pixel.
constexpr float kGlyphSteps = 4;

int Area(Texels size) { return size.x * size.y; }

/// One texture, filled in rows of pictures of about the same height.
struct Page {
  explicit Page(Texels texels) : size(texels), texture(size.x, size.y) {}

  // Looks for a shelf whose height fits without much waste, or else opens a new one below the
  // last. A picture 21 texels high is rounded up to 24 and may join shelves from 24 to 30 high.
  // With no room left the page stays unchanged and the caller gets nothing.
  std::optional<Texels> Allocate(Texels wanted) {
    const int height = std::min((wanted.y + 7) / 8 * 8, size.y);
    auto shelf = std::ranges::find_if(shelves, [&](const Shelf& each) {
      return each.height >= height && each.height <= height * 5 / 4 && each.next.x + wanted.x <= size.x;
    });
    if (shelf == shelves.end()) {
      const int top = shelves.empty() ? 0 : shelves.back().next.y + shelves.back().height;
      if (top + wanted.y > size.y || wanted.x > size.x) return std::nullopt;
      // The last shelf may be lower than the rounded height, since it is cut off at the bottom of
      // the page.
      shelf = shelves.insert(shelves.end(), {{0, top}, std::min(height, size.y - top)});
    }
    filledArea += Area(wanted);
    return std::exchange(shelf->next, shelf->next + Texels(wanted.x, 0));
  }

  struct Shelf {
    Texels next;
    int height;
  };

  Texels size;
  gl::Texture texture;
  std::vector<Shelf> shelves;
  // This only grows: a picture's room is not given back until its whole page goes.
  int filledArea = 0;
  /// The texels of the pictures asked for in this frame.
  int liveArea = 0;
  std::int64_t lastUse = 0;
};

// Sprites are told apart by the address of their path, not by its text. The key with nothing set
// belongs to the white picture; no glyph can have it, as `first` is at least 4 for a glyph.
struct Key {
  /// Stands for the sprite; null for a glyph.
  const std::string* path = nullptr;
  unsigned glyph = 0;
  /// Width and height, or em and outline.
  int first = 0, second = 0;
  /// Grey, or bold.
  bool variant = false;

  // The path is compared first, so the sizes of one sprite lie side by side in a set. `IsResizing`
  // relies on that.
  auto operator<=>(const Key&) const = default;
};

struct KeyHash {
  std::size_t operator()(const Key& key) const {
    const std::size_t subject = std::hash<const void*>()(key.path) + key.glyph;
    return ((subject * 8191 + key.first) * 8191 + key.second) * 2 + (key.variant ? 1 : 0);
  }
};

struct Entry {
  AtlasRegion region;
  Page* page = nullptr;
  /// These include a gutter of one texel all round.
  Texels corner, size;
  // Frames count from 0, so the first use of a new entry is seen as new.
  std::int64_t lastUse = -1;
};

// One picture to be made. `Run` happens on a worker thread, so it makes no GL calls and keeps an
// error as text for `Upload` to report.
struct Job {
  Entry* entry;
  std::function<Bitmap()> rasterize;
  Bitmap pixels;
  std::string error;

  void Run() {
    try {
      pixels = WithRepeatedEdges(rasterize());
    } catch (const std::exception& fault) {
      error = fault.what();
      // A picture that failed becomes transparent. The entry's size already includes the gutter,
      // so no edges are added here.
      pixels = {entry->size.x, entry->size.y, std::vector<std::uint8_t>(std::size_t(Area(entry->size)) * 4)};
    }
    // This writes into the stored region, so whoever kept a reference to it since `Get` sees the
    // answer after `Upload`.
    entry->region.isOpaque = IsOpaque(pixels);
  }
};

Key KeyOf(Sprite sprite, Vec2 pixels, bool grey) {
  const auto side = [](float length) { return RoundToInt(Clamp(length, 1, kLongestSide)); };
  return {&sprite.Path(), 0, side(pixels.x), side(pixels.y), grey};
}

}  // namespace

class Atlas::Store {
 public:
  // Finding a picture also counts as using it in this frame, which is all that `Keep` needs.
  const AtlasRegion* Find(const Key& key) {
    const auto found = entries.find(key);
    return found != entries.end() ? &Use(found->second) : nullptr;
  }

  // Call it only after `Find` has missed this key, since `emplace` would leave an existing entry
  // as it is.
  const AtlasRegion& Add(const Key& key, const Rect& box, std::function<Bitmap()> rasterize) {
    Entry entry{.size = Texels(box.Size()) + 2};
    FindRoom(entry);
    const Vec2 pageSize = entry.page->size;
    // The uv leave out the gutter, and v is swapped because the top row is stored first. A 30 x 20
    // picture in the corner of a shared page takes 32 x 22 texels; its u runs from 1/2048 to
    // 31/2048, and its v from 21/2048 at the bottom to 1/2048 at the top.
    const Vec2 topLeft = Vec2(entry.corner + 1) / pageSize;
    const Vec2 bottomRight = Vec2(entry.corner + entry.size - 1) / pageSize;
    entry.region = {entry.page->texture.Id(), {{topLeft.x, bottomRight.y}, {bottomRight.x, topLeft.y}}, box};
    jobs.push_back({&entries.emplace(key, entry).first->second, std::move(rasterize)});
    return Use(*jobs.back().entry);
  }

  /// Notes a size that is not there. A sprite that lacked only other sizes a frame ago is being resized.
  bool IsResizing(const Key& missing) {
    misses.insert(missing);
    // A key with just the path sorts before all sizes of that sprite, so this finds the first of
    // them. Say 100 x 50 was missing a frame ago and 104 x 52 is now: the sprite is resizing. If
    // 104 x 52 is missing again in the next frame, the sprite has come to rest and gets its exact
    // size.
    const auto earlier = earlierMisses.lower_bound({missing.path});
    return earlier != earlierMisses.end() && earlier->path == missing.path && !earlierMisses.contains(missing);
  }

  bool HasJobs() const { return !jobs.empty(); }

  void Upload() {
    std::vector<Job> due = std::exchange(jobs, {});
    std::ranges::sort(due, std::greater(), [](const Job& job) { return Area(job.entry->size); });
    // Each index touches its own job only. The texture writes wait for the loop below, on the
    // calling thread, where the GL context is.
    if (!due.empty()) InParallel(due.size(), [&due](std::size_t index) { due[index].Run(); });
    for (const Job& job : due) {
      if (!job.error.empty()) Faults::Report(job.error);
      job.entry->page->texture.Write(job.entry->corner.x, job.entry->corner.y, job.pixels);
    }
  }

  void BeginFrame(std::size_t budgetBytes) {
    // Waiting jobs point into entries and pages, so they must be finished before a page is
    // dropped.
    Upload();
    while (Bytes() > budgetBytes && DropStalestPage()) continue;
    // Cleared only after the dropping, which judges pages by what the last frame used.
    for (Page& page : pages) page.liveArea = 0;
    earlierMisses = std::exchange(misses, {});
    ++frame;
  }

  // Counts whole pages, filled or not: a shared one is 2048 * 2048 * 4 = 16777216 bytes.
  std::size_t Bytes() const {
    std::size_t bytes = 0;
    for (const Page& page : pages) bytes += std::size_t(Area(page.size)) * 4;
    return bytes;
  }

 private:
  const AtlasRegion& Use(Entry& entry) const {
    // However often a picture is asked for in a frame, its area is added once.
    if (std::exchange(entry.lastUse, frame) != frame) entry.page->liveArea += Area(entry.size);
    entry.page->lastUse = frame;
    return entry.region;
  }

  // Tries the newest page first. A page made here has room for certain, being either empty and
  // large enough or exactly the size of the picture.
  void FindRoom(Entry& entry) {
    const auto takes = [&entry](Page& page) {
      const auto corner = page.Allocate(entry.size);
      entry.page = &page;
      entry.corner = corner.value_or(Texels(0));
      return corner.has_value();
    };
    // The gutter counts: 398 x 398 pixels make 400 x 400 texels and still share, while 399 x 399
    // get their own page. A long thin picture may pass the test of area and still be too wide,
    // hence the second test.
    const bool shares =
        Area(entry.size) <= kLargestSharedArea && std::max(entry.size.x, entry.size.y) <= kSharedPageSide;
    if (shares && std::any_of(pages.rbegin(), pages.rend(), takes)) return;
    takes(pages.emplace_back(shares ? Texels(kSharedPageSide) : entry.size));
  }

  /// A page that is mostly in use stays, since it would only be filled again.
  bool DropStalestPage() {
    const Page* stalest = nullptr;
    for (const Page& page : pages) {
      // With 1000 texels filled, a page is stale at 499 in use but not at 500.
      const bool isStale = page.liveArea * 2 < page.filledArea;
      if (isStale && (stalest == nullptr || page.lastUse < stalest->lastUse)) stalest = &page;
    }
    // When no page is stale the pointer is null, which matches no entry and no page. The result is
    // then false and ends the loop in `BeginFrame`, even over budget.
    std::erase_if(entries, [stalest](const auto& each) { return each.second.page == stalest; });
    return pages.remove_if([stalest](const Page& page) { return &page == stalest; }) > 0;
  }

  std::list<Page> pages;
  std::unordered_map<Key, Entry, KeyHash> entries;
  std::vector<Job> jobs;
  std::set<Key> misses, earlierMisses;
  std::int64_t frame = 0;
};

Atlas::Atlas() : store(std::make_unique<Store>()) {}
Atlas::~Atlas() = default;

// Rounds up to a power of 2 to the quarter: 100 gives log2 * 4 = 26.6, so 27, and 2 to the 6.75 is
// about 107.6. The slack keeps 64, which is a step itself, from slipping to 76.1 through a
// rounding error.
float Atlas::Quantize(float pixels) {
  constexpr float kSlack = 0.01F;
  return std::exp2(std::ceil(std::log2(std::max(pixels, 1.0F)) * kSizesPerOctave - kSlack) / kSizesPerOctave);
}

const AtlasRegion& Atlas::Get(Sprite sprite, Vec2 pixels, bool grey) {
  static const AtlasRegion nothing;
  if (!sprite) return nothing;
  Key key = KeyOf(sprite, pixels, grey);
  if (const AtlasRegion* known = store->Find(key)) return *known;
  if (store->IsResizing(key)) {
    // While the size changes, neighbouring sizes share one step, so most frames find a picture
    // that is there already.
    key = KeyOf(sprite, {Quantize(pixels.x), Quantize(pixels.y)}, grey);
    if (const AtlasRegion* known = store->Find(key)) return *known;
  }
  // The function runs later, in `Upload`, so it holds copies. It draws at the rounded size in the
  // key, which is also the size of the box.
  return store->Add(key, {Vec2(0), Vec2(key.first, key.second)}, [sprite, key] {
    Bitmap bitmap = sprite.Rasterize(key.first, key.second);
    if (key.variant) Drain(bitmap);
    return bitmap;
  });
}

const AtlasRegion& Atlas::Get(Glyph glyph, float emPixels, float outlinePixels) {
  const Key key{nullptr, glyph.index, RoundToInt(Clamp(emPixels, 1, kLargestEm) * kGlyphSteps),
                RoundToInt(Clamp(outlinePixels, 0, kLargestEm) * kGlyphSteps), glyph.bold};
  if (const AtlasRegion* known = store->Find(key)) return *known;
  // Measured and drawn at the size in the key, not the one asked for, so that all who share the
  // picture get a fitting box: an em of 16.3 is kept as 65 quarters, thus 16.25.
  const float em = static_cast<float>(key.first) / kGlyphSteps;
  const float outline = static_cast<float>(key.second) / kGlyphSteps;
  return store->Add(key, Font::Bounds(glyph, em, outline), [=] { return Font::Rasterize(glyph, em, outline); });
}

// Looks for the exact size only, and a miss is not noted as a sign of resizing.
bool Atlas::Keep(Sprite sprite, Vec2 pixels) { return store->Find(KeyOf(sprite, pixels, false)) != nullptr; }

const AtlasRegion& Atlas::White() {
  if (const AtlasRegion* known = store->Find({})) return *known;
  return store->Add({}, {Vec2(0), Vec2(1)}, [] { return Bitmap{1, 1, {255, 255, 255, 255}}; });
}

void Atlas::Upload() { store->Upload(); }
bool Atlas::HasNewPictures() const { return store->HasJobs(); }
void Atlas::BeginFrame(std::size_t budgetBytes) { store->BeginFrame(budgetBytes); }
std::size_t Atlas::Bytes() const { return store->Bytes(); }

}  // namespace engine
