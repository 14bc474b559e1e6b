#include "platform/gi/SvgPicture.h"

#include "platform/gi/ColorIndexTable.h"
#include "platform/gi/DrawOutline.h"
#include "platform/gi/FaceFans.h"
#include "platform/gi/PictureFrame.h"
#include "platform/mfc/Utf8.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <utility>

namespace velmora {
namespace {

constexpr double kPi = 3.14159265358979323846;

// Fixed-point numbers with "." whatever the process locale.
std::string number(double value) {
  // Nothing that is no number reaches a picture.
  if (!std::isfinite(value))
    value = 0.0;
  char buffer[64];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 2);
  if (result.ec != std::errc())
    return "0";
  std::string text(buffer, result.ptr);
  return text == "-0.00" ? "0.00" : text;
}

std::string integer(long long value) { return std::to_string(value); }

// The drawable's handle in hexadecimal, as listings show it; nothing for
// drawables outside a database.
std::string handleAttribute(Adesk::UInt64 handle) {
  if (handle == 0)
    return std::string();
  char text[24];
  std::snprintf(text, sizeof text, "%llX", static_cast<unsigned long long>(handle));
  return std::string(" data-handle=\"") + text + "\"";
}

// Text for XML content and attributes. Characters XML 1.0 cannot carry
// (most control characters) are dropped so the picture stays well-formed.
std::string escapeXml(const std::string &utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (char c : utf8) {
    unsigned char u = static_cast<unsigned char>(c);
    switch (c) {
    case '&':
      out += "&amp;";
      break;
    case '<':
      out += "&lt;";
      break;
    case '>':
      out += "&gt;";
      break;
    case '"':
      out += "&quot;";
      break;
    case '\'':
      out += "&apos;";
      break;
    default:
      if (u < 0x20 && c != '\t' && c != '\n' && c != '\r')
        break;
      out += c;
    }
  }
  return out;
}

std::string escapeWide(const std::wstring &text) {
  std::wstring kept;
  kept.reserve(text.size());
  for (wchar_t c : text) {
    // Surrogates and the two non-characters are not XML characters either.
    if ((c >= 0xD800 && c <= 0xDFFF) || c == 0xFFFE || c == 0xFFFF)
      continue;
    kept.push_back(c);
  }
  return escapeXml(utf8FromWide(kept));
}

bool isText(DrawEntryKind kind) {
  return kind == DrawEntryKind::Text || kind == DrawEntryKind::StyledText;
}

// Corners of a text's box with the fixed character width: position, end of
// the base line, top of the first character.
std::vector<AcGePoint3d> textBox(const DrawEntry &e) {
  if (e.worldPoints.empty())
    return {};
  const AcGePoint3d &at = e.worldPoints.front();
  AcGeVector3d along = e.worldDirection.normal();
  AcGeVector3d up = e.worldNormal.crossProduct(along).normal();
  double height = std::isfinite(e.height) ? e.height : 0.0;
  double length =
      e.kind == DrawEntryKind::StyledText
          ? e.width
          : 0.6 * height * (e.width > 0.0 ? e.width : 1.0) * static_cast<double>(e.text.size());
  if (!std::isfinite(length))
    length = 0.0;
  return {at, at + along * length, at + up * height, at + along * length + up * height};
}

// Picture coordinates of the frame: y grows downwards.
struct Frame {
  Frame(const SvgOptions &options, double scale, double minU, double maxV)
      : options(options), scale(scale), place{options.view, options.margin, scale, minU, maxV} {}

  const SvgOptions &options;
  double scale;
  PictureFrame place;

