/*
 * Computes the colour table once, on first use, and answers both lookups from it. The forward
 * lookup reads an entry directly, while the reverse one scans the entries for the smallest
 * distance. Entry 0 only fills the array, as neither lookup reads it.
 */
#include "platform/gi/ColorIndexTable.h"

#include <array>
#include <cmath>

namespace velmora {
namespace {

RgbColor fromHsv(double hueDegrees, double saturation, double value) {
  double c = value * saturation;
  double h = hueDegrees / 60.0;
  // The second strongest channel rises and falls across each pair of 60 degree sectors, and m
  // below lifts all three channels to the wanted value.
  double x = c * (1.0 - std::fabs(std::fmod(h, 2.0) - 1.0));
  double r = 0, g = 0, b = 0;
  switch (static_cast<int>(h) % 6) {
  case 0: r = c; g = x; break;
  case 1: r = x; g = c; break;
  case 2: g = c; b = x; break;
  case 3: g = x; b = c; break;
  case 4: r = x; b = c; break;
  default: r = c; b = x; break;
  }
  double m = value - c;
  auto channel = [m](double v) {
    return static_cast<Adesk::UInt8>(std::lround((v + m) * 255.0));
  };
  return {channel(r), channel(g), channel(b)};
}

std::array<RgbColor, 256> buildTable() {
  std::array<RgbColor, 256> t{};
  t[0] = {0, 0, 0};
  t[1] = {255, 0, 0};
  t[2] = {255, 255, 0};
  t[3] = {0, 255, 0};
  t[4] = {0, 255, 255};
  t[5] = {0, 0, 255};
  t[6] = {255, 0, 255};
  t[7] = {255, 255, 255};
  t[8] = {128, 128, 128};
  t[9] = {192, 192, 192};
  // 24 hues of 15 degrees, each in five shades, every shade full and half
  // saturated.
  static const double kValues[5] = {1.0, 0.65, 0.5, 0.3, 0.15};
  for (int i = 10; i <= 249; ++i) {
    // The tens pick the hue and the last digit the shade. Index 23 has hue 15, value 0.65 and half
    // saturation, which gives 166, 104, 83.
    double hue = (i / 10 - 1) * 15.0;
    int shade = i % 10;
    t[i] = fromHsv(hue, (shade % 2) ? 0.5 : 1.0, kValues[shade / 2]);
  }
  static const Adesk::UInt8 kGreys[6] = {51, 80, 105, 130, 190, 255};
  for (int i = 0; i < 6; ++i)
    t[250 + i] = {kGreys[i], kGreys[i], kGreys[i]};
  return t;
}

const std::array<RgbColor, 256> &table() {
  static const std::array<RgbColor, 256> t = buildTable();
  return t;
}

} // namespace

RgbColor colorIndexToRgb(int index) {
  if (index < 1 || index > 255)
    return table()[7];
  return table()[static_cast<size_t>(index)];
}

int nearestColorIndex(const RgbColor &rgb) {
  int best = 1;
  long bestDistance = -1;
  for (int i = 1; i <= 255; ++i) {
    const RgbColor &c = table()[static_cast<size_t>(i)];
    long dr = c.red - rgb.red, dg = c.green - rgb.green, db = c.blue - rgb.blue;
    long d = dr * dr + dg * dg + db * db;
    // The strict comparison keeps the first match: pure white is found at 7, not again at 255.
    if (bestDistance < 0 || d < bestDistance) {
      bestDistance = d;
      best = i;
    }
  }
  return best;
}

} // namespace velmora
