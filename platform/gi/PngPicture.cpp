#include "platform/gi/PngPicture.h"

#include "platform/gi/CoverageFill.h"
#include "platform/mfc/Utf8.h"

#include <cairo.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {
namespace {

// A tag's attributes, read once: name and value, in their order.
struct Attributes {
  static constexpr int kMost = 16;
  std::string_view names[kMost];
  std::string_view values[kMost];
  int count = 0;

  explicit Attributes(std::string_view tag) {
    size_t at = tag.find(' ');
    while (at != std::string_view::npos && count < kMost) {
      while (at < tag.size() && tag[at] == ' ')
        ++at;
      const size_t equals = tag.find('=', at);
      if (equals == std::string_view::npos || equals + 1 >= tag.size() || tag[equals + 1] != '"')
        break;
      const size_t end = tag.find('"', equals + 2);
      if (end == std::string_view::npos)
        break;
      names[count] = tag.substr(at, equals - at);
      values[count] = tag.substr(equals + 2, end - equals - 2);
      ++count;
      at = end + 1;
    }
  }
  // Empty when the tag has none of the name.
  std::string_view operator[](std::string_view name) const {
    for (int i = 0; i < count; ++i)
      if (names[i] == name)
        return values[i];
    return {};
  }
};

// The number at the start of `text` (moved past it and what separates it
// from the next); false when there is none. The picture writes plain
// decimals (an optional sign, digits, a point and digits), read here
// directly; anything else is left to strtod in the C locale the host keeps.
bool nextNumber(std::string_view &text, double &value) {
  size_t at = 0;
  while (at < text.size() && (text[at] == ' ' || text[at] == ','))
    ++at;
  if (at == text.size())
    return false;
  size_t i = at;
  const bool negative = text[i] == '-';
  if (negative || text[i] == '+')
    ++i;
  double whole = 0.0;
  size_t digits = 0;
  while (i < text.size() && text[i] >= '0' && text[i] <= '9' && digits < 15) {
    whole = whole * 10.0 + (text[i] - '0');
    ++i;
    ++digits;
  }
  double scale = 1.0;
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9' && digits < 15) {
      whole = whole * 10.0 + (text[i] - '0');
      scale *= 10.0;
      ++i;
      ++digits;
    }
  }
  const bool plain = digits > 0 && (i == text.size() || !(std::isdigit(static_cast<unsigned char>(
                                                              text[i])) ||
                                                          text[i] == 'e' || text[i] == 'E'));
  if (plain) {
    value = (negative ? -whole : whole) / scale;
    text.remove_prefix(i);
    return true;
  }
  char buffer[64];
  size_t length = 0;
  while (at + length < text.size() && length < sizeof(buffer) - 1) {
    const char c = text[at + length];
    if (!(std::isdigit(static_cast<unsigned char>(c)) || c == '-' || c == '+' || c == '.' ||
          c == 'e' || c == 'E'))
      break;
    buffer[length] = c;
    ++length;
  }
  if (length == 0)
    return false;
  buffer[length] = '\0';
  char *end = nullptr;
  value = std::strtod(buffer, &end);
  if (end == buffer || !std::isfinite(value))
    return false;
  text.remove_prefix(at + static_cast<size_t>(end - buffer));
  return true;
}

double numberOf(std::string_view text, double fallback) {
  double value = 0.0;
  return nextNumber(text, value) ? value : fallback;
}

struct Colour {
  double r = 0.0, g = 0.0, b = 0.0;
  bool none = true;
};

int hexDigit(char c) {
  if (c >= '0' && c <= '9')
    return c - '0';
  if (c >= 'a' && c <= 'f')
    return c - 'a' + 10;
  if (c >= 'A' && c <= 'F')
    return c - 'A' + 10;
  return -1;
}

