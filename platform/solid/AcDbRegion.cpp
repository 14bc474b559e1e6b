/*
 * Keeps a planar region as a kernel body and builds it from curves, measures, combines, files,
 * draws and explodes it. Readers query the body, and mutators replace its shape as a whole once a
 * new one has been made, so a failed boolean or transform leaves the old shape in place.
 * Subtraction first tries to build the face directly when circles bound it, then falls back on the
 * kernel's boolean; both routes empty the regions subtracted. Filing writes a version and a binary
 * chunk, which may be turned back into a shape later than the fields around it.
 */
#include "platform/solid/AcDbRegion.h"

#include "platform/db/AcDbDwgFiler.h"
#include "platform/gi/AcGiGeometry.h"
#include "platform/gi/AcGiWorldDraw.h"
#include "platform/gi/AcGiWorldGeometry.h"
#include "platform/solid/SolidBooleans.h"
#include "platform/solid/SolidFaultInjection.h"
#include "platform/solid/detail/BodyArchive.h"
#include "platform/solid/detail/BodyMesh.h"
#include "platform/solid/detail/BodyShape.h"
#include "platform/solid/detail/CurveEdgeBuilder.h"
#include "platform/solid/detail/EntityCurves.h"
#include "platform/solid/detail/GeConversion.h"
#include "platform/solid/detail/KernelCall.h"
#include "platform/solid/detail/RegionFaceBuilder.h"
#include "platform/solid/detail/ShapeMeasure.h"

#include <BRepAdaptor_Curve.hxx>
#include <BRepAlgoAPI_Common.hxx>
#include <BRepAlgoAPI_Cut.hxx>
#include <BRepAlgoAPI_Fuse.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepBuilderAPI_Transform.hxx>
#include <BRepGProp.hxx>
#include <BRepTools_WireExplorer.hxx>
#include <BRep_Tool.hxx>
#include <GProp_GProps.hxx>
#include <Geom_Plane.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_ListOfShape.hxx>
#include <TopoDS.hxx>
#include <gp_Pln.hxx>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

VELMORA_RX_DEFINE_DXF_MEMBERS(AcDbRegion, AcDbEntity, 0, 0, 0, L"REGION", L"");

