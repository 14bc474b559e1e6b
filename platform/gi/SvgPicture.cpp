#include "platform/gi/SvgPicture.h"

#include "platform/gi/ColorIndexTable.h"
#include "platform/gi/DrawOutline.h"
#include "platform/mfc/Utf8.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <utility>

namespace velmora {
namespace {

constexpr double kPi = 3.14159265358979323846;

// Fixed-point numbers with "." whatever the process locale.
std::string number(double value) {
  char buffer[64];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 2);
  if (result.ec != std::errc())
    return "0";
  std::string text(buffer, result.ptr);
  return text == "-0.00" ? "0.00" : text;
}

std::string integer(long long value) { return std::to_string(value); }

// Text for XML content and attributes. Characters XML 1.0 cannot carry
// (most control characters) are dropped so the picture stays well-formed.
std::string escapeXml(const std::string &utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (char c : utf8) {
    unsigned char u = static_cast<unsigned char>(c);
    switch (c) {
    case '&': out += "&amp;"; break;
    case '<': out += "&lt;"; break;
    case '>': out += "&gt;"; break;
    case '"': out += "&quot;"; break;
    case '\'': out += "&apos;"; break;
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

bool finite(const AcGePoint2d &p) { return std::isfinite(p.x) && std::isfinite(p.y); }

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
  double length = e.kind == DrawEntryKind::StyledText
                      ? e.width
                      : 0.6 * height * (e.width > 0.0 ? e.width : 1.0) *
                            static_cast<double>(e.text.size());
  if (!std::isfinite(length))
    length = 0.0;
  return {at, at + along * length, at + up * height, at + along * length + up * height};
}

// Picture coordinates of the frame: y grows downwards.
struct Frame {
  const SvgOptions &options;
  double scale;
  double minU;
  double maxV;

  bool toPicture(const AcGePoint3d &p, double &x, double &y) const {
    AcGePoint2d q = options.view.project(p);
    if (!finite(q))
      return false;
    x = options.margin + (q.x - minU) * scale;
    y = options.margin + (maxV - q.y) * scale;
    return true;
  }
};

std::string colorOf(const SvgOptions &options, const DrawTraitsState &traits) {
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
  double angle = finite(along) && (along.x != 0.0 || along.y != 0.0)
                     ? -std::atan2(along.y, along.x) * 180.0 / kPi
                     : 0.0;
  double height = std::isfinite(e.height) && e.height > 0.0 ? e.height * frame.scale : 1.0;
  return "<text" + commonAttributes(e) + " x=\"" + number(x) + "\" y=\"" + number(y) +
         "\" font-family=\"monospace\" font-size=\"" + number(height) + "\" fill=\"" + color +
         "\" transform=\"rotate(" + number(angle) + " " + number(x) + " " + number(y) + ")\">" +
         escapeWide(e.text) + "</text>\n";
}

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
  double strokeWidth = 1.0;
  if (e.kind == DrawEntryKind::Pline) {
    double widest = 0.0;
    for (double w : e.startWidths)
      widest = std::max(widest, w);
    for (double w : e.endWidths)
      widest = std::max(widest, w);
    if (widest > 0.0 && std::isfinite(widest))
      strokeWidth = std::max(1.0, widest * frame.scale);
  }
  std::string out = "<path" + commonAttributes(e) + " d=\"" + d + "\" fill=\"" +
                    (filled ? color : std::string("none")) + "\" stroke=\"" + color +
                    "\" stroke-width=\"" + number(strokeWidth) + "\"";
  if (!isContinuous(frame.options, e.traits))
    out += " stroke-dasharray=\"8 4\"";
  out += "/>\n";
  return out;
}

} // namespace

SvgPicture::SvgPicture(SvgOptions options) : mOptions(std::move(options)) {}

void SvgPicture::widen(double u, double v) {
  if (!std::isfinite(u) || !std::isfinite(v))
    return;
  mMinU = std::min(mMinU, u);
  mMinV = std::min(mMinV, v);
  mMaxU = std::max(mMaxU, u);
  mMaxV = std::max(mMaxV, v);
}

void SvgPicture::measure(const RecordingDraw &recording) {
  if (mFrameFixed)
    return;
  for (const DrawEntry *e : recording.primitives()) {
    auto add = [this](const AcGePoint3d &p) {
      AcGePoint2d q = mOptions.view.project(p);
      widen(q.x, q.y);
    };
    if (isText(e->kind)) {
      for (const AcGePoint3d &p : textBox(*e))
        add(p);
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

void SvgPicture::add(const RecordingDraw &recording) {
  fixFrame();
  Frame frame{mOptions, mScale, mMinU, mMaxV};
  bool inGroup = false;
  for (const DrawEntry &e : recording.entries()) {
    if (e.kind == DrawEntryKind::DrawBegin && e.depth == 0) {
      if (inGroup)
        mBody += "</g>\n";
      mBody += "<g class=\"entity\" data-class=\"" + escapeXml(e.className) + "\" data-id=\"" +
               integer(e.drawableId) + "\">\n";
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
  fixFrame();
  std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  svg += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + number(mWidth) + "\" height=\"" +
         number(mHeight) + "\" viewBox=\"0 0 " + number(mWidth) + " " + number(mHeight) + "\">\n";
  svg += "<rect class=\"ground\" width=\"100%\" height=\"100%\" fill=\"#ffffff\"/>\n";
  svg += mBody;
  svg += "</svg>\n";
  return svg;
}

std::string svgOfRecording(const RecordingDraw &recording, const SvgOptions &options) {
  SvgPicture picture(options);
  picture.measure(recording);
  picture.add(recording);
  return picture.document();
}

} // namespace velmora
