#include "toolkit/AngleText.h"

#include "toolkit/ToolkitConstants.h"

#include <climits>
#include <cmath>

namespace {

// Degrees, whole minutes and the seconds left, each truncated toward zero
// where whole, keeping the angle's sign.
struct DegreesMinutesSeconds {
  int degrees;
  int minutes;
  double seconds;
};

bool splitDegrees(double degrees, DegreesMinutesSeconds &parts) {
  if (!std::isfinite(degrees) || std::fabs(degrees) >= static_cast<double>(INT_MAX))
    return false;
  parts.degrees = static_cast<int>(degrees);
  const double minutes = (degrees - parts.degrees) * 60.0;
  parts.minutes = static_cast<int>(minutes);
  parts.seconds = (minutes - parts.minutes) * 60.0;
  return true;
}

CString wholeParts(const DegreesMinutesSeconds &parts, const wchar_t *first,
                   const wchar_t *second) {
  CString text;
  text.Format(L"%d%s%d%s%d", parts.degrees, first, parts.minutes, second,
              static_cast<int>(parts.seconds));
  return text;
}

CString degreesMinutesSeconds(const DegreesMinutesSeconds &parts, int precision) {
  CString text;
  switch (precision) {
  case 0:
    text.Format(L"%dd", parts.degrees);
    break;
  case 1:
    text.Format(L"%dd%d'", parts.degrees, parts.minutes);
    break;
  case 3:
    text.Format(L"%dd%d'%d''", parts.degrees, parts.minutes, static_cast<int>(parts.seconds));
    break;
  case 5:
  case 6:
  case 7:
  case 8: {
    static const wchar_t *const kSecondsFormats[] = {L"%dd%d'%0.1lf''", L"%dd%d'%0.2lf''",
                                                     L"%dd%d'%0.3lf''", L"%dd%d'%0.4lf''"};
    text.Format(kSecondsFormats[precision - 5], parts.degrees, parts.minutes, parts.seconds);
    break;
  }
  default:
    break;
  }
  return text;
}

} // namespace

CString AngleText::convertRadToString(const double &angle, const ANGLETYPE &notation,
                                      const int &unitForm, const int &precision) {
  const double degrees = angle * 180.0 / velmora::kPi;
  DegreesMinutesSeconds parts{};
  switch (notation) {
  case kDotDot:
    return splitDegrees(degrees, parts) ? wholeParts(parts, L".", L".") : CString();
  case kSpaceDot:
    return splitDegrees(degrees, parts) ? wholeParts(parts, L" ", L".") : CString();
  case kSpaceSpace:
    return splitDegrees(degrees, parts) ? wholeParts(parts, L" ", L" ") : CString();
  case kByUnitForm:
    break;
  default:
    return CString();
  }
  if (unitForm == 1)
    return splitDegrees(degrees, parts) ? degreesMinutesSeconds(parts, precision) : CString();
  if (precision < 0)
    return CString();
  CString format;
  format.Format(L"%%0.%dlf", precision);
  const double value = unitForm == 0 ? degrees : unitForm == 2 ? degrees * 9.0 / 10.0 : angle;
  CString text;
  text.Format(format.GetString(), value);
  return text;
}