namespace {

// Takes the first face in the kernel's exploration order. A null shape and a shape without faces
// both give a null face, so callers test IsNull.
TopoDS_Face firstFace(const TopoDS_Shape &shape) {
  if (shape.IsNull())
    return TopoDS_Face();
  TopExp_Explorer it(shape, TopAbs_FACE);
  return it.More() ? TopoDS::Face(it.Current()) : TopoDS_Face();
}

// The face's normal, its orientation taken into account.
bool normalOf(const TopoDS_Face &face, gp_Dir &normal) {
  // The test is on the kind of surface, not on flatness: a flat face held as a B-spline fails here
  // too.
  Handle(Geom_Plane) plane = Handle(Geom_Plane)::DownCast(BRep_Tool::Surface(face));
  if (plane.IsNull())
    return false;
  normal = plane->Axis().Direction();
  // A reversed face uses its plane from the other side: a plane axis of (0, 0, 1) gives the normal
  // (0, 0, -1).
  if (face.Orientation() == TopAbs_REVERSED)
    normal.Reverse();
  return true;
}

// A whole circle bounding a face: its curve and its edge (oriented as the
// face runs it).
struct CircleBound {
  gp_Circ circle;
  TopoDS_Edge edge;
};

// The circle of a wire of one closed circular edge.
bool roundOfWire(const TopoDS_Shape &wire, CircleBound &round) {
  TopoDS_Edge edge;
  if (!velmora::CurveEdgeBuilder::soleEdgeOf(wire, edge))
    return false;
  const BRepAdaptor_Curve curve(edge);
  // A half circle has the type of a circle too, so the closed test is what turns arcs away.
  if (curve.GetType() != GeomAbs_Circle || !curve.IsClosed())
    return false;
  round = {curve.Circle(), edge};
  return true;
}

// A face every wire of which is one whole circle: its rim (the largest, the
// others lie inside it) and its holes.
bool roundsOf(const TopoDS_Face &face, CircleBound &rim, std::vector<CircleBound> &holes) {
  if (face.IsNull())
    return false;
  std::vector<CircleBound> rounds;
  for (TopExp_Explorer wires(face, TopAbs_WIRE); wires.More(); wires.Next()) {
    CircleBound round;
    // One wire of another form rejects the whole face, and rim and holes keep what they held.
    if (!roundOfWire(wires.Current(), round))
      return false;
    rounds.push_back(round);
  }
  if (rounds.empty())
    return false;
  // The rim is found by size and not by the order of the wires: radii 2, 10 and 3 give the rim 10
  // and the holes 2 and 3.
  const auto largest =
      std::max_element(rounds.begin(), rounds.end(), [](const CircleBound &a, const CircleBound &b) {
        return a.circle.Radius() < b.circle.Radius();
      });
  // Copied before the erase, which invalidates the iterator.
  rim = *largest;
  rounds.erase(largest);
  holes = std::move(rounds);
  return true;
}

// The round bounding a face of one wire only.
bool soleRound(const TopoDS_Face &face, CircleBound &round) {
  CircleBound rim;
  std::vector<CircleBound> holes;
  if (!roundsOf(face, rim, holes) || !holes.empty())
    return false;
  round = rim;
  return true;
}

// Whether the circle lies wholly inside the rim in its plane (of that
// normal), clear of every hole.
bool holeFits(const gp_Circ &rim, const std::vector<CircleBound> &holes, const gp_Dir &normal,
              const gp_Circ &small) {
  // Grows with the rim but never drops below 1e-9: a rim of radius 50 gives 5e-8, one of radius
  // 0.2 gives 1e-9.
  const double tolerance = 1.0e-9 * std::max(1.0, rim.Radius());
  const gp_Vec offset(rim.Location(), small.Location());
  // The axes may point opposite ways, as only the line counts. Touching the rim is refused: in a
  // rim of 10, a circle of radius 3 at distance 7 reaches 10 and fails, while at distance 6 it
  // reaches 9 and passes. The negated comparisons also refuse NaN.
  if (!small.Axis().Direction().IsParallel(normal, 1.0e-12) ||
      std::fabs(offset.Dot(gp_Vec(normal))) > tolerance || !(small.Radius() > tolerance) ||
      !(offset.Magnitude() + small.Radius() < rim.Radius() - tolerance))
    return false;
  // Touching a hole is refused as well: radii 2 and 3 at distance 5 leave no gap.
  for (const CircleBound &hole : holes)
    if (!(hole.circle.Location().Distance(small.Location()) >
          hole.circle.Radius() + small.Radius() + tolerance))
      return false;
  return true;
}

// The wire of the round's own edge running counter-clockwise about the
// normal (a rim) or clockwise (a hole): no edge is made again.
TopoDS_Wire wireOf(const CircleBound &round, const gp_Dir &normal, bool counterClockwise) {
  const bool along = round.circle.Axis().Direction().Dot(normal) > 0.0;
  const bool forward = round.edge.Orientation() != TopAbs_REVERSED;
  TopoDS_Wire wire = BRepBuilderAPI_MakeWire(round.edge);
  // Two reversals cancel out: a circle whose axis opposes the normal, run by a reversed edge, goes
  // counter-clockwise about the normal, so a rim made of it is not turned.
  if ((along == forward) != counterClockwise)
    wire.Reverse();
  return wire;
}

// The plane face inside the rim less the holes, facing along the normal.
bool faceOfRounds(const CircleBound &rim, const std::vector<CircleBound> &holes, const gp_Dir &normal,
                  TopoDS_Face &face) {
  return velmora::kernelCall([&] {
    // Standard_False turns off the kernel's own check that the wire bounds a finite area, so the
    // direction from wireOf decides which side is the face. A clockwise rim would bound the plane
    // outside it.
    BRepBuilderAPI_MakeFace make(gp_Pln(rim.circle.Location(), normal), wireOf(rim, normal, true),
                                 Standard_False);
    for (const CircleBound &hole : holes)
      make.Add(wireOf(hole, normal, false));
    if (!make.IsDone())
      return false;
    face = make.Face();
    return !face.IsNull();
  });
}

// The face bounded by circles (a disc, or a disc with round holes) with one
// more hole where a disc lies wholly inside it in its plane, clear of its
// holes: the kernel's planar cut gives the same face at many times the cost.
// False when the two are not such faces.
bool ringOf(const TopoDS_Face &outer, const TopoDS_Face &inner, TopoDS_Face &ring) {
  CircleBound big, small;
  std::vector<CircleBound> holes;
  gp_Dir normal;
  // The order matters: holeFits reads the rim, the holes, the small circle and the normal that the
  // tests before it fill in.
  if (!roundsOf(outer, big, holes) || !soleRound(inner, small) || !normalOf(outer, normal) ||
      !holeFits(big.circle, holes, normal, small.circle))
    return false;
  holes.push_back(small);
  return faceOfRounds(big, holes, normal, ring);
}

} // namespace

