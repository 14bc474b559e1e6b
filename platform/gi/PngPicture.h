// A picture's PNG, painted from the picture's elements as the picture
// hands them out (SvgPicture::write), a block at a time: one pass over the
// same elements in the same order, so the PNG shows what the SVG shows,
// and no element is held once painted. Once the picture's size is read,
// the text is read on a thread of its own, so that the writer goes on; the
// faces and outlines a few pixels across are painted by their coverage
// (CoverageFill.h), the rest with cairo. The raster is the picture's own
// size in pixels.
//
//   PngPicture png;
//   picture.write([&](const char *text, size_t size) { return file(...) && png.take(text, size); });
//   png.save(path, error);
#pragma once

#include <cstddef>
#include <memory>
#include <string>

namespace velmora {

class PngPicture {
public:
  PngPicture();
  ~PngPicture();
  PngPicture(const PngPicture &) = delete;
  PngPicture &operator=(const PngPicture &) = delete;

  // The next block of the picture's text; false once the picture cannot be
  // painted (no size, a size past kMaxSide, or the raster cannot be had).
  bool take(const char *text, size_t size);
  // False, with a one-line reason, when nothing could be painted or the
  // file cannot be written.
  bool save(const std::string &path, std::string &error);

  // The longest side a raster may have, in pixels.
  static constexpr int kMaxSide = 32768;

private:
  struct Painter;
  std::unique_ptr<Painter> mPainter;
};

} // namespace velmora
