#include "platform/db/AcDbBlockReference.h"
#include "platform/db/entities/AcDb2dPolyline.h"
#include "platform/db/entities/AcDb2dVertex.h"
#include "platform/db/entities/AcDb3dPolyline.h"
#include "platform/db/entities/AcDbArc.h"
#include "platform/db/entities/AcDbCircle.h"
#include "platform/db/entities/AcDbEllipse.h"
#include "platform/db/entities/AcDbLine.h"
#include "platform/db/entities/AcDbMText.h"
#include "platform/db/entities/AcDbObjectIterator.h"
#include "platform/db/entities/AcDbPolyline.h"
#include "platform/db/entities/AcDbSpline.h"
#include "platform/db/entities/AcDbText.h"
#include "platform/ge/AcGeCircArc3d.h"
#include "platform/ge/AcGeEllipArc3d.h"
#include "platform/ge/AcGeInterval.h"
#include "platform/ge/AcGeLineSeg3d.h"
#include "platform/ge/AcGeNurbCurve3d.h"
#include "toolkit/Create3DSolidFunction.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using F = Create3DSolidFunction;

bool near(const AcGePoint3d &a, const AcGePoint3d &b, double tol = 1e-9) {
  return a.distanceTo(b) <= tol;
}

// The geometry curve of a drawing curve, with its ends checked against the
// drawing curve's own.
std::unique_ptr<AcGeCurve3d> geometryWithEndsOf(const AcDbCurve &curve) {
  AcGeCurve3d *out = reinterpret_cast<AcGeCurve3d *>(0x1);
  EXPECT_EQ(F::convertDbCurveToGeCurve(&curve, out), Acad::eOk);
  std::unique_ptr<AcGeCurve3d> owned(out);
  if (!owned)
    return owned;
  AcGeInterval range;
  owned->getInterval(range);
  AcGePoint3d start, end;
  curve.getStartPoint(start);
  curve.getEndPoint(end);
  EXPECT_TRUE(near(owned->evalPoint(range.lowerBound()), start));
  EXPECT_TRUE(near(owned->evalPoint(range.upperBound()), end));
  return owned;
}