  bool toPicture(const AcGePoint3d &p, double &x, double &y) const {
    return place.toPicture(p, x, y);
  }
};

RgbColor rgbOf(const SvgOptions &options, const DrawTraitsState &traits) {
  RgbColor rgb;
  if (traits.trueColor.isByColor()) {
    rgb = {traits.trueColor.red(), traits.trueColor.green(), traits.trueColor.blue()};
  } else {
    int index = traits.color;
    if (index == 256)
      index = options.layerColorIndex ? options.layerColorIndex(traits.layer) : 7;
    if (index < 1 || index > 255 || index == 7)
      rgb = {0, 0, 0}; // white on a dark screen, black on paper
    else
      rgb = colorIndexToRgb(index);
  }
  return rgb;
}

// Light colours (yellow, cyan ...) a shade darker on the white ground.
RgbColor readable(RgbColor rgb) {
  const double luminance = 0.299 * rgb.red + 0.587 * rgb.green + 0.114 * rgb.blue;
  constexpr double kBrightest = 160.0;
  if (luminance <= kBrightest)
    return rgb;
  const double scale = kBrightest / luminance;
  return {static_cast<Adesk::UInt8>(rgb.red * scale), static_cast<Adesk::UInt8>(rgb.green * scale),
          static_cast<Adesk::UInt8>(rgb.blue * scale)};
}

std::string colorOf(const SvgOptions &options, const DrawTraitsState &traits) {
  const RgbColor rgb = readable(rgbOf(options, traits));
  static const char kHex[] = "0123456789abcdef";
  std::string hex = "#";
  for (Adesk::UInt8 c : {rgb.red, rgb.green, rgb.blue}) {
    hex += kHex[c >> 4];
    hex += kHex[c & 15];
  }
  return hex;
}

bool isContinuous(const SvgOptions &options, const DrawTraitsState &traits) {
  if (options.isContinuousLinetype)
    return options.isContinuousLinetype(traits.lineType, traits.layer);
  return traits.lineType.isNull();
}

std::string commonAttributes(const DrawEntry &e) {
  std::string a = " data-kind=\"" + std::string(drawEntryKindName(e.kind)) + "\" data-marker=\"" +
                  integer(e.traits.marker) + "\"";
  if (e.traits.transparency.isByAlpha())
    a += " opacity=\"" + number(e.traits.transparency.alphaPercent()) + "\"";
  return a;
}

std::string textElement(const Frame &frame, const DrawEntry &e, const std::string &color) {
  double x = 0, y = 0;
  if (!e.worldPoints.empty() && !frame.toPicture(e.worldPoints.front(), x, y))
    x = y = 0;
  AcGePoint2d along = frame.options.view.project(e.worldDirection);
  double angle = showable(along) && (along.x != 0.0 || along.y != 0.0)
                     ? -std::atan2(along.y, along.x) * 180.0 / kPi
                     : 0.0;
  double height = std::isfinite(e.height) && e.height > 0.0
                      ? std::min(e.height * frame.scale, frame.options.size)
                      : 1.0;
  return "<text" + commonAttributes(e) + " x=\"" + number(x) + "\" y=\"" + number(y) +
         "\" font-family=\"monospace\" font-size=\"" + number(height) + "\" fill=\"" + color +
         "\" transform=\"rotate(" + number(angle) + " " + number(x) + " " + number(y) + ")\">" +
         escapeWide(e.text) + "</text>\n";
}

// The width of a line a pixel wide in a picture 800 pixels across.
double baseStrokeWidth(const SvgOptions &options) { return std::max(1.0, options.size / 800.0); }

std::string element(const Frame &frame, const DrawEntry &e) {
  std::string color = colorOf(frame.options, e.traits);
  if (isText(e.kind))
    return textElement(frame, e, color);
  PrimitiveOutline outline = outlineOf(e);
  std::string d;
  for (const OutlinePath &path : outline.paths) {
    bool first = true;
    for (const AcGePoint3d &p : path.points) {
      double x, y;
      if (!frame.toPicture(p, x, y))
        continue;
      d += first ? "M" : " L";
      d += number(x) + " " + number(y);
      first = false;
    }
    if (!first && path.closed)
      d += " Z";
    if (!first)
      d += " ";
  }
  if (!d.empty() && d.back() == ' ')
    d.pop_back();
  bool filled = outline.fillable && e.traits.fill == kAcGiFillAlways;
  double strokeWidth = baseStrokeWidth(frame.options);
  if (e.kind == DrawEntryKind::Pline) {
    double widest = 0.0;
    for (double w : e.startWidths)
      widest = std::max(widest, w);
    for (double w : e.endWidths)
      widest = std::max(widest, w);
    if (widest > 0.0 && std::isfinite(widest))
      strokeWidth = std::min(std::max(strokeWidth, widest * frame.scale), frame.options.size);
  }
  std::string out = "<path" + commonAttributes(e) + " d=\"" + d + "\" fill=\"" +
                    (filled ? color : std::string("none")) + "\" stroke=\"" + color +
                    "\" stroke-width=\"" + number(strokeWidth) + "\"";
  if (!isContinuous(frame.options, e.traits))
    out += " stroke-dasharray=\"8 4\"";
  out += "/>\n";
  return out;
}

// The colour a shaded body is lit in: its own, grey for black.
std::uint32_t bodyColour(const SvgOptions &options, const DrawTraitsState &traits) {
  const RgbColor rgb = rgbOf(options, traits);
  if (rgb.red == 0 && rgb.green == 0 && rgb.blue == 0)
    return 0xb4b4b4u;
  return (std::uint32_t(rgb.red) << 16) | (std::uint32_t(rgb.green) << 8) | rgb.blue;
}

// What a shaded drawable draws beside its shells: lines of some kind.
bool isLineLike(DrawEntryKind kind) {
  return isPrimitive(kind) && kind != DrawEntryKind::Shell && kind != DrawEntryKind::Mesh &&
         !isText(kind);
}

// The top-level drawables of the recording that draw shells: at the index
// of each one's DrawBegin entry, that of its DrawEnd; 0 elsewhere.
std::vector<size_t> drawablesWithShells(const std::vector<DrawEntry> &entries) {
  std::vector<size_t> shelled(entries.size(), 0);
  size_t begin = 0;
  bool any = false;
  for (size_t i = 0; i < entries.size(); ++i) {
    const DrawEntry &e = entries[i];
    if (e.kind == DrawEntryKind::DrawBegin && e.depth == 0) {
      begin = i;
      any = false;
    } else if (e.kind == DrawEntryKind::Shell) {
      any = true;
    } else if (e.kind == DrawEntryKind::DrawEnd && e.depth == 0 && any) {
      shelled[begin] = i;
      any = false; // its first end ends it
    }
  }
  return shelled;
}

} // namespace