Colour colourOf(std::string_view text) {
  Colour c;
  if (text.size() != 7 || text[0] != '#')
    return c;
  int channels[3];
  for (int k = 0; k < 3; ++k) {
    const int high = hexDigit(text[1 + 2 * k]), low = hexDigit(text[2 + 2 * k]);
    if (high < 0 || low < 0)
      return c;
    channels[k] = high * 16 + low;
  }
  c.r = channels[0] / 255.0;
  c.g = channels[1] / 255.0;
  c.b = channels[2] / 255.0;
  c.none = false;
  return c;
}

// Text as written, entities read back.
std::string unescaped(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '&') {
      out += text[i];
      continue;
    }
    const size_t end = text.find(';', i);
    if (end == std::string_view::npos) {
      out += text[i];
      continue;
    }
    const std::string_view name = text.substr(i + 1, end - i - 1);
    unsigned long code = 0;
    if (name == "amp")
      code = '&';
    else if (name == "lt")
      code = '<';
    else if (name == "gt")
      code = '>';
    else if (name == "quot")
      code = '"';
    else if (name == "apos")
      code = '\'';
    else if (name.size() > 1 && name[0] == '#')
      code = name[1] == 'x' ? std::strtoul(std::string(name.substr(2)).c_str(), nullptr, 16)
                            : std::strtoul(std::string(name.substr(1)).c_str(), nullptr, 10);
    if (code == 0 || code > 0x10ffff)
      out += text.substr(i, end - i + 1);
    else
      out += utf8FromWide(std::wstring(1, static_cast<wchar_t>(code)));
    i = end;
  }
  return out;
}

// One element to paint, its points in the batch's list.
struct Op {
  enum Kind : std::uint8_t { kLine, kPolygon, kPath, kText };
  Kind kind = kLine;
  bool roundCap = false;
  bool dashed = false;
  bool sameColours = false; // filled and stroked alike
  Colour fill, stroke;
  double width = 1.0;
  double opacity = -1.0; // none
  std::uint32_t first = 0, count = 0;
  // The box it may touch, its strokes and their caps included.
  double top = 0.0, bottom = 0.0;
  // Text: where, turned how far, how large, and what.
  double x = 0.0, y = 0.0, angle = 0.0, size = 1.0;
  std::string text;
};

// A point of a path, and whether it starts a piece or closes one after it.
struct PathPoint {
  double x, y;
  bool moves, closes;
};

struct Batch {
  std::vector<Op> ops;
  std::vector<PathPoint> points;
  std::vector<double> dashes;
  void clear() {
    ops.clear();
    points.clear();
  }
};

// A band of the raster's rows, painted by one thread through a context of
// its own: bands never share a pixel, so the picture is the same as one
// painted whole, and each band takes the elements in their order.
struct Band {
  cairo_surface_t *surface = nullptr;
  cairo_t *cr = nullptr;
  double top = 0.0, bottom = 0.0;
  RasterRows rows;
  // Whether the last paint went straight to the pixels, so that cairo is
  // told before it paints again.
  bool direct = false;
  cairo_t *forCairo() {
    if (direct) {
      cairo_surface_mark_dirty(surface);
      direct = false;
    }
    return cr;
  }
  const RasterRows &forDirect() {
    if (!direct) {
      cairo_surface_flush(surface);
      direct = true;
    }
    return rows;
  }
  ~Band() {
    if (cr != nullptr)
      cairo_destroy(cr);
    if (surface != nullptr)
      cairo_surface_destroy(surface);
  }
};

// The pictures leave stroke-miterlimit as it is, so SVG's default holds
// (cairo's own is 10).
constexpr double kSvgMiterLimit = 4.0;

std::uint32_t pixelOf(const Colour &c) {
  auto channel = [](double v) {
    return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255.0));
  };
  return channel(c.r) << 16 | channel(c.g) << 8 | channel(c.b);
}

// A convex polygon a few pixels across is filled straight into the
// pixels; a larger one, or one the fill does not take, through cairo.
void fillConvex(Band &band, const CoveragePoint *corners, int count, const Colour &colour) {
  if (fillSmallConvex(band.forDirect(), corners, count, pixelOf(colour)))
    return;
  cairo_t *cr = band.forCairo();
  cairo_move_to(cr, corners[0].x, corners[0].y);
  for (int i = 1; i < count; ++i)
    cairo_line_to(cr, corners[i].x, corners[i].y);
  cairo_close_path(cr);
  cairo_set_source_rgb(cr, colour.r, colour.g, colour.b);
  cairo_fill(cr);
}