TEST(CurveToolsGeometry, TakesLinesArcsCirclesEllipsesAndSplines) {
  {
    SCOPED_TRACE("line");
    AcDbLine line(AcGePoint3d(1, 2, 3), AcGePoint3d(4, 6, 3));
    auto geo = geometryWithEndsOf(line);
    ASSERT_TRUE(geo && geo->isKindOf(AcGe::kLineSeg3d));
  }
  {
    SCOPED_TRACE("arc whose normal is the x axis");
    AcDbArc arc(AcGePoint3d(5, 0, 0), AcGeVector3d::kXAxis, 2.0, 0.3, 2.0);
    auto geo = geometryWithEndsOf(arc);
    ASSERT_TRUE(geo && geo->isKindOf(AcGe::kCircArc3d));
    const AcGePoint3d middle = geo->evalPoint(1.15);
    EXPECT_NEAR(middle.x, 5.0, 1e-12);
    EXPECT_NEAR(middle.distanceTo(AcGePoint3d(5, 0, 0)), 2.0, 1e-12);
  }
  {
    SCOPED_TRACE("arc across its x axis");
    AcDbArc arc(AcGePoint3d(0, 0, 0), 1.0, 1.5 * velmora::kPi, 0.5 * velmora::kPi);
    auto geo = geometryWithEndsOf(arc);
    ASSERT_TRUE(geo);
    EXPECT_TRUE(near(geo->evalPoint(2.0 * velmora::kPi), AcGePoint3d(1, 0, 0)));
  }
  {
    SCOPED_TRACE("circle");
    AcDbCircle circle(AcGePoint3d(1, 1, 1), AcGeVector3d(0, 1, 1), 3.0);
    AcGeCurve3d *out = nullptr;
    ASSERT_EQ(F::convertDbCurveToGeCurve(&circle, out), Acad::eOk);
    std::unique_ptr<AcGeCurve3d> geo(out);
    const AcGeCircArc3d *arc = static_cast<const AcGeCircArc3d *>(geo.get());
    ASSERT_TRUE(geo->isKindOf(AcGe::kCircArc3d));
    EXPECT_TRUE(arc->isClosed());
    EXPECT_NEAR(arc->radius(), 3.0, 1e-12);
    EXPECT_TRUE(arc->normal().isParallelTo(AcGeVector3d(0, 1, 1)));
  }
  {
    SCOPED_TRACE("ellipse whose start angle exceeds its end angle");
    AcDbEllipse ellipse(AcGePoint3d(2, 0, 0), AcGeVector3d::kZAxis, AcGeVector3d(4, 0, 0), 0.5,
                        1.5 * velmora::kPi, 0.5 * velmora::kPi);
    auto geo = geometryWithEndsOf(ellipse);
    ASSERT_TRUE(geo && geo->isKindOf(AcGe::kEllipArc3d));
    const AcGeEllipArc3d *arc = static_cast<const AcGeEllipArc3d *>(geo.get());
    EXPECT_NEAR(arc->majorRadius(), 4.0, 1e-12);
    EXPECT_NEAR(arc->minorRadius(), 2.0, 1e-12);
    EXPECT_NEAR(arc->startAng(), 1.5 * velmora::kPi, 1e-12);
    EXPECT_NEAR(arc->endAng(), 2.5 * velmora::kPi, 1e-12);
  }
  {
    SCOPED_TRACE("spline");
    AcGePoint3dArray controls;
    controls.append(AcGePoint3d(0, 0, 0));
    controls.append(AcGePoint3d(1, 2, 0));
    controls.append(AcGePoint3d(3, 2, 1));
    controls.append(AcGePoint3d(4, 0, 1));
    AcGeDoubleArray knots;
    for (double k : {0.0, 0.0, 0.0, 0.0, 1.0, 1.0, 1.0, 1.0})
      knots.append(k);
    AcDbSpline spline(3, false, false, false, controls, knots, AcGeDoubleArray());
    auto geo = geometryWithEndsOf(spline);
    ASSERT_TRUE(geo && geo->isKindOf(AcGe::kNurbCurve3d));
    AcGePoint3d onSpline;
    ASSERT_EQ(spline.getPointAtParam(0.3, onSpline), Acad::eOk);
    EXPECT_TRUE(near(geo->evalPoint(0.3), onSpline));
  }
}

TEST(CurveToolsGeometry, AnswersOneAndNoCurveForWhatItDoesNotTake) {
  AcGePoint3dArray points;
  points.append(AcGePoint3d(0, 0, 0));
  points.append(AcGePoint3d(1, 0, 0));
  AcDb3dPolyline polyline3d(AcDb::k3dSimplePoly, points);
  AcDbPolyline light;
  light.addVertexAt(0, AcGePoint2d(0, 0));
  light.addVertexAt(1, AcGePoint2d(1, 0), 0.5);
  AcDb2dPolyline polyline2d(AcDb::k2dSimplePoly, points);
  AcDbSpline nullSpline;
  const AcDbCurve *curves[] = {nullptr, &polyline3d, &light, &polyline2d, &nullSpline};
  for (const AcDbCurve *curve : curves) {
    AcGeCurve3d *out = reinterpret_cast<AcGeCurve3d *>(0x1);
    EXPECT_EQ(F::convertDbCurveToGeCurve(curve, out), Acad::eNotImplementedYet);
    EXPECT_EQ(out, nullptr);
  }
}

AcDb2dPolyline *bulgedPolyline(AcDb::Poly2dType type) {
  AcGePoint3dArray points;
  points.append(AcGePoint3d(0, 0, 0));
  points.append(AcGePoint3d(4, 0, 0));
  points.append(AcGePoint3d(4, 3, 0));
  AcGeDoubleArray bulges;
  bulges.append(0.0);
  bulges.append(1.0);
  bulges.append(0.0);
  return new AcDb2dPolyline(type, points, 2.5, Adesk::kTrue, 0.25, 0.5, &bulges);
}

