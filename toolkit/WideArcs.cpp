#include "toolkit/WideArcs.h"
#include "toolkit/UnitFactors.h"

#include "platform/db/entities/AcDbArc.h"
#include "platform/db/entities/AcDbHatch.h"
#include "platform/db/entities/AcDbPolyline.h"
#include "platform/ge/AcGeCircArc2d.h"
#include "platform/ge/AcGeMatrix3d.h"
#include "platform/ge/AcGePoint2d.h"
#include "platform/gi/AcGiSubEntityTraits.h"
#include "platform/gi/AcGiWorldGeometry.h"
#include "toolkit/CurveTools.h"
#include "toolkit/GeometryChecks.h"
#include "toolkit/ToolkitConstants.h"

#include <memory>

using velmora::EntityOutput;

namespace {

constexpr Adesk::Int64 kUnmarked = EntityOutput::kUnmarked;

bool answerOf(const EntityOutput &out) {
  if (out.drawing())
    return out.lastDrawAnswer();
  if (out.collecting() && out.entities())
    return out.entities()->length() != 1;
  return false;
}

bool spansCircle(const AcGePoint3d &a, const AcGePoint3d &b, const AcGePoint3d &c) {
  return std::unique_ptr<AcDbArc>(CurveTools::createArcFrom3Points(a, b, c)) != nullptr;
}

// Two vertices, the first carrying the bulge, placed by the matrix; null
// when the matrix cannot carry an arc (it scales unevenly or flattens).
std::unique_ptr<AcDbPolyline> wideArc(const AcGePoint2d &from, double bulge, const AcGePoint2d &to,
                                      double width, const AcGeMatrix3d &place) {
  auto polyline = std::make_unique<AcDbPolyline>();
  polyline->setConstantWidth(width);
  polyline->addVertexAt(0, from, bulge, -1.0, -1.0, 0);
  polyline->addVertexAt(1, to, 0.0, -1.0, -1.0, 0);
  if (polyline->transformBy(place) != Acad::eOk)
    return nullptr;
  return polyline;
}

} // namespace

// ---- wide arcs -----------------------------------------------------------------

void WideArcs::createFillArc1(EntityOutput &out, const AcGePoint3d &origin, const AcGeVector3d &x,
                              const AcGeVector3d &y, const AcGePoint3d &pA, const AcGePoint3d &pB,
                              const AcGePoint3d &pC, double width) {
  if (!velmora::allFinite({origin, pA, pB, pC}) || !velmora::isFinite(x) || !velmora::isFinite(y) ||
      !velmora::isLineWidth(width) || !spansCircle(pA, pB, pC))
    return;
  const AcGeVector3d z = x.crossProduct(y);
  if (z.isZeroLength())
    return;
  const AcGeMatrix3d fromFrame =
      AcGeMatrix3d::alignCoordSys(origin, x, y, z, AcGePoint3d::kOrigin, AcGeVector3d::kXAxis,
                                  AcGeVector3d::kYAxis, AcGeVector3d::kZAxis);
  const AcGeMatrix3d toFrame =
      AcGeMatrix3d::alignCoordSys(AcGePoint3d::kOrigin, AcGeVector3d::kXAxis, AcGeVector3d::kYAxis,
                                  AcGeVector3d::kZAxis, origin, x, y, z);
  AcGePoint3d a = pA, b = pB, c = pC;
  a.transformBy(fromFrame);
  b.transformBy(fromFrame);
  c.transformBy(fromFrame);
  out.pline(kUnmarked, wideArc(AcGePoint2d(a.x, a.y), CurveTools::GetBulge(a, b, c),
                               AcGePoint2d(c.x, c.y), width, toFrame));
}

bool WideArcs::createFillArc1(AcGiWorldDraw *worldDraw, const AcGePoint3d &origin,
                              const AcGeVector3d &x, const AcGeVector3d &y, const AcGePoint3d &pA,
                              const AcGePoint3d &pB, const AcGePoint3d &pC, double width,
                              AcArray<void *> *entities) {
  EntityOutput out(worldDraw, entities);
  createFillArc1(out, origin, x, y, pA, pB, pC, width);
  return answerOf(out);
}

void WideArcs::createFillArc(EntityOutput &out, const AcGeVector3d &x, const AcGeVector3d &y,
                             const AcGePoint3d &pA, const AcGePoint3d &pB, const AcGePoint3d &pC,
                             double width) {
  AcGeVector3d unitNormal;
  if (!velmora::allFinite({pA, pB, pC}) || !velmora::isFinite(x) || !velmora::isLineWidth(width) ||
      !velmora::unitOf(x.crossProduct(y), unitNormal) || !spansCircle(pA, pB, pC))
    return;
  const AcGeMatrix3d place = AcGeMatrix3d::alignCoordSys(
      AcGePoint3d(pA.x, pA.y, 0.0), AcGeVector3d::kXAxis, AcGeVector3d::kYAxis,
      AcGeVector3d::kZAxis, pA, x, -unitNormal, y);
  out.pline(kUnmarked, wideArc(AcGePoint2d(pA.x, pA.y), CurveTools::GetBulge(pA, pB, pC),
                               AcGePoint2d(pC.x, pC.y), width, place));
}