// A convex polygon filled and stroked in one colour, with mitred corners,
// covers the polygon grown by half the stroke: it is filled so, at the
// cost of one fill instead of a fill and a stroke. False (nothing drawn)
// where that does not hold: a polygon not convex or of no area, too many
// corners.
bool fillGrown(Band &band, const Op &op, const Batch &batch) {
  constexpr std::uint32_t kMost = 8;
  constexpr double kMiterLimit = kSvgMiterLimit;
  if (op.kind != Op::kPolygon || op.count < 3 || op.count > kMost || op.opacity >= 0.0 ||
      op.dashed)
    return false;
  // Corners written twice (a small face's corners rounded together) are
  // one corner: the stroke makes no join there.
  PathPoint p[kMost];
  std::uint32_t n = 0;
  for (std::uint32_t i = 0; i < op.count; ++i) {
    const PathPoint &next = batch.points[op.first + i];
    if (n == 0 || std::fabs(next.x - p[n - 1].x) > 1e-9 || std::fabs(next.y - p[n - 1].y) > 1e-9)
      p[n++] = next;
  }
  while (n > 1 && std::fabs(p[0].x - p[n - 1].x) <= 1e-9 && std::fabs(p[0].y - p[n - 1].y) <= 1e-9)
    --n;
  if (n < 3)
    return false;
  double area = 0.0;
  for (std::uint32_t i = 0; i < n; ++i) {
    const PathPoint &a = p[i], &b = p[(i + 1) % n];
    area += a.x * b.y - b.x * a.y;
  }
  if (std::fabs(area) < 1e-9)
    return false;
  const double turn = area > 0.0 ? 1.0 : -1.0;
  // Each edge's outward normal.
  double nx[kMost], ny[kMost];
  for (std::uint32_t i = 0; i < n; ++i) {
    const PathPoint &a = p[i], &b = p[(i + 1) % n];
    const double dx = b.x - a.x, dy = b.y - a.y, length = std::hypot(dx, dy);
    nx[i] = turn * dy / length;
    ny[i] = -turn * dx / length;
  }
  const double half = op.width / 2.0;
  CoveragePoint grown[2 * kMost];
  int count = 0;
  for (std::uint32_t i = 0; i < n; ++i) {
    const std::uint32_t before = (i + n - 1) % n;
    const double cross = nx[before] * ny[i] - ny[before] * nx[i];
    if (cross * turn < -1e-12)
      return false; // turns back: not convex
    // The corner's miter: along the sum of the two normals, 1/cos(θ/2)
    // long; past the miter limit the join is bevelled, as cairo and SVG
    // bevel it.
    const double sx = nx[before] + nx[i], sy = ny[before] + ny[i];
    const double dot = 1.0 + nx[before] * nx[i] + ny[before] * ny[i]; // 2cos²(θ/2)
    if (dot < 2.0 / (kMiterLimit * kMiterLimit)) {
      grown[count++] = {p[i].x + half * nx[before], p[i].y + half * ny[before]};
      grown[count++] = {p[i].x + half * nx[i], p[i].y + half * ny[i]};
    } else {
      grown[count++] = {p[i].x + half * sx / dot, p[i].y + half * sy / dot};
    }
  }
  fillConvex(band, grown, count, op.fill);
  return true;
}

