// What the support tests share: parts with named values set, supports of a
// chosen record version, and records written and read back.
#pragma once

#include "platform/db/MemoryFiler.h"
#include "platform/solid/AcDb3dSolid.h"
#include "support/BodyMeasures.h"
#include "supports/PipeSupportComponent.h"
#include "supports/SupportItemData.h"
#include "toolkit/Create3DSolidFunction.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <utility>
#include <vector>

namespace velmora::test {

// A part of the type whose value k holds v for each {k, v}; the entries
// between them hold 0.
inline SupportItemData supportPart(int type,
                                   std::initializer_list<std::pair<int, double>> values = {}) {
  SupportItemData item;
  item.partType = type;
  for (const auto &[index, value] : values) {
    while (item.values.length() <= index)
      item.values.append(0.0);
    item.values[index] = value;
  }
  return item;
}

// The part with value k changed to v for each {k, v} the part holds.
inline SupportItemData withValues(SupportItemData part,
                                  std::initializer_list<std::pair<int, double>> changes) {
  for (const auto &[index, value] : changes)
    part.setValueInArray(index, value);
  return part;
}

// Success when the part answers false in the draw mode, with direction up
// and normal east from the origin, and the body already in the solid (a
// rod) stays as it was.
inline ::testing::AssertionResult refusesAndKeepsTheBody(const SupportItemData &part,
                                                         int drawMode = 3) {
  const AcGeVector3d up(0, 0, 1), east(1, 0, 0);
  AcDb3dSolid solid;
  if (!supportPart(kRod, {{1, 2}, {2, 10}})
           .DrawSupportSolid(&solid, 3, 1, AcGePoint3d::kOrigin, up, east))
    return ::testing::AssertionFailure() << "no rod to start from";
  const double before = volumeOf(solid);
  if (part.DrawSupportSolid(&solid, drawMode, 1, AcGePoint3d::kOrigin, up, east))
    return ::testing::AssertionFailure() << "built";
  const double after = volumeOf(solid);
  if (std::fabs(after - before) > 1e-9 * before)
    return ::testing::AssertionFailure() << "the body changed from " << before << " to " << after;
  return ::testing::AssertionSuccess();
}

// The share of a thin rod from one point to the other that the body fills:
// 1 where a bolt crosses a gap, 0 where nothing does; -1 when the kernel
// cannot intersect them.
inline double shareFilled(const AcDb3dSolid &body, const AcGePoint3d &from, const AcGePoint3d &to) {
  constexpr double kRod = 0.05;
  AcDb3dSolid probe;
  if (!Create3DSolidFunction::createCylinder(&probe, from, to, kRod))
    return -1;
  AcDb3dSolid inside;
  inside.copyFrom(&body);
  if (inside.booleanOper(AcDb::kBoolIntersect, &probe) != Acad::eOk)
    return -1;
  return volumeOf(inside) / cylinderVolume(kRod, from.distanceTo(to));
}

// A support whose record version the test sets.
struct VersionedSupport : PipeSupportComponent {
  explicit VersionedSupport(int version = 3003) { dbx_component_version = version; }
  void setVersion(int version) { dbx_component_version = version; }
};

// A support of one part placed at the start point along the direction,
// its normal the given one.
inline VersionedSupport placedSupport(const SupportItemData &part, const AcGePoint3d &start,
                                      const AcGeVector3d &direction, const AcGeVector3d &normal) {
  VersionedSupport support;
  support.setStartPointToDraw(start);
  support.setDirection(direction);
  support.setNormal(normal);
  support.setSupportPartsData({part});
  return support;
}

// GeoData of a support: its main outer diameter, no weight, and the
// extension block with the actual support length and offset.
inline AcArray<double> supportGeoData(double length, double offset, double diameter = 4.5) {
  AcArray<double> a;
  for (double v : {diameter, 0.0, -2000.0, length, offset, 0.0, 0.0, 0.0, -2000.0})
    a.append(v);
  return a;
}

// A stacked support (record version 3002) of the parts at the start along
// the direction, its normal given, standing off its pipe by the offset.
inline VersionedSupport stackedSupport(const std::vector<SupportItemData> &parts,
                                       const AcGePoint3d &start, const AcGeVector3d &direction,
                                       const AcGeVector3d &normal, double offset = 0.0) {
  VersionedSupport support(3002);
  support.setGeoData(supportGeoData(0.0, offset), 1);
  support.setStartPointToDraw(start);
  support.setDirection(direction);
  support.setNormal(normal);
  support.setSupportPartsData(parts);
  return support;
}

inline std::vector<SupportItemData> partsOf(const PipeSupportComponent &support) {
  std::vector<SupportItemData> parts;
  support.getSupportPartsData(parts);
  return parts;
}

// The record of an object that files itself, as bytes.
template <class T> std::string recordOf(const T &object) {
  velmora::MemoryFiler filer;
  object.dwgOutFields(&filer);
  return filer.bytes();
}

} // namespace velmora::test