SvgPicture::SvgPicture(SvgOptions options)
    : mOptions(std::move(options)), mPool(mOptions.threads) {}

SvgPicture::~SvgPicture() = default;

void SvgPicture::widen(double u, double v) {
  if (!showable(AcGePoint2d(u, v)))
    return;
  mMinU = std::min(mMinU, u);
  mMinV = std::min(mMinV, v);
  mMaxU = std::max(mMaxU, u);
  mMaxV = std::max(mMaxV, v);
}

void SvgPicture::measure(const RecordingDraw &recording) {
  if (mFrameFixed)
    return;
  // The depths of what a shaded picture draws, as its pieces reckon them.
  const AcGeVector3d toViewer = mOptions.view.viewDirection().normal();
  const bool shaded = mOptions.shaded;
  for (const DrawEntry *e : recording.primitives()) {
    auto add = [this, &toViewer, shaded](const AcGePoint3d &p) {
      AcGePoint2d q = mOptions.view.project(p);
      widen(q.x, q.y);
      if (shaded && showable(q)) {
        const double depth = p.x * toViewer.x + p.y * toViewer.y + p.z * toViewer.z;
        if (std::isfinite(depth)) {
          mNearest = std::max(mNearest, depth);
          mFarthest = std::min(mFarthest, depth);
        }
      }
    };
    if (isText(e->kind)) {
      for (const AcGePoint3d &p : textBox(*e))
        add(p);
      continue;
    }
    if (e->kind == DrawEntryKind::Shell && e->shared.set != nullptr) {
      // One of a shared set: whether its faces name all its points, and
      // how many pieces they make, are known once for every body that
      // shares it. Points several faces meet at widen it only once.
      const SharedShells::Surface &surface = e->shared.set->surface();
      if (surface.allNamed[e->shared.index] != 0) {
        mShellPieces += surface.pieces[e->shared.index];
        for (const AcGePoint3d &p : e->worldPoints)
          add(p);
        continue;
      }
    }
    if (e->kind == DrawEntryKind::Shell) {
      // The corners of its faces, as its outline holds them, without
      // making the outline; a face that names a point it lacks is none.
      // Each corner is taken once, however many faces meet there.
      std::vector<char> &corner = mShellCorners;
      corner.assign(e->worldPoints.size(), 0);
      mShellPieces += nameFaceCorners(e->faces, corner);
      for (size_t k = 0; k < corner.size(); ++k)
        if (corner[k] != 0)
          add(e->worldPoints[k]);
      continue;
    }
    for (const OutlinePath &path : outlineOf(*e).paths)
      for (const AcGePoint3d &p : path.points)
        add(p);
  }
}