// A line with round caps covers a stadium around it: filled so, its caps
// a few steps each (the pictures' lines are a pixel or two wide), at the
// cost of one fill instead of a stroke.
bool fillRoundLine(Band &band, const Op &op, const Batch &batch) {
  if (op.kind != Op::kLine || !op.roundCap || op.count != 2 || op.stroke.none || op.dashed ||
      op.opacity >= 0.0 || !op.fill.none || op.width > 4.0)
    return false;
  const PathPoint &a = batch.points[op.first], &b = batch.points[op.first + 1];
  const double half = op.width / 2.0;
  double dx = b.x - a.x, dy = b.y - a.y;
  const double length = std::hypot(dx, dy);
  if (length > 1e-9) {
    dx /= length;
    dy /= length;
  } else {
    dx = 1.0;
    dy = 0.0;
  }
  // Around b from its left to its right, then around a back again: the
  // cap's steps turn from +90 to -90 degrees.
  constexpr int kSteps = 6;
  static const double kCos[kSteps + 1] = {0.0, 0.5, 0.86602540378443865, 1.0,
                                          0.86602540378443865, 0.5, 0.0};
  static const double kSin[kSteps + 1] = {1.0, 0.86602540378443865, 0.5, 0.0,
                                          -0.5, -0.86602540378443865, -1.0};
  CoveragePoint outline[2 * (kSteps + 1)];
  int count = 0;
  for (int end = 0; end < 2; ++end) {
    const PathPoint &c = end == 0 ? b : a;
    const double sx = end == 0 ? dx : -dx, sy = end == 0 ? dy : -dy;
    for (int k = 0; k <= kSteps; ++k) {
      const double ux = sx * kCos[k] - sy * kSin[k], uy = sx * kSin[k] + sy * kCos[k];
      outline[count++] = {c.x + half * ux, c.y + half * uy};
    }
  }
  fillConvex(band, outline, count, op.stroke);
  return true;
}

// A convex polygon filled alone.
bool fillPlain(Band &band, const Op &op, const Batch &batch) {
  constexpr std::uint32_t kMost = kCoverageFillMostCorners;
  if (op.kind != Op::kPolygon || op.fill.none || !op.stroke.none || op.opacity >= 0.0 ||
      op.count < 3 || op.count > kMost)
    return false;
  CoveragePoint corners[kMost];
  for (std::uint32_t i = 0; i < op.count; ++i)
    corners[i] = {batch.points[op.first + i].x, batch.points[op.first + i].y};
  if (!fillSmallConvex(band.forDirect(), corners, static_cast<int>(op.count), pixelOf(op.fill)))
    return false;
  return true;
}

void paintOp(Band &band, const Op &op, const Batch &batch) {
  if ((op.sameColours && fillGrown(band, op, batch)) || fillRoundLine(band, op, batch) ||
      fillPlain(band, op, batch))
    return;
  cairo_t *cr = band.forCairo();
  if (op.kind == Op::kText) {
    cairo_save(cr);
    cairo_translate(cr, op.x, op.y);
    cairo_rotate(cr, op.angle * 3.14159265358979323846 / 180.0);
    cairo_select_font_face(cr, "monospace", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, op.size);
    cairo_set_source_rgb(cr, op.fill.r, op.fill.g, op.fill.b);
    cairo_move_to(cr, 0.0, 0.0);
    cairo_show_text(cr, op.text.c_str());
    cairo_new_path(cr);
    cairo_restore(cr);
    return;
  }
  for (std::uint32_t i = op.first; i < op.first + op.count; ++i) {
    const PathPoint &p = batch.points[i];
    if (p.moves)
      cairo_move_to(cr, p.x, p.y);
    else
      cairo_line_to(cr, p.x, p.y);
    if (p.closes)
      cairo_close_path(cr);
  }
  const bool translucent = op.opacity >= 0.0;
  if (translucent)
    cairo_push_group(cr);
  if (!op.fill.none) {
    cairo_set_source_rgb(cr, op.fill.r, op.fill.g, op.fill.b);
    if (op.stroke.none)
      cairo_fill(cr);
    else
      cairo_fill_preserve(cr);
  }
  if (!op.stroke.none) {
    cairo_set_source_rgb(cr, op.stroke.r, op.stroke.g, op.stroke.b);
    cairo_set_line_width(cr, op.width);
    cairo_set_line_cap(cr, op.roundCap ? CAIRO_LINE_CAP_ROUND : CAIRO_LINE_CAP_BUTT);
    if (op.dashed)
      cairo_set_dash(cr, batch.dashes.data(), static_cast<int>(batch.dashes.size()), 0.0);
    cairo_stroke(cr);
    if (op.dashed)
      cairo_set_dash(cr, nullptr, 0, 0.0);
  }
  cairo_new_path(cr);
  if (translucent) {
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, op.opacity);
  }
}


} // namespace

