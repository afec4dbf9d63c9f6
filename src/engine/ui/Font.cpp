/*
 * Finds the typeface's files through fontconfig and has FreeType measure its glyphs and draw them
 * into bitmaps. The static Font calls go through FaceOf to one of two long-lived faces. Find gives
 * a glyph index, with which Advance and Bounds look up metrics in ems, cached behind one mutex.
 * Rasterize sizes a bitmap from Bounds, borrows one of a few separately locked copies of the face
 * to load the outline, then fills and strokes it. Measuring and loading use different FreeType
 * faces, so neither waits for the other's lock.
 */
#include "engine/ui/Font.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_OUTLINE_H
#include FT_STROKER_H

#include <array>
#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <unordered_map>

#include "engine/core/Error.h"

namespace engine {
namespace {

constexpr const char* kFamily = "Noto Sans CJK SC";
/// FreeType counts in 64ths of a pixel.
constexpr float kSubpixels = 64;

template <class T, auto Destroy>
using Owned = std::unique_ptr<T, decltype([](T* owned) { Destroy(owned); })>;
using Shape = Owned<FT_GlyphRec, FT_Done_Glyph>;

struct FontFile {
  std::string path;
  int faceIndex = 0;
};

// FcFontList lists only fonts that match the name, where FcFontMatch would substitute the nearest
// one, so a missing typeface ends in Fail and not in a wrong font.
FontFile Locate(FcConfig* config, const std::string& style) {
  const std::string name = kFamily + (":style=" + style);
  const Owned<FcPattern, FcPatternDestroy> pattern(FcNameParse(reinterpret_cast<const FcChar8*>(name.c_str())));
  const Owned<FcObjectSet, FcObjectSetDestroy> wanted(FcObjectSetBuild(FC_FILE, FC_INDEX, nullptr));
  const Owned<FcFontSet, FcFontSetDestroy> found(FcFontList(config, pattern.get(), wanted.get()));
  FcChar8* path = nullptr;
  int faceIndex = 0;
  if (!found || found->nfont == 0 || FcPatternGetString(found->fonts[0], FC_FILE, 0, &path) != FcResultMatch) {
    Fail("The font " + (kFamily + (" " + style)) + " is not installed (on Debian it is in fonts-noto-cjk)");
  }
  FcPatternGetInteger(found->fonts[0], FC_INDEX, 0, &faceIndex);
  // The path belongs to the font set, so it is copied into the result before the set is destroyed.
  return {reinterpret_cast<const char*>(path), faceIndex};
}

/// The typeface file opened once, for one thread at a time.
struct OpenFace {
  /// Reads the file where `mapped` has it in memory, so that the copies share its pages.
  explicit OpenFace(const FontFile& file, const OpenFace* mapped = nullptr) {
    FT_Library started = nullptr;
    FT_Init_FreeType(&started);
    library.reset(started);
    // FreeType sets the stream's base only when the whole file is in memory. Without it the copy
    // opens the path anew.
    const FT_Stream stream = mapped != nullptr ? mapped->face->stream : nullptr;
    const bool failed =
        stream != nullptr && stream->base != nullptr
            ? FT_New_Memory_Face(started, stream->base, static_cast<FT_Long>(stream->size), file.faceIndex, &face) != 0
            : FT_New_Face(started, file.path.c_str(), file.faceIndex, &face) != 0;
    if (failed) Fail("Can't read the font " + file.path);
  }

  // FT_Done_FreeType also closes the faces opened from the library, so the face needs no deleter
  // of its own.
  Owned<FT_LibraryRec_, FT_Done_FreeType> library;
  FT_Face face = nullptr;
};

/// One weight of the typeface.
class Face {
 public:
  /// In ems.
  struct Metrics {
    float advance = 0;
    Rect ink;
  };

  // Builds measuring from the member, because location has been moved from by then. So file must
  // stay declared before it.
  explicit Face(FontFile location) : file(std::move(location)), measuring(file) {}

  unsigned IndexOf(char32_t character) const { return FT_Get_Char_Index(measuring.face, character); }

  Metrics Measure(unsigned index) {
    const std::scoped_lock lock(measuringMutex);
    const auto [place, isNew] = metrics.try_emplace(index);
    // A glyph that fails to load keeps zero metrics in the cache and is not tried again.
    if (isNew && FT_Load_Glyph(measuring.face, index, FT_LOAD_NO_SCALE) == 0) {
      const FT_Glyph_Metrics& units = measuring.face->glyph->metrics;
      const float em = measuring.face->units_per_EM;
      // The bearing reaches from the baseline up to the top of the ink, so taking off the height
      // gives the bottom: (880 - 960) / 1000 is -0.08 em.
      const Vec2 corner = Vec2(units.horiBearingX, units.horiBearingY - units.height) / em;
      place->second = {static_cast<float>(units.horiAdvance) / em,
                       {corner, corner + Vec2(units.width, units.height) / em}};
    }
    return place->second;
  }