void expectSameVertices(const AcDbPolyline &light) {
  ASSERT_EQ(light.numVerts(), 3u);
  const AcGePoint2d expected[] = {{0, 0}, {4, 0}, {4, 3}};
  for (unsigned int i = 0; i < 3; ++i) {
    AcGePoint2d p;
    light.getPointAt(i, p);
    EXPECT_NEAR(p.distanceTo(expected[i]), 0.0, 1e-9) << i;
  }
  double bulge = 0.0;
  light.getBulgeAt(1, bulge);
  EXPECT_DOUBLE_EQ(bulge, 1.0);
  EXPECT_TRUE(light.isClosed());
  EXPECT_DOUBLE_EQ(light.elevation(), 2.5);
}

TEST(CurveToolsLightPolyline, ConvertsSimplePolylinesAndRefusesSplineFitOnes) {
  AcDbPolyline *out = reinterpret_cast<AcDbPolyline *>(0x1);
  EXPECT_EQ(F::poly2dToLWPoly(nullptr, out), Acad::eInvalidInput);
  std::unique_ptr<AcDb2dPolyline> cubic(bulgedPolyline(AcDb::k2dCubicSplinePoly));
  EXPECT_EQ(F::poly2dToLWPoly(cubic.get(), out), Acad::eNotImplementedYet);
  EXPECT_EQ(out, reinterpret_cast<AcDbPolyline *>(0x1));

  std::unique_ptr<AcDb2dPolyline> simple(bulgedPolyline(AcDb::k2dSimplePoly));
  out = nullptr;
  ASSERT_EQ(F::poly2dToLWPoly(simple.get(), out), Acad::eOk);
  std::unique_ptr<AcDbPolyline> light(out);
  expectSameVertices(*light);
  EXPECT_EQ(light->database(), nullptr);
}

TEST(CurveToolsLightPolyline, ConvertsByHandAndLeavesTheSourceAsItWas) {
  EXPECT_EQ(F::convertFromOld(nullptr), nullptr);
  std::unique_ptr<AcDb2dPolyline> source(bulgedPolyline(AcDb::k2dSimplePoly));
  source->setColorIndex(3);
  source->setThickness(1.5);
  std::unique_ptr<AcDbPolyline> light(F::convertFromOld(source.get()));
  ASSERT_TRUE(light);
  expectSameVertices(*light);
  double startWidth = 0.0, endWidth = 0.0;
  light->getWidthsAt(0, startWidth, endWidth);
  EXPECT_DOUBLE_EQ(startWidth, 0.25);
  EXPECT_DOUBLE_EQ(endWidth, 0.5);
  EXPECT_DOUBLE_EQ(light->thickness(), 1.5);
  EXPECT_EQ(light->colorIndex(), 3);
  EXPECT_EQ(light->normal(), source->normal());

  // A tilted polyline is converted in its own plane and keeps its place.
  const AcGeVector3d tilted = AcGeVector3d(0, 1, 1).normal();
  source->setNormal(tilted);
  std::vector<AcGePoint3d> before;
  std::unique_ptr<AcDbObjectIterator> it(source->vertexIterator());
  for (it->start(); !it->done(); it->step())
    before.push_back(source->vertexPosition(*AcDb2dVertex::cast(it->entity())));
  light.reset(F::convertFromOld(source.get()));
  ASSERT_TRUE(light);
  EXPECT_TRUE(light->normal().isEqualTo(tilted, AcGeTol(1e-9, 1e-9)));
  size_t i = 0;
  for (it->start(); !it->done(); it->step(), ++i)
    EXPECT_TRUE(near(source->vertexPosition(*AcDb2dVertex::cast(it->entity())), before[i], 1e-9));
  AcGePoint3d first;
  light->getPointAt(0, first);
  EXPECT_TRUE(near(first, before[0], 1e-9));
}