struct PngPicture::Painter {
  std::vector<unsigned char> pixels;
  int width = 0, height = 0, stride = 0;
  double bandRows = 1.0; // every band's but the last's
  std::vector<std::unique_ptr<Band>> bands;
  bool failed = false;
  std::string carry;
  // The stroke width each open group gives what it holds.
  std::vector<double> groupStrokes;
  Batch filling;

  // Filled batches wait here for every painter; each painter takes them in
  // their order, at its own pace, for the bands it owns (every painter's
  // bands lie all over the picture, so that each has a share of any part
  // of it), and a batch goes once the last painter is past it.
  std::mutex lock;
  std::condition_variable changed;
  std::deque<std::shared_ptr<const Batch>> waiting;
  size_t firstWaiting = 0; // the number of waiting.front()
  std::vector<size_t> nextOf;
  bool closed = false;
  std::vector<std::thread> painters;

  static constexpr size_t kBatchOps = size_t(1) << 14;
  static constexpr size_t kMostWaiting = 24;
  static constexpr int kBandsPerPainter = 8;

  // The text once the picture has its size, read on a thread of its own
  // so that the picture's writer does not wait for it: blocks wait here,
  // up to kMostTextWaiting bytes.
  std::mutex textLock;
  std::condition_variable textChanged;
  std::deque<std::string> textWaiting;
  size_t textBytes = 0;
  bool textClosed = false;
  std::thread reader;
  static constexpr size_t kMostTextWaiting = size_t(64) << 20;

  ~Painter() {
    stopReader();
    stopPainters();
  }

  // The next block, as the picture's text runs on.
  void read(const char *text, size_t size) {
    if (carry.empty()) {
      const size_t used = paint(std::string_view(text, size));
      carry.assign(text + used, size - used);
    } else {
      carry.append(text, size);
      const size_t used = paint(carry);
      carry.erase(0, used);
    }
  }

  void hand(const char *text, size_t size) {
    if (!reader.joinable())
      reader = std::thread([this] { readBlocks(); });
    std::unique_lock<std::mutex> guard(textLock);
    textChanged.wait(guard, [&] { return textBytes < kMostTextWaiting; });
    textWaiting.emplace_back(text, size);
    textBytes += size;
    textChanged.notify_all();
  }

  void readBlocks() {
    for (;;) {
      std::string block;
      {
        std::unique_lock<std::mutex> guard(textLock);
        textChanged.wait(guard, [&] { return textClosed || !textWaiting.empty(); });
        if (textWaiting.empty())
          return;
        block = std::move(textWaiting.front());
        textWaiting.pop_front();
        textBytes -= block.size();
        textChanged.notify_all();
      }
      read(block.data(), block.size());
    }
  }

  void stopReader() {
    {
      std::lock_guard<std::mutex> guard(textLock);
      textClosed = true;
      textChanged.notify_all();
    }
    if (reader.joinable())
      reader.join();
  }

  double inheritedStroke() const { return groupStrokes.empty() ? 1.0 : groupStrokes.back(); }

