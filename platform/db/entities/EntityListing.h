// Lines of an entity's listing on the command line, after the entity
// header: a label and a point, distance or angle, four decimals.
#pragma once

#include "platform/ge/AcGePoint3d.h"
#include "platform/ge/AcGeVector3d.h"

namespace velmora {

void listPoint(const wchar_t *label, const AcGePoint3d &point);
void listVector(const wchar_t *label, const AcGeVector3d &vector);
void listValue(const wchar_t *label, double value);
// Angles are listed in degrees.
void listAngle(const wchar_t *label, double radians);
void listText(const wchar_t *label, const wchar_t *text);

} // namespace velmora