void SvgPicture::fixFrame() {
  if (mFrameFixed)
    return;
  mFrameFixed = true;
  if (mMinU > mMaxU) {
    mMinU = mMinV = 0.0;
    mMaxU = mMaxV = 1.0;
  }
  double inner = std::max(1.0, mOptions.size - 2.0 * mOptions.margin);
  double spanU = mMaxU - mMinU;
  double spanV = mMaxV - mMinV;
  double span = std::max(spanU, spanV);
  mScale = span > 0.0 ? inner / span : 1.0;
  mWidth = 2.0 * mOptions.margin + std::max(1.0, spanU * mScale);
  mHeight = 2.0 * mOptions.margin + std::max(1.0, spanV * mScale);
}

// What a shaded drawable drew, copied from its recording so that its pieces
// can be made on another thread: its shells and lines in the order drawn.
// When its shells are the whole of one shared set, drawn in order, it holds
// the set and the set's points as drawn instead of each shell's.
struct SvgPicture::ShadedWork {
  enum class Kind : std::uint8_t { Shell, Line, SharedShell };
  struct Part {
    std::vector<AcGePoint3d> points;
    std::vector<Adesk::Int32> faces; // a shell's; none for a line
    std::uint32_t rgb;
    Kind kind;
    std::uint32_t index = 0; // a shared shell's, in its set
  };
  std::uint32_t group = 0;
  std::vector<Part> parts;
  std::shared_ptr<const SharedShells> set;
  std::vector<AcGePoint3d> setPoints;
  double apart = 0.0;
  ShadedScene::Kept kept;
};

namespace {

bool isIdentity(const AcGeMatrix3d &m) {
  return std::memcmp(m.entry, AcGeMatrix3d::kIdentity.entry, sizeof m.entry) == 0;
}

// The shared set whose shells, all of them in order, are every shell of
// entries [from, to); null for none. The set's points as the shells have
// them go to `points`, and the least apart they are to `apart`.
std::shared_ptr<const SharedShells> wholeSharedSet(const std::vector<DrawEntry> &entries,
                                                   size_t from, size_t to,
                                                   std::vector<AcGePoint3d> &points,
                                                   double &apart) {
  std::shared_ptr<const SharedShells> set;
  std::uint32_t next = 0;
  apart = std::numeric_limits<double>::infinity();
  for (size_t i = from; i < to; ++i) {
    const DrawEntry &e = entries[i];
    if (e.kind != DrawEntryKind::Shell)
      continue;
    if (e.shared.set == nullptr || (set != nullptr && e.shared.set != set) ||
        e.shared.index != next || !isIdentity(e.modelToWorld))
      return nullptr;
    set = e.shared.set;
    ++next;
    apart = std::min(apart, e.shared.apart);
  }
  if (set == nullptr || next != set->shells().size())
    return nullptr;
  // Each point is where every shell that holds it has it.
  points.assign(set->points(), AcGePoint3d());
  std::vector<char> seen(set->points(), 0);
  for (size_t i = from; i < to; ++i) {
    const DrawEntry &e = entries[i];
    if (e.kind != DrawEntryKind::Shell)
      continue;
    const std::vector<int> &held = set->shells()[e.shared.index].points;
    for (size_t k = 0; k < held.size(); ++k) {
      const size_t at = static_cast<size_t>(held[k]);
      if (at >= points.size())
        return nullptr;
      const AcGePoint3d &p = e.worldPoints[k];
      if (seen[at] == 0) {
        points[at] = p;
        seen[at] = 1;
      } else if (std::memcmp(&points[at], &p, sizeof p) != 0) {
        return nullptr;
      }
    }
  }
  return set;
}

} // namespace