  void start(const Attributes &a) {
    const double w = numberOf(a["width"], 0.0);
    const double h = numberOf(a["height"], 0.0);
    if (!(w >= 1.0 && h >= 1.0 && w <= kMaxSide && h <= kMaxSide)) {
      failed = true;
      return;
    }
    width = static_cast<int>(std::ceil(w));
    height = static_cast<int>(std::ceil(h));
    stride = cairo_format_stride_for_width(CAIRO_FORMAT_RGB24, width);
    if (stride <= 0) {
      failed = true;
      return;
    }
    pixels.assign(static_cast<size_t>(stride) * static_cast<size_t>(height), 0xff);
    const int threads =
        std::max(1, std::min(8, static_cast<int>(std::thread::hardware_concurrency())));
    const int rows = std::max(1, (height + threads * kBandsPerPainter - 1) /
                                     (threads * kBandsPerPainter));
    bandRows = rows;
    for (int top = 0; top < height; top += rows) {
      auto band = std::make_unique<Band>();
      const int count = std::min(rows, height - top);
      band->surface = cairo_image_surface_create_for_data(
          pixels.data() + static_cast<size_t>(top) * static_cast<size_t>(stride),
          CAIRO_FORMAT_RGB24, width, count, stride);
      if (cairo_surface_status(band->surface) != CAIRO_STATUS_SUCCESS) {
        failed = true;
        return;
      }
      band->cr = cairo_create(band->surface);
      band->rows = {reinterpret_cast<std::uint32_t *>(pixels.data() + static_cast<size_t>(top) *
                                                                         static_cast<size_t>(stride)),
                    width, count, stride, static_cast<double>(top)};
      cairo_translate(band->cr, 0.0, -top);
      cairo_set_line_join(band->cr, CAIRO_LINE_JOIN_MITER);
      cairo_set_miter_limit(band->cr, kSvgMiterLimit);
      band->top = top;
      band->bottom = top + count;
      bands.push_back(std::move(band));
    }
    filling.dashes = {8.0, 4.0};
    const int painterCount = std::min(threads, static_cast<int>(bands.size()));
    nextOf.assign(static_cast<size_t>(painterCount), 0);
    for (int k = 0; k < painterCount; ++k)
      painters.emplace_back([this, k, painterCount] { paintBatches(k, painterCount); });
  }

  void paintBatches(int painter, int painterCount) {
    for (;;) {
      std::shared_ptr<const Batch> batch;
      {
        std::unique_lock<std::mutex> guard(lock);
        changed.wait(guard, [&] {
          return closed || nextOf[painter] < firstWaiting + waiting.size();
        });
        if (nextOf[painter] >= firstWaiting + waiting.size())
          return;
        batch = waiting[nextOf[painter] - firstWaiting];
      }
      paintOwnBands(*batch, painter, painterCount);
      std::lock_guard<std::mutex> guard(lock);
      ++nextOf[painter];
      const size_t slowest = *std::min_element(nextOf.begin(), nextOf.end());
      while (firstWaiting < slowest && !waiting.empty()) {
        waiting.pop_front();
        ++firstWaiting;
      }
      changed.notify_all();
    }
  }

  // Each element of the batch into the bands it reaches that the painter
  // owns (band b is painter b's modulo their number), in their order.
  void paintOwnBands(const Batch &batch, int painter, int painterCount) {
    const double last = static_cast<double>(bands.size() - 1);
    for (const Op &op : batch.ops) {
      if (!(op.bottom >= 0.0 && op.top < height))
        continue;
      const size_t from = static_cast<size_t>(std::max(0.0, std::floor(op.top / bandRows)));
      const size_t to = static_cast<size_t>(std::min(last, std::floor(op.bottom / bandRows)));
      const size_t owners = static_cast<size_t>(painterCount), own = static_cast<size_t>(painter);
      for (size_t b = from + (own + owners - from % owners) % owners; b <= to; b += owners)
        paintOp(*bands[b], op, batch);
    }
  }

  // Hands the filled batch to the painters and starts another.
  void flush() {
    if (filling.ops.empty() || painters.empty())
      return;
    auto batch = std::make_shared<Batch>(std::move(filling));
    filling = Batch();
    filling.dashes = {8.0, 4.0};
    std::unique_lock<std::mutex> guard(lock);
    changed.wait(guard, [&] { return waiting.size() < kMostWaiting; });
    waiting.push_back(std::move(batch));
    changed.notify_all();
  }

