#include "platform/gi/PngPicture.h"

#include <cairo.h>

#include <algorithm>
#include <cstdint>
#include <limits>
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

// The value of attribute `name` in a tag's text; empty when it has none.
std::string_view attribute(std::string_view tag, std::string_view name) {
  size_t at = 0;
  while ((at = tag.find(name, at)) != std::string_view::npos) {
    const size_t equals = at + name.size();
    const bool starts = at > 0 && tag[at - 1] == ' ';
    if (starts && equals + 1 < tag.size() && tag[equals] == '=' && tag[equals + 1] == '"') {
      const size_t end = tag.find('"', equals + 2);
      if (end == std::string_view::npos)
        return {};
      return tag.substr(equals + 2, end - equals - 2);
    }
    at = equals;
  }
  return {};
}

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
    if (code == 0 || code > 0x10ffff) {
      out += text.substr(i, end - i + 1);
    } else if (code < 0x80) {
      out += static_cast<char>(code);
    } else if (code < 0x800) {
      out += static_cast<char>(0xc0 | (code >> 6));
      out += static_cast<char>(0x80 | (code & 0x3f));
    } else if (code < 0x10000) {
      out += static_cast<char>(0xe0 | (code >> 12));
      out += static_cast<char>(0x80 | ((code >> 6) & 0x3f));
      out += static_cast<char>(0x80 | (code & 0x3f));
    } else {
      out += static_cast<char>(0xf0 | (code >> 18));
      out += static_cast<char>(0x80 | ((code >> 12) & 0x3f));
      out += static_cast<char>(0x80 | ((code >> 6) & 0x3f));
      out += static_cast<char>(0x80 | (code & 0x3f));
    }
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
  ~Band() {
    if (cr != nullptr)
      cairo_destroy(cr);
    if (surface != nullptr)
      cairo_surface_destroy(surface);
  }
};

void paintOp(cairo_t *cr, const Op &op, const Batch &batch) {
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

void paintBand(Band &band, const Batch &batch) {
  for (const Op &op : batch.ops)
    if (op.bottom >= band.top && op.top <= band.bottom)
      paintOp(band.cr, op, batch);
}

} // namespace

struct PngPicture::Painter {
  std::vector<unsigned char> pixels;
  int width = 0, height = 0, stride = 0;
  std::vector<std::unique_ptr<Band>> bands;
  bool failed = false;
  std::string carry;
  // The stroke width each open group gives what it holds.
  std::vector<double> groupStrokes;
  Batch filling, painting;
  std::thread painter; // paints `painting` while `filling` fills

  static constexpr size_t kBatchOps = size_t(1) << 15;

  ~Painter() { waitForBands(); }

  double inheritedStroke() const { return groupStrokes.empty() ? 1.0 : groupStrokes.back(); }

  void start(std::string_view tag) {
    const double w = numberOf(attribute(tag, "width"), 0.0);
    const double h = numberOf(attribute(tag, "height"), 0.0);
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
    const int threads = std::max(1, std::min(8, static_cast<int>(std::thread::hardware_concurrency())));
    const int rows = (height + threads - 1) / threads;
    for (int top = 0; top < height; top += rows) {
      auto band = std::make_unique<Band>();
      const int count = std::min(rows, height - top);
      band->surface = cairo_image_surface_create_for_data(
          pixels.data() + static_cast<size_t>(top) * static_cast<size_t>(stride), CAIRO_FORMAT_RGB24,
          width, count, stride);
      if (cairo_surface_status(band->surface) != CAIRO_STATUS_SUCCESS) {
        failed = true;
        return;
      }
      band->cr = cairo_create(band->surface);
      cairo_translate(band->cr, 0.0, -top);
      cairo_set_line_join(band->cr, CAIRO_LINE_JOIN_MITER);
      band->top = top;
      band->bottom = top + count;
      bands.push_back(std::move(band));
    }
    filling.dashes = painting.dashes = {8.0, 4.0};
  }

  void waitForBands() {
    if (painter.joinable())
      painter.join();
  }

