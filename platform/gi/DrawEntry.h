// One recorded call of a draw: its arguments as passed, the same in world
// coordinates under the model transforms in force, and the traits in force.
// Fields a kind does not use keep their defaults.
#pragma once

#include "platform/ge/AcGeMatrix3d.h"
#include "platform/ge/AcGePoint3d.h"
#include "platform/ge/AcGeVector3d.h"
#include "platform/gi/AcGiArcType.h"
#include "platform/gi/DrawEntryKind.h"
#include "platform/gi/DrawTraitsState.h"
#include "platform/gi/SharedShells.h"

#include <string>
#include <vector>

namespace velmora {

struct DrawEntry {
  int sequence = 0;
  DrawEntryKind kind = DrawEntryKind::Polyline;
  // How many nested draw() calls enclose the entry (0 at the top).
  int depth = 0;
  DrawTraitsState traits;
  AcGeMatrix3d modelToWorld;

  // Vertices, defining points (three-point forms), mesh and shell vertices,
  // text and ellipse positions; worldPoints are the same under modelToWorld
  // (worldLine points as given).
  std::vector<AcGePoint3d> points;
  std::vector<AcGePoint3d> worldPoints;

  // Circles and arcs by centre, texts, ellipses: radius, normal, start
  // vector and direction as passed and in world. The world normal is a unit
  // vector seen from which the world geometry runs counter-clockwise (a
  // mirror turns it over).
  AcGePoint3d center;
  AcGePoint3d worldCenter;
  double radius = 0.0;
  double worldRadius = 0.0;
  AcGeVector3d normal;
  AcGeVector3d worldNormal;
  bool hasNormal = false;
  AcGeVector3d startVector;
  AcGeVector3d worldStartVector;
  double sweepAngle = 0.0;
  AcGiArcType arcType = kAcGiArcSimple;
  AcGeVector3d direction;
  AcGeVector3d worldDirection;
  Adesk::LongPtr baseSubEntMarker = -1;

  // Mesh size; shell face list (count, then indices).
  Adesk::UInt32 rows = 0;
  Adesk::UInt32 columns = 0;
  std::vector<Adesk::Int32> faces;
  // A shell drawn as one of a set that shares its points (SharedShells),
  // its faces the set's shell's; no set otherwise.
  SharedShellRef shared;

  // Texts: the text, height, width (factor, or the style's measured width
  // for styled text), oblique, raw; mtext width in width.
  std::wstring text;
  double height = 0.0;
  double width = 0.0;
  double oblique = 0.0;
  bool raw = false;

  // pline: the range drawn and, per vertex, bulge and widths.
  Adesk::UInt32 fromIndex = 0;
  Adesk::UInt32 numSegs = 0;
  bool closed = false;
  std::vector<double> bulges;
  std::vector<double> startWidths;
  std::vector<double> endWidths;

  // pushTransform: the matrix pushed (a normal push records its plane
  // transform).
  AcGeMatrix3d transform;

  // drawBegin/drawEnd: the drawable's class and id.
  std::string className;
  Adesk::LongPtr drawableId = 0;
  // A database object's handle, which names it across processes; 0 for
  // anything else.
  Adesk::UInt64 handle = 0;

  // ellipse: major axis, ratio and angles.
  AcGeVector3d majorAxis;
  AcGeVector3d worldMajorAxis;
  double radiusRatio = 0.0;
  double startAngle = 0.0;
  double endAngle = 0.0;

  // hatch: pattern in text, elevation, loops.
  double elevation = 0.0;
  int loopCount = 0;

  // body: volume and extents as given and their world box.
  double volume = 0.0;
  AcGePoint3d extentsMin;
  AcGePoint3d extentsMax;
  AcGePoint3d worldExtentsMin;
  AcGePoint3d worldExtentsMax;
};

} // namespace velmora