TEST(CurveToolsClone, CopiesEachSimpleKindWithItsOwnProperties) {
  AcDbCircle circle(AcGePoint3d(1, 2, 3), AcGeVector3d(0, 0, -1), 4.0);
  circle.setThickness(2.0);
  circle.setColorIndex(5);
  std::unique_ptr<AcDbEntity> copy(F::cloneEntity(&circle));
  const AcDbCircle *circleCopy = AcDbCircle::cast(copy.get());
  ASSERT_NE(circleCopy, nullptr);
  EXPECT_EQ(circleCopy->center(), circle.center());
  EXPECT_DOUBLE_EQ(circleCopy->radius(), 4.0);
  EXPECT_DOUBLE_EQ(circleCopy->thickness(), 2.0);
  EXPECT_EQ(circleCopy->normal(), circle.normal());
  // No other property is carried.
  EXPECT_NE(circleCopy->colorIndex(), 5);

  AcDbArc arc(AcGePoint3d(0, 0, 1), AcGeVector3d::kYAxis, 2.0, 0.5, 4.0);
  copy.reset(F::cloneEntity(&arc));
  const AcDbArc *arcCopy = AcDbArc::cast(copy.get());
  ASSERT_NE(arcCopy, nullptr);
  EXPECT_DOUBLE_EQ(arcCopy->startAngle(), 0.5);
  EXPECT_DOUBLE_EQ(arcCopy->endAngle(), 4.0);
  EXPECT_EQ(arcCopy->normal(), AcGeVector3d::kYAxis);

  AcDbLine line(AcGePoint3d(1, 1, 1), AcGePoint3d(2, 3, 4));
  copy.reset(F::cloneEntity(&line));
  ASSERT_NE(AcDbLine::cast(copy.get()), nullptr);
  EXPECT_EQ(AcDbLine::cast(copy.get())->endPoint(), AcGePoint3d(2, 3, 4));

  AcDbEllipse ellipse(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, AcGeVector3d(0, 3, 0), 0.25, 0.0,
                      velmora::kPi);
  copy.reset(F::cloneEntity(&ellipse));
  const AcDbEllipse *ellipseCopy = AcDbEllipse::cast(copy.get());
  ASSERT_NE(ellipseCopy, nullptr);
  EXPECT_EQ(ellipseCopy->majorAxis(), AcGeVector3d(0, 3, 0));
  EXPECT_DOUBLE_EQ(ellipseCopy->radiusRatio(), 0.25);
  EXPECT_DOUBLE_EQ(ellipseCopy->endAngle(), velmora::kPi);

  AcDbText text(AcGePoint3d(1, 0, 0), L"DN 50", AcDbObjectId::kNull, 2.5, 0.3);
  text.setHorizontalMode(AcDb::kTextCenter);
  text.setWidthFactor(0.8);
  copy.reset(F::cloneEntity(&text));
  const AcDbText *textCopy = AcDbText::cast(copy.get());
  ASSERT_NE(textCopy, nullptr);
  EXPECT_EQ(std::wstring(textCopy->textStringConst()), L"DN 50");
  EXPECT_DOUBLE_EQ(textCopy->height(), 2.5);
  EXPECT_DOUBLE_EQ(textCopy->rotation(), 0.3);
  EXPECT_DOUBLE_EQ(textCopy->widthFactor(), 0.8);
  EXPECT_EQ(textCopy->horizontalMode(), AcDb::kTextCenter);

  AcDbMText mtext;
  mtext.setLocation(AcGePoint3d(3, 3, 0));
  mtext.setTextHeight(1.25);
  mtext.setWidth(40.0);
  mtext.setContents(L"Line 1\\PLine 2");
  copy.reset(F::cloneEntity(&mtext));
  const AcDbMText *mtextCopy = AcDbMText::cast(copy.get());
  ASSERT_NE(mtextCopy, nullptr);
  EXPECT_EQ(std::wstring(mtextCopy->contentsConst()), L"Line 1\\PLine 2");
  EXPECT_DOUBLE_EQ(mtextCopy->width(), 40.0);
  EXPECT_EQ(mtextCopy->location(), AcGePoint3d(3, 3, 0));
}