AcDbRegion::AcDbRegion() : mBody(std::make_unique<velmora::BodyShape>()) {}

AcDbRegion::~AcDbRegion() = default;

// Turns all curves into pieces before any face is built, so an entity that gives no path ends the
// call with nothing appended. The regions are allocated here and handed over through the array.
Acad::ErrorStatus AcDbRegion::createFromCurves(const AcDbVoidPtrArray &curveSegments,
                                               AcDbVoidPtrArray &regions) {
  std::vector<velmora::RegionPiece> pieces;
  for (int i = 0; i < curveSegments.length(); ++i) {
    const AcDbEntity *entity = static_cast<const AcDbEntity *>(curveSegments[i]);
    velmora::CurvePath path;
    velmora::RegionPiece piece;
    if (!velmora::EntityCurves::pathOf(entity, path, &piece.hasNormal, &piece.normal))
      return Acad::eInvalidInput;
    if (!velmora::CurveEdgeBuilder::edgesOf(path, piece.edges))
      continue; // a curve of no length closes nothing
    piece.start = velmora::toGp(path.pieces.front().startPoint());
    piece.end = velmora::toGp(path.pieces.back().endPoint());
    // Ends within 1e-12 of each other close the piece even when the path is not marked closed; a
    // gap of 1e-9 leaves it open.
    piece.closed = path.closed || piece.start.Distance(piece.end) <= 1.0e-12;
    pieces.push_back(piece);
  }
  // Comes after the input checks, so unusable input is still reported as eInvalidInput when a
  // failure is injected.
  if (velmora::SolidFaultInjection::shouldFail(velmora::SolidFaultInjection::kRegion))
    return Acad::eGeneralModelingFailure;
  for (const TopoDS_Face &face : velmora::RegionFaceBuilder::build(pieces)) {
    AcDbRegion *region = new AcDbRegion();
    region->body().setShape(face);
    regions.append(region);
  }
  return Acad::eOk;
}

bool AcDbRegion::isNull() const {
  assertReadEnabled();
  // Looks for a face, not just a shape: a body of loose edges counts as null.
  return firstFace(mBody->shape()).IsNull();
}

Acad::ErrorStatus AcDbRegion::getPlane(AcGePlane &regionPlane) const {
  AcGeVector3d normal;
  // Also does the read check and turns away a body without a planar first face before the kernel
  // integrates over it.
  const Acad::ErrorStatus status = getNormal(normal);
  if (status != Acad::eOk)
    return status;
  // The plane's origin is the centre of mass of the area, which need not lie on the region: for a
  // ring of two concentric circles it is in the middle of the hole.
  GProp_GProps props;
  BRepGProp::SurfaceProperties(mBody->shape(), props);
  regionPlane = AcGePlane(velmora::toGe(props.CentreOfMass()), normal);
  return Acad::eOk;
}

