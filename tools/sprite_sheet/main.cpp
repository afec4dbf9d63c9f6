// Draws a contact sheet of the sprites under ./assets and prints their names, one line per row of the sheet.

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <stdexcept>

#include "engine/render/SpriteLibrary.h"

namespace {

constexpr int SheetWidth = 1600;
// Left free on each side of a cell, so two neighbouring sprites are at least 12 pixels apart.
constexpr int Margin = 6;

/// An opaque chequered grid with one sprite fitted into each cell.
class Sheet {
 public:
  // Lays out the whole grid before any sprite is drawn. Cells of 100 pixels have a pitch of 112,
  // so 14 fit across, or fewer if there are fewer sprites; a cell of 1600 still gets its one
  // column. The count must be at least 1, which Run makes sure of. The initializers build on one
  // another in the order of the members.
  Sheet(int cellPixels, int count)
      : cell(cellPixels), pitch(cell + 2 * Margin), columns(std::clamp(SheetWidth / pitch, 1, count)) {
    pixels.width = columns * pitch;
    // Rounds the rows up: 30 sprites in 14 columns take 3.
    pixels.height = (count + columns - 1) / columns * pitch;
    for (int y = 0; y < pixels.height; ++y) {
      for (int x = 0; x < pixels.width; ++x) {
        const std::uint8_t shade = (x / pitch + y / pitch) % 2 == 0 ? 104 : 116;
        pixels.rgba.insert(pixels.rgba.end(), {shade, std::uint8_t(shade + 14), std::uint8_t(shade + 36), 255});
      }
    }
  }

  // Fits a sprite into the next free cell and prints its name. The name must be known to the
  // library, as the result of Find is used unchecked.
  void Add(engine::SpriteLibrary& library, const std::string& name) {
    const engine::SpriteInfo& info = *library.Find(name);
    // The longer side fills the cell: 50 by 200 in a cell of 100 becomes 25 by 100. The clamp
    // below keeps a very thin sprite at least one pixel wide.
    const float scale = float(cell) / std::max(info.width, info.height);
    const auto fit = [&](float length) { return std::clamp(int(std::lround(length * scale)), 1, cell); };
    const engine::Bitmap sprite = library.Rasterize(name, fit(info.width), fit(info.height));
    // Centred in its square: a width of 25 in a pitch of 112 leaves 43 pixels on the left.
    Draw(sprite, used % columns * pitch + (pitch - sprite.width) / 2,
         used / columns * pitch + (pitch - sprite.height) / 2);
    // Counts the cell only now, after its place was used. The line ends where the row of the sheet
    // ends, so the names stand as the sprites do.
    std::cout << name << (++used % columns == 0 ? "\n" : "  ");
  }

  void Save(const std::string& path) {
    // The surface borrows the pixels without copying them, so it has to be freed before they go.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.rgba.data(), pixels.width, pixels.height, 32,
                                                              pixels.width * 4, SDL_PIXELFORMAT_RGBA32);
    const bool saved = surface != nullptr && IMG_SavePNG(surface, path.c_str()) == 0;
    SDL_FreeSurface(surface);
    if (!saved) throw std::runtime_error(path + ": " + IMG_GetError());
  }

 private:
  void Draw(const engine::Bitmap& sprite, int left, int top) {
    const std::uint8_t* from = sprite.rgba.data();
    for (int y = 0; y < sprite.height; ++y) {
      std::uint8_t* to = &pixels.rgba[(std::size_t(top + y) * pixels.width + left) * 4];
      for (int x = 0; x < sprite.width; ++x, from += 4, to += 4) {
        // The sprite's colours are already multiplied by its alpha, so only the background is
        // weighted: 100 at alpha 128 over 104 gives 100 + 51 = 151. The background's own alpha
        // stays 255.
        for (int channel = 0; channel < 3; ++channel) to[channel] = from[channel] + to[channel] * (255 - from[3]) / 255;
      }
    }
  }

  int cell;
  int pitch;
  int columns;
  int used = 0;
  engine::Bitmap pixels;
};

void Run(const std::string& output, int cellPixels, const std::vector<std::string>& prefixes) {
  // Also catches text that isn't a number, for which atoi gives 0.
  if (cellPixels < 1 || cellPixels > SheetWidth) throw std::runtime_error("CELL_PIXELS must be from 1 to 1600");
  engine::SpriteLibrary library("assets");
  std::vector<std::string> names;
  // Names keep the order of the prefixes, and a sprite that matches two of them appears twice.
  for (const std::string& prefix : prefixes) std::ranges::copy(library.Names(prefix), std::back_inserter(names));
  if (names.empty()) throw std::runtime_error("no sprite has such a prefix");
  Sheet sheet(cellPixels, int(names.size()));
  for (const std::string& name : names) sheet.Add(library, name);
  sheet.Save(output);
  // Ends the last line of names, which may belong to a row that isn't full.
  std::cout << '\n';
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::cerr << "usage: sprite-sheet OUT.png CELL_PIXELS PREFIX...\n";
    return 2;
  }
  try {
    Run(argv[1], std::atoi(argv[2]), {argv + 3, argv + argc});
    return 0;
  } catch (const std::exception& error) {
    std::cerr << "sprite-sheet: " << error.what() << '\n';
    return 1;
  }
}