bool WideArcs::createFillArc(AcGiWorldDraw *worldDraw, const AcGeVector3d &x, const AcGeVector3d &y,
                             const AcGePoint3d &pA, const AcGePoint3d &pB, const AcGePoint3d &pC,
                             double width, AcArray<void *> *entities) {
  EntityOutput out(worldDraw, entities);
  createFillArc(out, x, y, pA, pB, pC, width);
  return answerOf(out);
}

void WideArcs::createFillArc(EntityOutput &out, const AcGeVector3d &x, const AcGeVector3d &y,
                             const AcGePoint3d &start, double chord, int k, double width) {
  AcGeVector3d unitNormal;
  if (!velmora::isFinite(start) || !velmora::isExtent(chord) || k == 0 || !velmora::isFinite(x) ||
      !velmora::isLineWidth(width) || !velmora::unitOf(x.crossProduct(y), unitNormal))
    return;
  const AcGeMatrix3d place = AcGeMatrix3d::alignCoordSys(
      AcGePoint3d::kOrigin, AcGeVector3d::kXAxis, AcGeVector3d::kYAxis, AcGeVector3d::kZAxis, start,
      x, unitNormal * static_cast<double>(k), y);
  out.pline(kUnmarked, wideArc(AcGePoint2d(0.0, 0.0), static_cast<double>(k),
                               AcGePoint2d(chord, 0.0), width, place));
}

bool WideArcs::createFillArc(AcGiWorldDraw *worldDraw, const AcGeVector3d &x, const AcGeVector3d &y,
                             const AcGePoint3d &start, const double &chord, int k, double width,
                             AcArray<void *> *entities) {
  EntityOutput out(worldDraw, entities);
  createFillArc(out, x, y, start, chord, k, width);
  return answerOf(out);
}

// ---- filled disc -------------------------------------------------------------------

void WideArcs::createFillCircle(EntityOutput &out, const AcGeVector3d &x, const AcGeVector3d &y,
                                const AcGePoint3d &centre, double r) {
  AcGeVector3d unitNormal;
  if (!velmora::isFinite(centre) || !velmora::isExtent(r) || !velmora::isFinite(x) ||
      !velmora::unitOf(x.crossProduct(y), unitNormal))
    return;
  const double upper =
      CurveTools::GetBulge(AcGePoint3d(r, 0, 0), AcGePoint3d(0, r, 0), AcGePoint3d(-r, 0, 0));
  const double lower =
      CurveTools::GetBulge(AcGePoint3d(-r, 0, 0), AcGePoint3d(0, -r, 0), AcGePoint3d(r, 0, 0));
  auto polyline = std::make_unique<AcDbPolyline>();
  polyline->setConstantWidth(2.0 * r);
  polyline->addVertexAt(0, AcGePoint2d(r, 0.0), upper, -1.0, -1.0, 0);
  polyline->addVertexAt(1, AcGePoint2d(-r, 0.0), lower, -1.0, -1.0, 0);
  polyline->addVertexAt(2, AcGePoint2d(r, 0.0), 0.0, -1.0, -1.0, 0);
  polyline->setColorIndex(1, true);
  const AcGeMatrix3d place =
      AcGeMatrix3d::alignCoordSys(AcGePoint3d::kOrigin, AcGeVector3d::kXAxis, AcGeVector3d::kYAxis,
                                  AcGeVector3d::kZAxis, centre, unitNormal, x, y);
  if (polyline->transformBy(place) != Acad::eOk)
    return;
  // Drawn through the geometry, the polyline shows the traits' colour: the
  // disc's colour is set on them for the one primitive.
  out.pieceCollectAs(
      kUnmarked,
      [&](AcGiWorldDraw &wd) {
        AcGiSubEntityTraits &traits = wd.subEntityTraits();
        const Adesk::UInt16 was = traits.color();
        traits.setColor(1);
        const Adesk::Boolean answer = wd.geometry().pline(*polyline);
        traits.setColor(was);
        return answer;
      },
      [&](EntityOutput &o) { o.append(polyline.release()); }, [] { return nullptr; });
}

bool WideArcs::createFillCircle(AcGiWorldDraw *worldDraw, const AcGeVector3d &x,
                                const AcGeVector3d &y, const AcGePoint3d &centre, const double &r,
                                int, AcArray<void *> *entities) {
  EntityOutput out(worldDraw, entities);
  createFillCircle(out, x, y, centre, r);
  return answerOf(out);
}

// ---- dots ------------------------------------------------------------------------------

void WideArcs::createBlockCircle(EntityOutput &out, const AcGePoint3d &centre, double d,
                                 const AcGeVector3d &normal) {
  AcGeVector3d unitNormal;
  if (!velmora::isFinite(centre) || !velmora::isExtent(d) || !velmora::unitOf(normal, unitNormal))
    return;
  out.setFillType(kAcGiFillNever);
  const double step = d / 40.0;
  for (int k = 1; k <= 20; ++k)
    out.circle(kUnmarked, centre, k * step, normal);
}