// The first face answers for the whole region. The normal is written only on success.
Acad::ErrorStatus AcDbRegion::getNormal(AcGeVector3d &normal) const {
  assertReadEnabled();
  const TopoDS_Face face = firstFace(mBody->shape());
  if (face.IsNull())
    return Acad::eDegenerateGeometry;
  Handle(Geom_Plane) plane = Handle(Geom_Plane)::DownCast(BRep_Tool::Surface(face));
  if (plane.IsNull())
    return Acad::eDegenerateGeometry;
  gp_Dir direction = plane->Axis().Direction();
  if (face.Orientation() == TopAbs_REVERSED)
    direction.Reverse();
  normal = velmora::toGe(direction);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbRegion::getArea(double &area) const {
  assertReadEnabled();
  if (mBody->isEmpty())
    return Acad::eDegenerateGeometry;
  area = velmora::ShapeMeasure::area(mBody->shape());
  return Acad::eOk;
}

Acad::ErrorStatus AcDbRegion::getPerimeter(double &perimeter) const {
  assertReadEnabled();
  if (mBody->isEmpty())
    return Acad::eDegenerateGeometry;
  // Linear properties give length as mass, and holes count as well as the rim: a disc of radius 2
  // with a hole of radius 1 gives 2 pi (2 + 1), about 18.85.
  GProp_GProps props;
  BRepGProp::LinearProperties(mBody->shape(), props);
  perimeter = props.Mass();
  return Acad::eOk;
}

// On success this region takes the result and the other is emptied, which is why both must be open
// for write. On failure both keep their shapes.
Acad::ErrorStatus AcDbRegion::booleanOper(AcDb::BoolOperType operation, AcDbRegion *otherRegion) {
  if (otherRegion == nullptr || otherRegion == this)
    return Acad::eInvalidInput;
  assertWriteEnabled();
  otherRegion->assertWriteEnabled();
  const TopoDS_Face mine = firstFace(mBody->shape());
  const TopoDS_Face theirs = firstFace(otherRegion->body().shape());
  if (mine.IsNull() || theirs.IsNull())
    return Acad::eInvalidInput;
  TopoDS_Face ring;
  // When the faces are not of the round kind, or the new face cannot be made, ringOf answers false
  // and the general cut below does the work.
  if (operation == AcDb::kBoolSubtract && ringOf(mine, theirs, ring)) {
    mBody->setShape(ring);
    otherRegion->body().clear();
    return Acad::eOk;
  }
  TopoDS_Shape result;
  // An operation outside the three cases leaves the result null, and the face test after the call
  // turns that into eGeneralModelingFailure.
  const bool ok = velmora::kernelCall([&] {
    switch (operation) {
    case AcDb::kBoolUnite:
      result = BRepAlgoAPI_Fuse(mBody->shape(), otherRegion->body().shape()).Shape();
      break;
    case AcDb::kBoolIntersect:
      result = BRepAlgoAPI_Common(mBody->shape(), otherRegion->body().shape()).Shape();
      break;
    case AcDb::kBoolSubtract:
      result = BRepAlgoAPI_Cut(mBody->shape(), otherRegion->body().shape()).Shape();
      break;
    }
    return true;
  });
  // A result without a face is an error, not an empty region: intersecting two regions that do not
  // meet ends here, with both unchanged.
  if (!ok || firstFace(result).IsNull())
    return Acad::eGeneralModelingFailure;
  mBody->setShape(result);
  otherRegion->body().clear();
  return Acad::eOk;
}

Acad::ErrorStatus AcDbRegion::dwgOutFields(AcDbDwgFiler *filer) const {
  assertReadEnabled();
  Acad::ErrorStatus status = AcDbEntity::dwgOutFields(filer);
  if (status != Acad::eOk)
    return status;
  std::string chunk;
  // The chunk is made before the version is written, so a body that cannot be archived adds
  // nothing after the base class's fields.
  if (!velmora::BodyArchive::chunkFor(*mBody, filer, chunk))
    return Acad::eGeneralModelingFailure;
  // dwgInFields reads the version and then the bytes, so this order and the types must match it.
  filer->writeInt32(kBodyFormatVersion);
  filer->writeBinary(chunk);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbRegion::dwgInFields(AcDbDwgFiler *filer) {
  assertWriteEnabled();
  Acad::ErrorStatus status = AcDbEntity::dwgInFields(filer);
  if (status != Acad::eOk)
    return status;
  Adesk::Int32 version = 0;
  std::string bytes;
  filer->readInt32(&version);
  filer->readBinary(bytes);
  // One status check covers both reads. eMakeMeProxy asks the host to keep the object as a proxy,
  // so a body of another format version is not interpreted here.
  if (filer->filerStatus() != Acad::eOk || version != kBodyFormatVersion)
    return Acad::eMakeMeProxy;
  // When the archive takes the bytes for later, the fields count as read and the callback fills
  // the body once the shape is there. The callback holds the body by plain pointer and does not
  // own it; the body belongs to this region.
  if (velmora::BodyArchive::readLater(
          filer, this, bytes,
          [body = mBody.get()](const TopoDS_Shape &read, bool, std::string chunk) {
            body->setRead(read, std::move(chunk));
          }))
    return Acad::eOk;
  TopoDS_Shape shape;
  if (!velmora::BodyArchive::read(reinterpret_cast<const std::uint8_t *>(bytes.data()),
                                  bytes.size(), shape, velmora::BodyArchive::sourceOf(filer)))
    return Acad::eMakeMeProxy;
  // The bytes are moved only now, because the read above still pointed into them.
  velmora::BodyArchive::takeRead(*mBody, shape, filer, std::move(bytes));
  return Acad::eOk;
}

// Draws the edges alone, one polyline for each. It answers kTrue even when there is nothing to
// draw or the mesh fails, which tells the host that no separate drawing per viewport is needed.
Adesk::Boolean AcDbRegion::subWorldDraw(AcGiWorldDraw *mode) {
  assertReadEnabled();
  if (mode == nullptr || mBody->isEmpty())
    return Adesk::kTrue;
  velmora::BodyMesh mesh;
  const double deflection = velmora::BodyMesh::deflectionFor(mBody->shape());
  if (!velmora::BodyMesh::build(mBody->shape(), deflection, mesh))
    return Adesk::kTrue;
  for (const std::vector<gp_Pnt> &edge : mesh.edges) {
    if (edge.size() < 2)
      continue;
    std::vector<AcGePoint3d> points;
    for (const gp_Pnt &p : edge)
      points.push_back(velmora::toGe(p));
    mode->geometry().polyline(static_cast<Adesk::UInt32>(points.size()), points.data());
  }
  return Adesk::kTrue;
}

Acad::ErrorStatus AcDbRegion::subTransformBy(const AcGeMatrix3d &xform) {
  assertWriteEnabled();
  // Tested first, so that a matrix with infinite or NaN entries is reported as invalid input and
  // not as a scaling problem.
  if (!velmora::isFinite(xform))
    return Acad::eInvalidInput;
  gp_Trsf transform;
  if (!velmora::toRigidTransform(xform, transform))
    return Acad::eCannotScaleNonUniformly;
  // An empty region succeeds only after its matrix has been checked, so a matrix that is not
  // accepted is refused with or without geometry.
  if (mBody->isEmpty())
    return Acad::eOk;
  if (!velmora::ShapeMeasure::staysInRange(mBody->shape(), transform))
    return Acad::eInvalidInput;
  TopoDS_Shape moved;
  const bool ok = velmora::kernelCall([&] {
    // Standard_True makes the kernel copy the geometry, so the moved shape does not share it with
    // the old one.
    moved = BRepBuilderAPI_Transform(mBody->shape(), transform, Standard_True).Shape();
    return !moved.IsNull();
  });
  if (!ok)
    return Acad::eGeneralModelingFailure;
  mBody->setShape(moved);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbRegion::subGetGeomExtents(AcDbExtents &extents) const {
  assertReadEnabled();
  const Bnd_Box box = velmora::ShapeMeasure::tightBox(mBody->shape());
  // A void box has no corners to read, so it is reported before Get is called, and the caller's
  // extents stay as they were.
  if (box.IsVoid())
    return Acad::eInvalidExtents;
  double x0, y0, z0, x1, y1, z1;
  box.Get(x0, y0, z0, x1, y1, z1);
  extents = AcDbExtents(AcGePoint3d(x0, y0, z0), AcGePoint3d(x1, y1, z1));
  return Acad::eOk;
}

// Appends one new curve entity for each edge that has one, and leaves the region itself unchanged.
Acad::ErrorStatus AcDbRegion::subExplode(AcDbVoidPtrArray &entitySet) const {
  assertReadEnabled();
  for (TopExp_Explorer faces(mBody->shape(), TopAbs_FACE); faces.More(); faces.Next()) {
    const TopoDS_Face &face = TopoDS::Face(faces.Current());
    for (TopExp_Explorer wires(face, TopAbs_WIRE); wires.More(); wires.Next()) {
      // This explorer follows the wire from edge to connected edge, so the curves of a loop come
      // out in running order, which a plain TopExp_Explorer does not promise.
      for (BRepTools_WireExplorer it(TopoDS::Wire(wires.Current()), face); it.More(); it.Next()) {
        // An edge without an entity form is left out, and the status is still eOk.
        if (AcDbEntity *curve = velmora::EntityCurves::entityOf(it.Current()))
          entitySet.append(curve);
      }
    }
  }
  return Acad::eOk;
}

namespace velmora {

// Takes all pieces from the target in one operation. The pieces are checked before a body is
// touched, and are emptied only once the target has its new shape; an error leaves the target and
// all pieces as they were.
Acad::ErrorStatus subtractAll(AcDbRegion &target, const std::vector<AcDbRegion *> &pieces) {
  for (const AcDbRegion *piece : pieces)
    if (piece == nullptr || piece == &target)
      return Acad::eInvalidInput;
  target.assertWriteEnabled();
  for (AcDbRegion *piece : pieces)
    piece->assertWriteEnabled();
  // Discs inside a face bounded by circles, clear of its holes and of one
  // another, become its holes in one new face.
  const TopoDS_Face mine = firstFace(target.body().shape());
  CircleBound rim;
  std::vector<CircleBound> holes;
  gp_Dir normal;
  bool round = roundsOf(mine, rim, holes) && normalOf(mine, normal);
  // Each disc accepted joins the holes before the next is tested, so the pieces are checked
  // against one another too. Two overlapping discs, or the same piece given twice, end this route.
  for (size_t i = 0; round && i < pieces.size(); ++i) {
    CircleBound hole;
    round = soleRound(firstFace(pieces[i]->body().shape()), hole) &&
            holeFits(rim.circle, holes, normal, hole.circle);
    if (round)
      holes.push_back(hole);
  }
  TopoDS_Face face;
  // No body has changed so far, so a piece that does not fit, or a face that cannot be made,
  // simply falls through to the boolean.
  if (round && faceOfRounds(rim, holes, normal, face)) {
    target.body().setShape(face);
    for (AcDbRegion *piece : pieces)
      piece->body().clear();
    return Acad::eOk;
  }
  // Any other pieces are cut in one run of the kernel's planar boolean.
  if (pieces.empty())
    return Acad::eOk;
  // Comes after the test for no pieces, so taking nothing from an empty region succeeds.
  if (mine.IsNull())
    return Acad::eInvalidInput;
  TopoDS_Shape result;
  const bool ok = velmora::kernelCall([&] {
    TopTools_ListOfShape arguments, tools;
    arguments.Append(target.body().shape());
    // Empty pieces have nothing to cut with and are left out; when that leaves no tools, the
    // target keeps its shape.
    for (AcDbRegion *piece : pieces)
      if (!piece->body().isEmpty())
        tools.Append(piece->body().shape());
    if (tools.IsEmpty()) {
      result = target.body().shape();
      return true;
    }
    BRepAlgoAPI_Cut cut;
    cut.SetArguments(arguments);
    cut.SetTools(tools);
    cut.SetRunParallel(Standard_False);
    cut.Build();
    // The cut reports trouble through these flags, so both are read before its shape is taken.
    if (!cut.IsDone() || cut.HasErrors())
      return false;
    result = cut.Shape();
    return true;
  });
  // Pieces that cover the whole target leave no face, which counts as a failure here as it does in
  // booleanOper.
  if (!ok || firstFace(result).IsNull())
    return Acad::eGeneralModelingFailure;
  target.body().setShape(result);
  for (AcDbRegion *piece : pieces)
    piece->body().clear();
  return Acad::eOk;
}

} // namespace velmora