  void stopPainters() {
    {
      std::lock_guard<std::mutex> guard(lock);
      closed = true;
      changed.notify_all();
    }
    for (std::thread &painter : painters)
      painter.join();
    painters.clear();
  }

  void finish() {
    stopReader();
    flush();
    stopPainters();
    for (const auto &band : bands)
      cairo_surface_flush(band->surface);
  }

  // The op's paint, its reach (half its stroke and a pixel of smoothing)
  // around its points.
  void add(Op &op) {
    double top = std::numeric_limits<double>::infinity(), bottom = -top;
    for (std::uint32_t i = op.first; i < op.first + op.count; ++i) {
      top = std::min(top, filling.points[i].y);
      bottom = std::max(bottom, filling.points[i].y);
    }
    const double reach = (op.stroke.none ? 0.0 : op.width) + 2.0;
    op.top = top - reach;
    op.bottom = bottom + reach;
    filling.ops.push_back(std::move(op));
    if (filling.ops.size() >= kBatchOps)
      flush();
  }

  void paintStyle(Op &op, const Attributes &a) {
    op.fill = colourOf(a["fill"]);
    op.stroke = colourOf(a["stroke"]);
    op.width = numberOf(a["stroke-width"], inheritedStroke());
    op.dashed = !a["stroke-dasharray"].empty();
    op.sameColours = !op.fill.none && !op.stroke.none && op.fill.r == op.stroke.r &&
                     op.fill.g == op.stroke.g && op.fill.b == op.stroke.b;
    const std::string_view opacity = a["opacity"];
    // Read as SVG reads it, a share from 0 to 1, so that the PNG shows what
    // the SVG shows.
    if (!opacity.empty())
      op.opacity = std::clamp(numberOf(opacity, 1.0), 0.0, 1.0);
  }

  void point(double x, double y, bool moves) {
    filling.points.push_back({x, y, moves, false});
  }

  void line(const Attributes &a) {
    Op op;
    op.kind = Op::kLine;
    paintStyle(op, a);
    op.roundCap = a["stroke-linecap"] == "round";
    op.first = static_cast<std::uint32_t>(filling.points.size());
    point(numberOf(a["x1"], 0.0), numberOf(a["y1"], 0.0), true);
    point(numberOf(a["x2"], 0.0), numberOf(a["y2"], 0.0), false);
    op.count = 2;
    add(op);
  }

  void polygon(const Attributes &a) {
    Op op;
    op.kind = Op::kPolygon;
    paintStyle(op, a);
    op.first = static_cast<std::uint32_t>(filling.points.size());
    std::string_view points = a["points"];
    double x = 0.0, y = 0.0;
    while (nextNumber(points, x) && nextNumber(points, y))
      point(x, y, filling.points.size() == op.first);
    op.count = static_cast<std::uint32_t>(filling.points.size()) - op.first;
    if (op.count == 0)
      return;
    filling.points.back().closes = true;
    add(op);
  }

  void path(const Attributes &a) {
    Op op;
    op.kind = Op::kPath;
    paintStyle(op, a);
    op.first = static_cast<std::uint32_t>(filling.points.size());
    std::string_view d = a["d"];
    while (!d.empty()) {
      while (!d.empty() && d.front() == ' ')
        d.remove_prefix(1);
      if (d.empty())
        break;
      const char command = d.front();
      d.remove_prefix(1);
      double x = 0.0, y = 0.0;
      if (command == 'Z') {
        if (filling.points.size() > op.first)
          filling.points.back().closes = true;
      } else if ((command == 'M' || command == 'L') && nextNumber(d, x) && nextNumber(d, y)) {
        point(x, y, command == 'M' || filling.points.size() == op.first);
      } else {
        break;
      }
    }
    op.count = static_cast<std::uint32_t>(filling.points.size()) - op.first;
    if (op.count == 0)
      return;
    add(op);
  }