void SvgPicture::makePieces(const std::shared_ptr<ShadedWork> &work) {
  const Frame frame{mOptions, mScale, mMinU, mMaxV};
  const ShadedScene::ToPicture toPicture = frame.place;
  mPool.give(
      [this, work, toPicture] {
        std::unique_ptr<ShadedDrawable> maker;
        {
          std::lock_guard<std::mutex> guard(mMakersLock);
          if (!mMakers.empty()) {
            maker = std::move(mMakers.back());
            mMakers.pop_back();
          }
        }
        if (maker == nullptr)
          maker = std::make_unique<ShadedDrawable>(mOptions.view.viewDirection());
        using Kind = ShadedWork::Kind;
        if (work->set != nullptr &&
            maker->beginShared(*work->set, work->setPoints, work->apart, toPicture)) {
          for (const ShadedWork::Part &part : work->parts) {
            if (part.kind == Kind::SharedShell)
              maker->addSharedShell(part.index, part.rgb, work->group);
            else
              maker->addLine(part.points, part.rgb, work->group, toPicture);
          }
          maker->closeShared(work->group);
        } else {
          std::vector<AcGePoint3d> points;
          for (const ShadedWork::Part &part : work->parts) {
            if (part.kind == Kind::SharedShell) {
              // The shell as it was drawn.
              const SharedShells::Shell &shell = work->set->shells()[part.index];
              points.clear();
              for (int at : shell.points)
                points.push_back(work->setPoints[static_cast<size_t>(at)]);
              maker->addShell(points, shell.faces, part.rgb, work->group, toPicture);
            } else if (part.kind == Kind::Shell) {
              maker->addShell(part.points, part.faces, part.rgb, work->group, toPicture);
            } else {
              maker->addLine(part.points, part.rgb, work->group, toPicture);
            }
          }
          maker->close(work->group, toPicture);
        }
        work->kept = mScene.kept(maker->pieces);
        maker->pieces.clear();
        std::lock_guard<std::mutex> guard(mMakersLock);
        mMakers.push_back(std::move(maker));
      },
      [this, work] { mScene.take(std::move(work->kept)); });
}