bool WideArcs::createBlockCircle(const AcGePoint3d &centre, const double &d,
                                 AcGiWorldDraw *worldDraw, const AcGeVector3d &normal, short,
                                 AcArray<void *> *entities) {
  EntityOutput out(worldDraw, entities);
  createBlockCircle(out, centre, d, normal);
  return answerOf(out);
}

void WideArcs::createBlockArc(EntityOutput &out, const AcGePoint3d &centre,
                              const AcGeVector3d &normal, const AcGeVector3d &startDirection,
                              AcGiArcType arcType, short flag) {
  AcGeVector3d unitNormal, start;
  if (!velmora::isFinite(centre) || !velmora::unitOf(normal, unitNormal) ||
      !velmora::isFinite(startDirection) ||
      !velmora::unitOf(startDirection.orthoProject(unitNormal), start))
    return;
  const double step = flag == 0 ? 0.625 : 0.625 / velmora::units::kInchToMillimetre;
  // The exploded arcs start where the drawn ones do.
  const double startAngle = unitNormal.perpVector().angleTo(start, unitNormal);
  // Step 0 has no radius: nothing to draw nor to explode.
  for (int i = 1; i < 20; ++i) {
    const double radius = i * step;
    out.piece(
        kUnmarked,
        [&](AcGiWorldDraw &wd) {
          return wd.geometry().circularArc(centre, radius, normal, startDirection, velmora::kPi,
                                           arcType);
        },
        [&]() -> AcDbEntity * {
          return new AcDbArc(centre, unitNormal, radius, startAngle, startAngle + velmora::kPi);
        });
  }
}

void WideArcs::createBlockArc(AcGiWorldDraw *worldDraw, const AcGePoint3d &centre,
                              const AcGeVector3d &normal, const AcGeVector3d &startDirection,
                              double, const AcGiArcType &arcType, short flag,
                              AcArray<void *> *entities) {
  EntityOutput out(worldDraw, entities);
  createBlockArc(out, centre, normal, startDirection, arcType, flag);
}

// ---- hatches -----------------------------------------------------------------------------

AcDbHatch *WideArcs::createHatch(const ACHAR *patternName, const AcGeVector3d &normal, double scale,
                                 AcDbObjectId layer) {
  if (patternName == nullptr)
    return nullptr;
  auto *hatch = new AcDbHatch();
  hatch->setNormal(normal);
  hatch->setDatabaseDefaults();
  hatch->setPatternAngle(0.0);
  hatch->setElevation(0.0);
  hatch->setPatternScale(scale);
  hatch->setPattern(AcDbHatch::kPreDefined, patternName);
  hatch->setHatchStyle(AcDbHatch::kNormal);
  hatch->setAssociative(true);
  hatch->setLayer(layer, true);
  return hatch;
}

void WideArcs::createHatchSolidCircle(EntityOutput &out, const AcGePoint3d &centre, double r,
                                      const AcGeVector3d &x, const AcGeVector3d &y,
                                      const AcGeVector3d &normal) {
  if (!velmora::isFinite(centre) || !velmora::isExtent(r) || !velmora::isFinite(x) ||
      !velmora::isFinite(y) || !velmora::isFinite(normal))
    return;
  std::unique_ptr<AcDbHatch> hatch(
      createHatch(L"SOLID", AcGeVector3d::kZAxis, 0.5, AcDbObjectId::kNull));
  if (!hatch)
    return;
  hatch->setDatabaseDefaults();
  hatch->setAssociative(false);
  hatch->setOriginPoint(AcGePoint2d(0.0, 0.0));
  AcGeCircArc2d circle(AcGePoint2d(0.0, 0.0), r);
  AcGeVoidPointerArray edges;
  edges.append(&circle);
  AcGeIntArray types;
  types.append(AcDbHatch::kCirArc);
  if (hatch->appendLoop(AcDbHatch::kDefault, edges, types) != Acad::eOk)
    return;
  hatch->setElevation(0.0);
  const AcGeMatrix3d place =
      AcGeMatrix3d::alignCoordSys(AcGePoint3d::kOrigin, AcGeVector3d::kXAxis, AcGeVector3d::kYAxis,
                                  AcGeVector3d::kZAxis, centre, x, y, normal);
  // A frame that flattens or stretches the circle makes no circle.
  if (!place.isUniScaledOrtho(AcGeTol(1e-6, 1e-6)) || place.isSingular() ||
      hatch->transformBy(place) != Acad::eOk)
    return;
  out.append(hatch.release());
}

void WideArcs::createHatchSolidCircle(AcArray<void *> *entities, const AcGePoint3d &centre,
                                      const double &r, const AcGeVector3d &x, const AcGeVector3d &y,
                                      const AcGeVector3d &normal) {
  EntityOutput out(nullptr, entities);
  createHatchSolidCircle(out, centre, r, x, y, normal);
}