  // Hands the filled batch to the bands and goes on filling another.
  void flush() {
    waitForBands();
    std::swap(filling, painting);
    filling.clear();
    if (painting.ops.empty())
      return;
    painter = std::thread([this] {
      std::vector<std::thread> workers;
      for (size_t k = 1; k < bands.size(); ++k)
        workers.emplace_back([this, k] { paintBand(*bands[k], painting); });
      if (!bands.empty())
        paintBand(*bands[0], painting);
      for (std::thread &worker : workers)
        worker.join();
    });
  }

  void finish() {
    flush();
    waitForBands();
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

  void paintStyle(Op &op, std::string_view tag) {
    op.fill = colourOf(attribute(tag, "fill"));
    op.stroke = colourOf(attribute(tag, "stroke"));
    op.width = numberOf(attribute(tag, "stroke-width"), inheritedStroke());
    op.dashed = !attribute(tag, "stroke-dasharray").empty();
    const std::string_view opacity = attribute(tag, "opacity");
    // Read as SVG reads it, a share from 0 to 1, so that the PNG shows what
    // the SVG shows.
    if (!opacity.empty())
      op.opacity = std::clamp(numberOf(opacity, 1.0), 0.0, 1.0);
  }

  void point(double x, double y, bool moves) {
    filling.points.push_back({x, y, moves, false});
  }

  void line(std::string_view tag) {
    Op op;
    op.kind = Op::kLine;
    paintStyle(op, tag);
    op.roundCap = attribute(tag, "stroke-linecap") == "round";
    op.first = static_cast<std::uint32_t>(filling.points.size());
    point(numberOf(attribute(tag, "x1"), 0.0), numberOf(attribute(tag, "y1"), 0.0), true);
    point(numberOf(attribute(tag, "x2"), 0.0), numberOf(attribute(tag, "y2"), 0.0), false);
    op.count = 2;
    add(op);
  }

  void polygon(std::string_view tag) {
    Op op;
    op.kind = Op::kPolygon;
    paintStyle(op, tag);
    op.first = static_cast<std::uint32_t>(filling.points.size());
    std::string_view points = attribute(tag, "points");
    double x = 0.0, y = 0.0;
    while (nextNumber(points, x) && nextNumber(points, y))
      point(x, y, filling.points.size() == op.first);
    op.count = static_cast<std::uint32_t>(filling.points.size()) - op.first;
    if (op.count == 0)
      return;
    filling.points.back().closes = true;
    add(op);
  }

  void path(std::string_view tag) {
    Op op;
    op.kind = Op::kPath;
    paintStyle(op, tag);
    op.first = static_cast<std::uint32_t>(filling.points.size());
    std::string_view d = attribute(tag, "d");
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

  void text(std::string_view tag, std::string_view content) {
    Op op;
    op.kind = Op::kText;
    op.fill = colourOf(attribute(tag, "fill"));
    if (op.fill.none)
      return;
    op.x = numberOf(attribute(tag, "x"), 0.0);
    op.y = numberOf(attribute(tag, "y"), 0.0);
    std::string_view transform = attribute(tag, "transform");
    if (transform.rfind("rotate(", 0) == 0) {
      transform.remove_prefix(7);
      nextNumber(transform, op.angle);
    }
    op.size = numberOf(attribute(tag, "font-size"), 1.0);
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
    if (name == "svg") {
      if (bands.empty())
        start(tag);
      return;
    }
    if (bands.empty())
      return;
    if (name == "g") {
      const std::string_view strokeWidth = attribute(tag, "stroke-width");
      groupStrokes.push_back(strokeWidth.empty() ? inheritedStroke() : numberOf(strokeWidth, 1.0));
    } else if (name == "line") {
      line(tag);
    } else if (name == "polygon") {
      polygon(tag);
    } else if (name == "path") {
      path(tag);
    } else if (name == "text") {
      text(tag, content);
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
  if (p.carry.empty()) {
    const size_t used = p.paint(std::string_view(text, size));
    p.carry.assign(text + used, size - used);
  } else {
    p.carry.append(text, size);
    const size_t used = p.paint(p.carry);
    p.carry.erase(0, used);
  }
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