void SvgPicture::add(const RecordingDraw &recording) {
  if (!mFrameFixed && mOptions.shaded && mFarthest <= mNearest)
    mScene.expect(mNearest, mFarthest, mShellPieces);
  fixFrame();
  Frame frame{mOptions, mScale, mMinU, mMaxV};
  const std::vector<DrawEntry> &entries = recording.entries();
  const std::vector<size_t> shelledEnd =
      mOptions.shaded ? drawablesWithShells(entries) : std::vector<size_t>(entries.size(), 0);
  bool inGroup = false;
  for (size_t i = 0; i < entries.size(); ++i) {
    const DrawEntry &e = entries[i];
    if (e.kind == DrawEntryKind::DrawBegin && e.depth == 0 && shelledEnd[i] != 0) {
      if (inGroup)
        mBody += "</g>\n";
      inGroup = false;
      auto work = std::make_shared<ShadedWork>();
      work->group = static_cast<std::uint32_t>(mSceneGroups.size());
      mSceneGroups.push_back({e.className, e.drawableId, e.handle});
      const size_t end = shelledEnd[i];
      using Kind = ShadedWork::Kind;
      work->set = wholeSharedSet(entries, i + 1, end, work->setPoints, work->apart);
      for (size_t k = i + 1; k < end; ++k) {
        const DrawEntry &part = entries[k];
        if (part.kind == DrawEntryKind::Shell) {
          if (work->set != nullptr)
            work->parts.push_back(
                {{}, {}, bodyColour(mOptions, part.traits), Kind::SharedShell, part.shared.index});
          else
            work->parts.push_back(
                {part.worldPoints, part.faces, bodyColour(mOptions, part.traits), Kind::Shell});
        } else if (isLineLike(part.kind)) {
          PrimitiveOutline outline = outlineOf(part);
          for (OutlinePath &path : outline.paths) {
            std::vector<AcGePoint3d> points = std::move(path.points);
            if (path.closed && !points.empty())
              points.push_back(points.front());
            work->parts.push_back(
                {std::move(points), {}, bodyColour(mOptions, part.traits), Kind::Line});
          }
        }
      }
      makePieces(work);
      i = end;
      continue;
    }
    if (e.kind == DrawEntryKind::DrawBegin && e.depth == 0) {
      if (inGroup)
        mBody += "</g>\n";
      mBody += "<g class=\"entity\" data-class=\"" + escapeXml(e.className) + "\" data-id=\"" +
               integer(e.drawableId) + "\"" + handleAttribute(e.handle) + ">\n";
      inGroup = true;
    } else if (e.kind == DrawEntryKind::DrawEnd && e.depth == 0) {
      if (inGroup)
        mBody += "</g>\n";
      inGroup = false;
    } else if (isPrimitive(e.kind)) {
      if (!inGroup) {
        // Primitives drawn outside any drawable share one group.
        mBody += "<g class=\"loose\">\n";
        inGroup = true;
      }
      mBody += element(frame, e);
    }
  }
  if (inGroup)
    mBody += "</g>\n";
}

std::string SvgPicture::document() {
  std::string svg;
  write([&svg](const char *text, size_t size) {
    svg.append(text, size);
    return true;
  });
  return svg;
}

bool SvgPicture::write(const std::function<bool(const char *, size_t)> &sink) {
  fixFrame();
  mPool.finishAll();
  std::string head = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  head += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + number(mWidth) + "\" height=\"" +
          number(mHeight) + "\" viewBox=\"0 0 " + number(mWidth) + " " + number(mHeight) + "\">\n";
  head += "<rect class=\"ground\" width=\"100%\" height=\"100%\" fill=\"#ffffff\"/>\n";
  if (!sink(head.data(), head.size()))
    return false;
  if (!mScene.empty()) {
    // Each group's opening made once, however many runs it starts.
    std::vector<std::string> openings(mSceneGroups.size());
    const auto open = [this, &openings](std::uint32_t group) -> const std::string & {
      std::string &opening = openings[group];
      if (opening.empty()) {
        const SceneGroup &g = mSceneGroups[group];
        opening = "<g class=\"entity\" data-class=\"" + escapeXml(g.className) + "\" data-id=\"" +
                  integer(g.id) + "\"" + handleAttribute(g.handle) +
                  " data-shaded=\"1\" stroke-width=\"" + ShadedScene::kShadedFaceStroke + "\">\n";
      }
      return opening;
    };
    if (!mScene.writeElements(sink, open, "</g>\n", baseStrokeWidth(mOptions), &mPool))
      return false;
  }
  static const std::string kEnd = "</svg>\n";
  return sink(mBody.data(), mBody.size()) && sink(kEnd.data(), kEnd.size());
}

std::string svgOfRecording(const RecordingDraw &recording, const SvgOptions &options) {
  SvgPicture picture(options);
  picture.measure(recording);
  picture.add(recording);
  return picture.document();
}

} // namespace velmora
