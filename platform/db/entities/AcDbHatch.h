// A hatch kept as a record: pattern, style, plane and boundary loops (edge
// loops of lines, circular and elliptic arcs, or polyline loops of 2D
// vertices with bulges). No pattern lines are computed; it draws its loop
// outlines, filled for the "SOLID" pattern.
#pragma once

#include "platform/db/AcDbEntity.h"
#include "platform/ge/AcGeArrays.h"

#include <string>
#include <vector>

using AcGeVoidPointerArray = AcArray<void *>;

class AcDbHatch : public AcDbEntity {
  VELMORA_RX_DECLARE_MEMBERS(AcDbHatch);

public:
  enum HatchPatternType { kUserDefined = 0, kPreDefined = 1, kCustomDefined = 2 };
  enum HatchStyle { kNormal = 0, kOuter = 1, kIgnore = 2 };
  enum HatchLoopType { kDefault = 0, kExternal = 1, kPolyline = 2, kDerived = 4, kTextbox = 8, kOutermost = 0x10 };
  enum HatchEdgeType { kLine = 1, kCirArc = 2, kEllArc = 3, kSpline = 4 };

  AcDbHatch();
  ~AcDbHatch() override;

  AcGeVector3d normal() const;
  Acad::ErrorStatus setNormal(const AcGeVector3d &normal);
  double elevation() const;
  Acad::ErrorStatus setElevation(double elevation);
  HatchPatternType patternType() const;
  const ACHAR *patternName() const;
  Acad::ErrorStatus setPattern(HatchPatternType type, const ACHAR *name);
  double patternAngle() const;
  Acad::ErrorStatus setPatternAngle(double angle);
  double patternScale() const;
  Acad::ErrorStatus setPatternScale(double scale);
  HatchStyle hatchStyle() const;
  Acad::ErrorStatus setHatchStyle(HatchStyle style);
  bool associative() const;
  Acad::ErrorStatus setAssociative(bool associative);
  AcGePoint2d originPoint() const;
  Acad::ErrorStatus setOriginPoint(const AcGePoint2d &origin);
  bool isSolidFill() const;

  // Edges: AcGeLineSeg2d (1), AcGeCircArc2d (2), AcGeEllipArc2d (3), as
  // pointers the caller keeps; other kinds are refused (eInvalidInput).
  Acad::ErrorStatus appendLoop(Adesk::Int32 loopType, const AcGeVoidPointerArray &edgePtrs,
                               const AcGeIntArray &edgeTypes);
  // A polyline loop; bulges may be shorter than the vertices (missing ones
  // are 0).
  Acad::ErrorStatus appendLoop(Adesk::Int32 loopType, const AcGePoint2dArray &vertices,
                               const AcGeDoubleArray &bulges);
  int numLoops() const;
  Adesk::Int32 loopTypeAt(int loopIndex) const;
  Acad::ErrorStatus removeLoopAt(int loopIndex);
  // Outline of a loop in world coordinates (arcs sampled, first point
  // repeated at the end).
  Acad::ErrorStatus getLoopOutline(int loopIndex, AcGePoint3dArray &points) const;
  // Nothing to compute for a record-only hatch.
  Acad::ErrorStatus evaluateHatch(bool underEstimateNumLines = false);

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler *filer) const override;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler *filer) override;

  Adesk::Boolean subWorldDraw(AcGiWorldDraw *mode) override;
  void subList() const override;
  Acad::ErrorStatus subTransformBy(const AcGeMatrix3d &xform) override;
  Acad::ErrorStatus subGetGeomExtents(AcDbExtents &extents) const override;

private:
  struct Edge {
    Adesk::Int32 type = kLine;
    AcGePoint2d start;    // line start; arc centre
    AcGePoint2d end;      // line end
    AcGeVector2d major;   // circle: reference direction; ellipse: unit major axis
    AcGeVector2d minor;   // ellipse: unit minor axis
    double radius = 0.0;  // circle radius; ellipse major radius
    double minorRadius = 0.0;
    double startAngle = 0.0;
    double endAngle = 0.0;
    bool clockwise = false;
  };
  struct Loop {
    Adesk::Int32 type = kDefault;
    bool isPolyline = false;
    std::vector<Edge> edges;
    std::vector<AcGePoint2d> vertices;
    std::vector<double> bulges;
  };

  // The loop's outline in ECS 2D coordinates.
  std::vector<AcGePoint2d> loopOutline2d(const Loop &loop) const;

  AcGeVector3d mNormal = AcGeVector3d::kZAxis;
  double mElevation = 0.0;
  HatchPatternType mPatternType = kPreDefined;
  std::wstring mPatternName = L"SOLID";
  double mPatternAngle = 0.0;
  double mPatternScale = 1.0;
  HatchStyle mStyle = kNormal;
  bool mAssociative = false;
  AcGePoint2d mOrigin;
  std::vector<Loop> mLoops;
};
