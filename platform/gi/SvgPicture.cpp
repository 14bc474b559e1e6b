#include "platform/gi/SvgPicture.h"

#include "platform/gi/ColorIndexTable.h"
#include "platform/gi/DrawOutline.h"
#include "platform/mfc/Utf8.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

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

struct Bounds {
  double minU = std::numeric_limits<double>::infinity();
  double minV = std::numeric_limits<double>::infinity();
  double maxU = -std::numeric_limits<double>::infinity();
  double maxV = -std::numeric_limits<double>::infinity();
  void add(const AcGePoint2d &p) {
    if (!finite(p))
      return;
    minU = std::min(minU, p.x);
    minV = std::min(minV, p.y);
    maxU = std::max(maxU, p.x);
    maxV = std::max(maxV, p.y);
  }
  bool empty() const { return minU > maxU; }
};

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

class SvgBuilder {
public:
  SvgBuilder(const RecordingDraw &recording, const SvgOptions &options)
      : mRecording(recording), mOptions(options) {}

  std::string build() {
    measure();
    std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    svg += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + number(mWidth) +
           "\" height=\"" + number(mHeight) + "\" viewBox=\"0 0 " + number(mWidth) + " " +
           number(mHeight) + "\">\n";
    svg += "<rect class=\"ground\" width=\"100%\" height=\"100%\" fill=\"#ffffff\"/>\n";
    bool inGroup = false;
    for (const DrawEntry &e : mRecording.entries()) {
      if (e.kind == DrawEntryKind::DrawBegin && e.depth == 0) {
        if (inGroup)
          svg += "</g>\n";
        svg += "<g class=\"entity\" data-class=\"" + escapeXml(e.className) + "\" data-id=\"" +
               integer(e.drawableId) + "\">\n";
        inGroup = true;
      } else if (e.kind == DrawEntryKind::DrawEnd && e.depth == 0) {
        if (inGroup)
          svg += "</g>\n";
        inGroup = false;
      } else if (isPrimitive(e.kind)) {
        if (!inGroup) {
          // Primitives drawn outside any drawable share one group.
          svg += "<g class=\"loose\">\n";
          inGroup = true;
        }
        svg += element(e);
      }
    }
    if (inGroup)
      svg += "</g>\n";
    svg += "</svg>\n";
    return svg;
  }

private:
  void measure() {
    Bounds b;
    for (const DrawEntry *e : mRecording.primitives()) {
      if (isText(e->kind)) {
        for (const AcGePoint3d &p : textBox(*e))
          b.add(mOptions.view.project(p));
        continue;
      }
      for (const OutlinePath &path : outlineOf(*e).paths)
        for (const AcGePoint3d &p : path.points)
          b.add(mOptions.view.project(p));
    }
    double inner = std::max(1.0, mOptions.size - 2.0 * mOptions.margin);
    if (b.empty()) {
      b.minU = b.minV = 0.0;
      b.maxU = b.maxV = 1.0;
    }
    double spanU = b.maxU - b.minU;
    double spanV = b.maxV - b.minV;
    double span = std::max(spanU, spanV);
    mScale = span > 0.0 ? inner / span : 1.0;
    mMinU = b.minU;
    mMaxV = b.maxV;
    mWidth = 2.0 * mOptions.margin + std::max(1.0, spanU * mScale);
    mHeight = 2.0 * mOptions.margin + std::max(1.0, spanV * mScale);
  }

  // Picture coordinates: y grows downwards.
  bool toPicture(const AcGePoint3d &p, double &x, double &y) const {
    AcGePoint2d q = mOptions.view.project(p);
    if (!finite(q))
      return false;
    x = mOptions.margin + (q.x - mMinU) * mScale;
    y = mOptions.margin + (mMaxV - q.y) * mScale;
    return true;
  }

  std::string colorOf(const DrawTraitsState &traits) const {
    RgbColor rgb;
    if (traits.trueColor.isByColor()) {
      rgb = {traits.trueColor.red(), traits.trueColor.green(), traits.trueColor.blue()};
    } else {
      int index = traits.color;
      if (index == 256)
        index = mOptions.layerColorIndex ? mOptions.layerColorIndex(traits.layer) : 7;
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

  bool isContinuous(const DrawTraitsState &traits) const {
    if (mOptions.isContinuousLinetype)
      return mOptions.isContinuousLinetype(traits.lineType, traits.layer);
    return traits.lineType.isNull();
  }

  std::string commonAttributes(const DrawEntry &e) const {
    std::string a = " data-kind=\"" + std::string(drawEntryKindName(e.kind)) + "\" data-marker=\"" +
                    integer(e.traits.marker) + "\"";
    if (e.traits.transparency.isByAlpha())
      a += " opacity=\"" + number(e.traits.transparency.alphaPercent()) + "\"";
    return a;
  }

  std::string element(const DrawEntry &e) const {
    std::string color = colorOf(e.traits);
    if (isText(e.kind))
      return textElement(e, color);
    PrimitiveOutline outline = outlineOf(e);
    std::string d;
    for (const OutlinePath &path : outline.paths) {
      bool first = true;
      for (const AcGePoint3d &p : path.points) {
        double x, y;
        if (!toPicture(p, x, y))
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
        strokeWidth = std::max(1.0, widest * mScale);
    }
    std::string out = "<path" + commonAttributes(e) + " d=\"" + d + "\" fill=\"" +
                      (filled ? color : std::string("none")) + "\" stroke=\"" + color +
                      "\" stroke-width=\"" + number(strokeWidth) + "\"";
    if (!isContinuous(e.traits))
      out += " stroke-dasharray=\"8 4\"";
    out += "/>\n";
    return out;
  }

  std::string textElement(const DrawEntry &e, const std::string &color) const {
    double x = 0, y = 0;
    if (!e.worldPoints.empty() && !toPicture(e.worldPoints.front(), x, y))
      x = y = 0;
    AcGePoint2d along = mOptions.view.project(e.worldDirection);
    double angle = finite(along) && (along.x != 0.0 || along.y != 0.0)
                       ? -std::atan2(along.y, along.x) * 180.0 / kPi
                       : 0.0;
    double height = std::isfinite(e.height) && e.height > 0.0 ? e.height * mScale : 1.0;
    return "<text" + commonAttributes(e) + " x=\"" + number(x) + "\" y=\"" + number(y) +
           "\" font-family=\"monospace\" font-size=\"" + number(height) + "\" fill=\"" + color +
           "\" transform=\"rotate(" + number(angle) + " " + number(x) + " " + number(y) + ")\">" +
           escapeWide(e.text) + "</text>\n";
  }

  const RecordingDraw &mRecording;
  const SvgOptions &mOptions;
  double mScale = 1.0;
  double mMinU = 0.0;
  double mMaxV = 0.0;
  double mWidth = 0.0;
  double mHeight = 0.0;
};

} // namespace

std::string svgOfRecording(const RecordingDraw &recording, const SvgOptions &options) {
  return SvgBuilder(recording, options).build();
}

} // namespace velmora
