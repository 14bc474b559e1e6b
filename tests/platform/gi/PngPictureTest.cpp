// The PNG painted from a picture's elements as they pass: it shows what a
// reference SVG renderer shows of the same picture, pixel by pixel within a
// small tolerance, whatever blocks the text comes in; a picture without a
// size paints nothing and says so.
#include "platform/gi/PngPicture.h"
#include "platform/gi/PngRenderer.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

namespace {

// Every kind of element a picture holds, overlapping so that their order
// shows: shaded faces and outlines in a group of thin strokes, then lines,
// dashed and translucent paths and a turned text with escaped characters.
const char kPicture[] =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"240.00\" height=\"160.50\" "
    "viewBox=\"0 0 240.00 160.50\">\n"
    "<rect class=\"ground\" width=\"100%\" height=\"100%\" fill=\"#ffffff\"/>\n"
    "<g class=\"entity\" data-class=\"A\" data-id=\"1\" data-shaded=\"1\" stroke-width=\"0.5\">\n"
    "<polygon data-kind=\"face\" data-depth=\"-3.35\" points=\"20.00,20.00 140.00,30.00 "
    "60.00,120.00\" fill=\"#00e000\" stroke=\"#00e000\"/>\n"
    "<polygon data-kind=\"face\" data-depth=\"-2.00\" points=\"80.00,40.00 200.00,60.00 "
    "120.00,150.00 70.50,100.25\" fill=\"#c03030\" stroke=\"#c03030\"/>\n"
    "<line data-kind=\"outline\" data-depth=\"-1.00\" x1=\"10.00\" y1=\"140.00\" x2=\"230.00\" "
    "y2=\"10.00\" stroke=\"#005900\" stroke-width=\"1.00\" stroke-linecap=\"round\"/>\n"
    "</g>\n"
    "<g class=\"entity\" data-class=\"B\" data-id=\"2\">\n"
    "<path data-kind=\"polyline\" data-marker=\"2\" d=\"M10.00 10.00 L230.00 150.00 L230.00 "
    "20.00\" fill=\"none\" stroke=\"#ff00ff\" stroke-width=\"3.00\"/>\n"
    "<path data-kind=\"polygon\" data-marker=\"1\" d=\"M150.00 100.00 L220.00 100.00 L220.00 "
    "150.00 Z M160.00 20.00 L200.00 20.00 L180.00 50.00 Z\" fill=\"#0000ff\" stroke=\"#0000ff\" "
    "stroke-width=\"1.00\"/>\n"
    "<path data-kind=\"line\" data-marker=\"3\" d=\"M5.00 80.00 L235.00 80.00\" fill=\"none\" "
    "stroke=\"#000000\" stroke-width=\"2.00\" stroke-dasharray=\"8 4\"/>\n"
    "<path data-kind=\"polygon\" data-marker=\"4\" opacity=\"0.40\" d=\"M30.00 60.00 L110.00 "
    "60.00 L110.00 140.00 L30.00 140.00 Z\" fill=\"#ffa000\" stroke=\"#ffa000\" "
    "stroke-width=\"4.00\"/>\n"
    "<text data-kind=\"text\" data-marker=\"0\" x=\"20.00\" y=\"150.00\" "
    "font-family=\"monospace\" font-size=\"12.00\" fill=\"#000000\" "
    "transform=\"rotate(-20.00 20.00 150.00)\">P&amp;ID &lt;4&#34;&gt;</text>\n"
    "</g>\n"
    "</svg>\n";

std::string temporaryPath(const std::string &name) {
  return testing::TempDir() + "velmora_png_" + std::to_string(::getpid()) + "_" + name;
}

std::string paintIn(const std::string &text, size_t block, const std::string &name) {
  velmora::PngPicture png;
  for (size_t at = 0; at < text.size(); at += block)
    EXPECT_TRUE(png.take(text.data() + at, std::min(block, text.size() - at)));
  const std::string path = temporaryPath(name);
  std::string error;
  EXPECT_TRUE(png.save(path, error)) << error;
  return path;
}

std::string bytesOf(const std::string &path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// How far two rasters of one size are apart: the mean difference of a
// channel, and the share of pixels a channel of which is off by more than
// a quarter.
struct Apart {
  double meanChannel = 1e9;
  double farShare = 1.0;
};

Apart apart(const std::string &a, const std::string &b) {
  Apart result;
  cairo_surface_t *first = cairo_image_surface_create_from_png(a.c_str());
  cairo_surface_t *second = cairo_image_surface_create_from_png(b.c_str());
  const int w = cairo_image_surface_get_width(first), h = cairo_image_surface_get_height(first);
  if (cairo_surface_status(first) == CAIRO_STATUS_SUCCESS &&
      cairo_surface_status(second) == CAIRO_STATUS_SUCCESS &&
      w == cairo_image_surface_get_width(second) && h == cairo_image_surface_get_height(second)) {
    const int sa = cairo_image_surface_get_stride(first), sb = cairo_image_surface_get_stride(second);
    const unsigned char *pa = cairo_image_surface_get_data(first);
    const unsigned char *pb = cairo_image_surface_get_data(second);
    double total = 0.0;
    long far = 0;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        bool off = false;
        for (int c = 0; c < 3; ++c) {
          const int d = std::abs(int(pa[y * sa + 4 * x + c]) - int(pb[y * sb + 4 * x + c]));
          total += d;
          off = off || d > 64;
        }
        far += off ? 1 : 0;
      }
    result.meanChannel = total / (3.0 * w * h);
    result.farShare = double(far) / (double(w) * h);
  }
  cairo_surface_destroy(first);
  cairo_surface_destroy(second);
  return result;
}

TEST(PngPicture, ShowsWhatTheReferenceRendererShowsOfThePicture) {
  if (velmora::findPngRenderer().empty())
    GTEST_SKIP() << "rsvg-convert is not installed";
  const std::string svgPath = temporaryPath("picture.svg");
  std::ofstream(svgPath, std::ios::binary) << kPicture;
  const std::string reference = svgPath + ".png";
  std::string error;
  ASSERT_TRUE(velmora::renderSvgToPng(svgPath, reference, error)) << error;
  const std::string painted = paintIn(kPicture, sizeof(kPicture), "whole.png");
  // Glyphs are shaped by each renderer's own font machinery, so the text's
  // pixels differ a little more than the shapes'.
  const Apart gap = apart(painted, reference);
  EXPECT_LT(gap.meanChannel, 2.0);
  EXPECT_LT(gap.farShare, 0.02);
  for (const std::string *path : {&svgPath, &reference, &painted})
    std::remove(path->c_str());
}

// A large drawing's picture: faces and outlines a pixel or two across,
// slivers among them whose sharp corners a stroke bevels, and corners
// rounded onto each other.
std::string pictureOfSmallFaces() {
  std::string text = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"120.00\" height=\"90.00\" "
                     "viewBox=\"0 0 120.00 90.00\">\n<rect width=\"100%\" height=\"100%\" "
                     "fill=\"#ffffff\"/>\n<g data-shaded=\"1\" stroke-width=\"0.5\">\n";
  char element[400];
  const char *colours[] = {"#00e000", "#c03030", "#3060c0", "#e0a000"};
  int k = 0;
  for (double y = 4.0; y < 86.0; y += 1.37)
    for (double x = 4.0; x < 116.0; x += 1.91, ++k) {
      const char *colour = colours[k % 4];
      const double w = 0.05 + 0.9 * ((k * 7) % 11) / 10.0, h = 0.05 + 1.6 * ((k * 5) % 13) / 12.0;
      if (k % 5 == 4) {
        std::snprintf(element, sizeof element,
                      "<line x1=\"%.2f\" y1=\"%.2f\" x2=\"%.2f\" y2=\"%.2f\" stroke=\"%s\" "
                      "stroke-width=\"1.00\" stroke-linecap=\"round\"/>\n",
                      x, y, x + w * 0.1, y + h * 0.05, "#005900");
      } else if (k % 7 == 3) {
        std::snprintf(element, sizeof element,
                      "<polygon points=\"%.2f,%.2f %.2f,%.2f %.2f,%.2f %.2f,%.2f\" fill=\"%s\" "
                      "stroke=\"%s\"/>\n",
                      x, y, x + w, y, x + w, y, x + w * 0.5, y + h, colour, colour);
      } else {
        std::snprintf(element, sizeof element,
                      "<polygon points=\"%.2f,%.2f %.2f,%.2f %.2f,%.2f\" fill=\"%s\" "
                      "stroke=\"%s\"/>\n",
                      x, y, x + 0.05, y + h, x + w, y + h * 0.9, colour, colour);
      }
      text += element;
    }
  return text + "</g>\n</svg>\n";
}

TEST(PngPicture, ShowsWhatTheReferenceRendererShowsOfManySmallFaces) {
  if (velmora::findPngRenderer().empty())
    GTEST_SKIP() << "rsvg-convert is not installed";
  const std::string picture = pictureOfSmallFaces();
  const std::string svgPath = temporaryPath("small.svg");
  std::ofstream(svgPath, std::ios::binary) << picture;
  const std::string reference = svgPath + ".png";
  std::string error;
  ASSERT_TRUE(velmora::renderSvgToPng(svgPath, reference, error)) << error;
  const std::string painted = paintIn(picture, 4096, "small.png");
  // Each pixel a shape only partly covers is shaded by that share, which
  // renderers work out each to its own precision; a corner mitred where
  // SVG bevels it would show as pixels far off.
  const Apart gap = apart(painted, reference);
  EXPECT_LT(gap.meanChannel, 4.0);
  EXPECT_LT(gap.farShare, 0.005);
  for (const std::string *path : {&svgPath, &reference, &painted})
    std::remove(path->c_str());
}

TEST(PngPicture, IsTheSameWhateverBlocksThePictureComesIn) {
  const std::string whole = paintIn(kPicture, sizeof(kPicture), "one.png");
  for (size_t block : {size_t(1), size_t(7), size_t(100), size_t(4096)}) {
    SCOPED_TRACE(block);
    const std::string split = paintIn(kPicture, block, "split.png");
    EXPECT_EQ(bytesOf(split), bytesOf(whole));
    std::remove(split.c_str());
  }
  // The raster is the picture's size, rounded up to whole pixels.
  cairo_surface_t *read = cairo_image_surface_create_from_png(whole.c_str());
  EXPECT_EQ(cairo_image_surface_get_width(read), 240);
  EXPECT_EQ(cairo_image_surface_get_height(read), 161);
  cairo_surface_destroy(read);
  std::remove(whole.c_str());
}

TEST(PngPicture, APictureWithoutAPaintableSizePaintsNothingAndSaysSo) {
  const std::string path = temporaryPath("none.png");
  struct Case {
    const char *text;
    bool taken;
  } cases[] = {
      {"<g><line x1=\"0\" y1=\"0\" x2=\"5\" y2=\"5\" stroke=\"#000000\"/></g>", true},
      {"<svg width=\"0\" height=\"10\"><line x1=\"0\" y1=\"0\" x2=\"5\" y2=\"5\"/></svg>", false},
      {"<svg width=\"1e9\" height=\"1e9\"></svg>", false},
      {"<svg width=\"nan\" height=\"10\"></svg>", false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.text);
    velmora::PngPicture png;
    EXPECT_EQ(png.take(c.text, std::char_traits<char>::length(c.text)), c.taken);
    std::string error;
    EXPECT_FALSE(png.save(path, error));
    EXPECT_FALSE(error.empty());
    EXPECT_TRUE(bytesOf(path).empty());
  }
}

} // namespace