  /// Hinted along y only, which keeps strokes crisp and advances true.
  Shape Load(unsigned index, float emPixels) {
    Loader& loader = FreeLoader();
    // FreeLoader returns with the mutex already locked; this only takes over the unlocking, also
    // when Fail throws.
    const std::unique_lock lock(loader.mutex, std::adopt_lock);
    if (!loader.opened) loader.opened.emplace(file, &measuring);
    const FT_Face face = loader.opened->face;
    // FT_Get_Glyph copies the glyph out of the face's slot, which the next load overwrites, so the
    // result outlives the lock.
    FT_Glyph copy = nullptr;
    // A resolution of 0 means 72 dpi, where a point is a pixel: 28.5 pixels become 1824.
    const bool failed = FT_Set_Char_Size(face, 0, RoundToInt(emPixels * kSubpixels), 0, 0) != 0 ||
                        FT_Load_Glyph(face, index, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0 ||
                        FT_Get_Glyph(face->glyph, &copy) != 0;
    if (failed) Fail("Can't load glyph " + std::to_string(index));
    return Shape(copy);
  }

 private:
  /// Loading a glyph of this typeface takes long enough that one copy of the file made the threads of a new window
  /// wait for each other. A copy is opened when it is first needed.
  struct Loader {
    std::mutex mutex;
    std::optional<OpenFace> opened;
  };
  static constexpr int kLoaders = 4;

  /// Locked.
  Loader& FreeLoader() {
    for (Loader& loader : loaders) {
      if (loader.mutex.try_lock()) return loader;
    }
    // With every copy busy, waiting threads are spread in turn: a count of 5 waits for loader 1.
    Loader& any = loaders[nextWait++ % kLoaders];
    any.mutex.lock();
    return any;
  }

  FontFile file;
  OpenFace measuring;
  std::mutex measuringMutex;
  std::unordered_map<unsigned, Metrics> metrics;
  // These read the file from the mapping of `measuring`, so they go first.
  std::array<Loader, kLoaders> loaders;
  std::atomic<unsigned> nextWait = 0;
};

Face& FaceOf(bool isBold) {
  struct Family {
    explicit Family(FcConfig* config) : regular(Locate(config, "Regular")), bold(Locate(config, "Bold")) {}
    Face regular, bold;
  };
  // Built once, on the first call. If Locate throws, nothing is kept and the next call tries
  // again. The configuration lives just until both faces are open.
  static Family family(Owned<FcConfig, FcConfigDestroy>(FcInitLoadConfigAndFonts()).get());
  return isBold ? family.bold : family.regular;
}

// Holds only for outline glyphs, which is why Load passes FT_LOAD_NO_BITMAP.
FT_Outline& OutlineOf(const Shape& shape) { return reinterpret_cast<FT_OutlineGlyph>(shape.get())->outline; }

// Returns a new glyph and leaves the given one alone: a ring that reaches the radius to both sides
// of the outline.
Shape Stroked(const Shape& shape, float radius) {
  FT_Stroker made = nullptr;
  FT_Stroker_New(shape->library, &made);
  const Owned<FT_StrokerRec_, FT_Stroker_Done> stroker(made);
  FT_Stroker_Set(made, RoundToInt(radius * kSubpixels), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
  FT_Glyph stroked = shape.get();
  if (FT_Glyph_Stroke(&stroked, made, 0) != 0) Fail("Can't outline a glyph");
  return Shape(stroked);
}

void AddCoverage(const Shape& shape, Bitmap& target) {
  std::vector<std::uint8_t> coverage(target.rgba.size() / 4);
  const FT_Bitmap canvas{.rows = static_cast<unsigned>(target.height),
                         .width = static_cast<unsigned>(target.width),
                         .pitch = target.width,
                         .buffer = coverage.data(),
                         .num_grays = 256,
                         .pixel_mode = FT_PIXEL_MODE_GRAY};
  FT_Outline_Get_Bitmap(shape->library, &OutlineOf(shape), &canvas);
  // All four channels get the coverage, which is white with premultiplied alpha. Taking the larger
  // value lets fill and ring overlap without adding up: 200 and 120 stay 200.
  for (std::size_t at = 0; at < target.rgba.size(); ++at) target.rgba[at] = std::max(target.rgba[at], coverage[at / 4]);
}

}  // namespace

Glyph Font::Find(char32_t character, bool bold) { return {FaceOf(bold).IndexOf(character), bold}; }

bool Font::Inks(char32_t character) {
  Face& face = FaceOf(false);
  const unsigned index = face.IndexOf(character);
  // Index 0 is the box for missing characters. It has ink, so it must be turned away before
  // measuring.
  if (index == 0) return false;
  const Vec2 size = face.Measure(index).ink.Size();
  return size.x > 0 && size.y > 0;
}

float Font::Advance(Glyph glyph) { return FaceOf(glyph.bold).Measure(glyph.index).advance; }

Rect Font::Bounds(Glyph glyph, float emPixels, float outlinePixels) {
  const Rect ink = FaceOf(glyph.bold).Measure(glyph.index).ink;
  // The extra pixel is for hinting, and for a soft edge when the glyph is drawn turned or scaled.
  const float margin = outlinePixels + 1;
  // Ink from 1.6 to 28.8 with an outline of 2 has a margin of 3 and becomes -2 to 32.
  return {glm::floor(ink.min * emPixels - margin), glm::ceil(ink.max * emPixels + margin)};
}

Bitmap Font::Rasterize(Glyph glyph, float emPixels, float outlinePixels) {
  const Rect bounds = Bounds(glyph, emPixels, outlinePixels);
  Bitmap bitmap{ToInt(bounds.Size().x), ToInt(bounds.Size().y)};
  bitmap.rgba.resize(static_cast<std::size_t>(bitmap.width) * bitmap.height * 4);
  const Shape shape = FaceOf(glyph.bold).Load(glyph.index, emPixels);
  // Moves the corner of the bounds to the bitmap's origin, so a minimum of -2 shifts by 128. It
  // comes before stroking so that the ring moves too.
  FT_Outline_Translate(&OutlineOf(shape), ToInt(-bounds.min.x * kSubpixels), ToInt(-bounds.min.y * kSubpixels));
  AddCoverage(shape, bitmap);
  if (outlinePixels > 0 && OutlineOf(shape).n_points > 0) AddCoverage(Stroked(shape, outlinePixels), bitmap);
  return bitmap;
}

}  // namespace engine