TEST(CurveToolsClone, CopiesSplinesAndLightPolylines) {
  AcGePoint3dArray controls;
  for (const AcGePoint3d &p : {AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 0), AcGePoint3d(2, 0, 0)})
    controls.append(p);
  AcGeDoubleArray knots, weights;
  for (double k : {0.0, 0.0, 0.0, 1.0, 1.0, 1.0})
    knots.append(k);
  for (double w : {1.0, 0.5, 1.0})
    weights.append(w);
  AcDbSpline spline(2, true, false, false, controls, knots, weights);
  std::unique_ptr<AcDbEntity> copy(F::cloneEntity(&spline));
  const AcDbSpline *splineCopy = AcDbSpline::cast(copy.get());
  ASSERT_NE(splineCopy, nullptr);
  AcGePoint3d a, b;
  spline.getPointAtParam(0.4, a);
  splineCopy->getPointAtParam(0.4, b);
  EXPECT_TRUE(near(a, b));
  EXPECT_TRUE(splineCopy->isRational());

  // A closed polyline copies open, with the same vertices and bulges.
  AcDbPolyline closed;
  closed.addVertexAt(0, AcGePoint2d(0, 0), 0.0, 0.1, 0.3);
  closed.addVertexAt(1, AcGePoint2d(5, 0), -0.5, 0.3, 0.1);
  closed.addVertexAt(2, AcGePoint2d(5, 5));
  closed.setClosed(Adesk::kTrue);
  closed.setElevation(7.0);
  copy.reset(F::cloneEntity(&closed));
  const AcDbPolyline *lightCopy = AcDbPolyline::cast(copy.get());
  ASSERT_NE(lightCopy, nullptr);
  EXPECT_FALSE(lightCopy->isClosed());
  ASSERT_EQ(lightCopy->numVerts(), 3u);
  double bulge = 0.0, startWidth = 0.0, endWidth = 0.0;
  lightCopy->getBulgeAt(1, bulge);
  EXPECT_DOUBLE_EQ(bulge, -0.5);
  EXPECT_DOUBLE_EQ(lightCopy->elevation(), 7.0);
  // Widths that vary along the source survive the copy.
  lightCopy->getWidthsAt(0, startWidth, endWidth);
  EXPECT_DOUBLE_EQ(startWidth, 0.1);
  EXPECT_DOUBLE_EQ(endWidth, 0.3);

  AcDbPolyline wide;
  wide.addVertexAt(0, AcGePoint2d(0, 0));
  wide.addVertexAt(1, AcGePoint2d(1, 0));
  wide.setConstantWidth(0.75);
  copy.reset(F::cloneEntity(&wide));
  double width = 0.0;
  ASSERT_EQ(AcDbPolyline::cast(copy.get())->getConstantWidth(width), Acad::eOk);
  EXPECT_DOUBLE_EQ(width, 0.75);
}

TEST(CurveToolsClone, AnswersNullForOtherKinds) {
  EXPECT_EQ(F::cloneEntity(nullptr), nullptr);
  AcDbBlockReference reference(AcGePoint3d::kOrigin, AcDbObjectId::kNull);
  EXPECT_EQ(F::cloneEntity(&reference), nullptr);
  AcGePoint3dArray points;
  points.append(AcGePoint3d(0, 0, 0));
  points.append(AcGePoint3d(1, 0, 0));
  AcDb3dPolyline polyline(AcDb::k3dSimplePoly, points);
  EXPECT_EQ(F::cloneEntity(&polyline), nullptr);
}

TEST(CurveToolsPointAtEntity, TakesTheMiddleOfTheParameterSpan) {
  AcDbPolyline twoVertices;
  twoVertices.addVertexAt(0, AcGePoint2d(0, 0));
  twoVertices.addVertexAt(1, AcGePoint2d(6, 2));
  AcGePoint3d point(9, 9, 9);
  F::getPointAtEntity(&twoVertices, point);
  EXPECT_TRUE(near(point, AcGePoint3d(3, 1, 0)));

  AcDbLine line(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0));
  F::getPointAtEntity(&line, point);
  EXPECT_TRUE(near(point, AcGePoint3d(5, 0, 0)));

  // An arc from 3 to 4 radians: half the span lies outside it, so the start
  // point stays.
  AcDbArc arc(AcGePoint3d::kOrigin, 1.0, 3.0, 4.0);
  F::getPointAtEntity(&arc, point);
  AcGePoint3d start;
  arc.getStartPoint(start);
  EXPECT_TRUE(near(point, start));

  point.set(9, 9, 9);
  F::getPointAtEntity(nullptr, point);
  AcDbText text(AcGePoint3d(1, 1, 1), L"x");
  F::getPointAtEntity(&text, point);
  EXPECT_EQ(point, AcGePoint3d(9, 9, 9));
}

} // namespace