  void text(const Attributes &a, std::string_view content) {
    Op op;
    op.kind = Op::kText;
    op.fill = colourOf(a["fill"]);
    if (op.fill.none)
      return;
    op.x = numberOf(a["x"], 0.0);
    op.y = numberOf(a["y"], 0.0);
    std::string_view transform = a["transform"];
    if (transform.rfind("rotate(", 0) == 0) {
      transform.remove_prefix(7);
      nextNumber(transform, op.angle);
    }
    op.size = numberOf(a["font-size"], 1.0);
    op.text = unescaped(content);
    // A text may turn any way about its start: its reach is its length.
    const double reach = op.size * (static_cast<double>(op.text.size()) + 2.0);
    op.top = op.y - reach;
    op.bottom = op.y + reach;
    filling.ops.push_back(std::move(op));
    if (filling.ops.size() >= kBatchOps)
      flush();
  }

  // One element, its tag's text from the name on (without '<' and '>').
  void element(std::string_view tag, std::string_view content) {
    const size_t nameEnd = tag.find_first_of(" /");
    const std::string_view name = tag.substr(0, nameEnd);
    const Attributes a(tag);
    if (name == "svg") {
      if (bands.empty())
        start(a);
      return;
    }
    if (bands.empty())
      return;
    if (name == "g") {
      const std::string_view strokeWidth = a["stroke-width"];
      groupStrokes.push_back(strokeWidth.empty() ? inheritedStroke() : numberOf(strokeWidth, 1.0));
    } else if (name == "line") {
      line(a);
    } else if (name == "polygon") {
      polygon(a);
    } else if (name == "path") {
      path(a);
    } else if (name == "text") {
      text(a, content);
    }
  }

  // Takes the whole elements at the front of `pending`; answers how much
  // of it was used.
  size_t paint(std::string_view pending) {
    size_t at = 0;
    while (!failed) {
      const size_t open = pending.find('<', at);
      if (open == std::string_view::npos)
        return pending.size();
      const size_t close = pending.find('>', open);
      if (close == std::string_view::npos)
        return open;
      const std::string_view inside = pending.substr(open + 1, close - open - 1);
      if (inside.empty() || inside[0] == '?' || inside[0] == '!') {
        at = close + 1;
        continue;
      }
      if (inside[0] == '/') {
        if (inside.substr(1) == "g" && !groupStrokes.empty())
          groupStrokes.pop_back();
        at = close + 1;
        continue;
      }
      const bool empty = inside.back() == '/';
      const std::string_view tag = empty ? inside.substr(0, inside.size() - 1) : inside;
      if (tag.rfind("text", 0) == 0 && !empty) {
        const size_t end = pending.find("</text>", close + 1);
        if (end == std::string_view::npos)
          return open;
        element(tag, pending.substr(close + 1, end - close - 1));
        at = end + 7;
        continue;
      }
      element(tag, {});
      at = close + 1;
    }
    return pending.size();
  }
};

PngPicture::PngPicture() : mPainter(std::make_unique<Painter>()) {}

PngPicture::~PngPicture() = default;

bool PngPicture::take(const char *text, size_t size) {
  Painter &p = *mPainter;
  if (p.failed)
    return false;
  // Read here until the picture has its size, so that a size that cannot
  // be painted is said at once; after it, on the reader.
  if (p.bands.empty())
    p.read(text, size);
  else
    p.hand(text, size);
  return !p.failed;
}

bool PngPicture::save(const std::string &path, std::string &error) {
  Painter &p = *mPainter;
  if (p.failed || p.bands.empty()) {
    error = p.failed ? "the picture's size cannot be painted" : "the picture has no size";
    return false;
  }
  p.finish();
  cairo_surface_t *whole = cairo_image_surface_create_for_data(
      p.pixels.data(), CAIRO_FORMAT_RGB24, p.width, p.height, p.stride);
  const bool written = cairo_surface_status(whole) == CAIRO_STATUS_SUCCESS &&
                       cairo_surface_write_to_png(whole, path.c_str()) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(whole);
  if (!written) {
    error = "cannot write '" + path + "'";
    return false;
  }
  return true;
}

} // namespace velmora
