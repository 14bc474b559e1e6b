/*
 * Prints single listing lines, with labels right-aligned in 18 columns so that the values line up
 * under each other.
 */
#include "platform/db/entities/EntityListing.h"

#include "platform/rx/AcutPrintf.h"

namespace velmora {

void listPoint(const wchar_t *label, const AcGePoint3d &p) {
  acutPrintf(L"%18s X=%.4f  Y=%.4f  Z=%.4f\n", label, p.x, p.y, p.z);
}

void listVector(const wchar_t *label, const AcGeVector3d &v) {
  acutPrintf(L"%18s X=%.4f  Y=%.4f  Z=%.4f\n", label, v.x, v.y, v.z);
}

void listValue(const wchar_t *label, double value) { acutPrintf(L"%18s %.4f\n", label, value); }

// Converts with 180/pi before printing, so pi/2 is listed as 90.0000.
void listAngle(const wchar_t *label, double radians) {
  acutPrintf(L"%18s %.4f\n", label, radians * 57.29577951308232);
}

void listText(const wchar_t *label, const wchar_t *text) { acutPrintf(L"%18s %s\n", label, text); }

} // namespace velmora
