#include "platform/solid/AcDbRegion.h"

#include "platform/db/AcDbDwgFiler.h"
#include "platform/gi/AcGiGeometry.h"
#include "platform/gi/AcGiWorldDraw.h"
#include "platform/gi/AcGiWorldGeometry.h"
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

#include <BRepBuilderAPI_Transform.hxx>
#include <BRepGProp.hxx>
#include <BRepTools_WireExplorer.hxx>
#include <BRep_Tool.hxx>
#include <GProp_GProps.hxx>
#include <Geom_Plane.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>

#include <string>
#include <vector>

VELMORA_RX_DEFINE_DXF_MEMBERS(AcDbRegion, AcDbEntity, 0, 0, 0, L"REGION", L"");

namespace {

TopoDS_Face firstFace(const TopoDS_Shape &shape) {
  if (shape.IsNull())
    return TopoDS_Face();
  TopExp_Explorer it(shape, TopAbs_FACE);
  return it.More() ? TopoDS::Face(it.Current()) : TopoDS_Face();
}

} // namespace

AcDbRegion::AcDbRegion() : mBody(std::make_unique<velmora::BodyShape>()) {}

AcDbRegion::~AcDbRegion() = default;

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
    piece.closed = path.closed || piece.start.Distance(piece.end) <= 1.0e-12;
    pieces.push_back(piece);
  }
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
  return firstFace(mBody->shape()).IsNull();
}

Acad::ErrorStatus AcDbRegion::getPlane(AcGePlane &regionPlane) const {
  AcGeVector3d normal;
  const Acad::ErrorStatus status = getNormal(normal);
  if (status != Acad::eOk)
    return status;
  GProp_GProps props;
  BRepGProp::SurfaceProperties(mBody->shape(), props);
  regionPlane = AcGePlane(velmora::toGe(props.CentreOfMass()), normal);
  return Acad::eOk;
}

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
  GProp_GProps props;
  BRepGProp::LinearProperties(mBody->shape(), props);
  perimeter = props.Mass();
  return Acad::eOk;
}

Acad::ErrorStatus AcDbRegion::dwgOutFields(AcDbDwgFiler *filer) const {
  assertReadEnabled();
  Acad::ErrorStatus status = AcDbEntity::dwgOutFields(filer);
  if (status != Acad::eOk)
    return status;
  std::string chunk;
  if (!velmora::BodyArchive::chunkFor(*mBody, filer, chunk))
    return Acad::eGeneralModelingFailure;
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
  if (filer->filerStatus() != Acad::eOk || version != kBodyFormatVersion)
    return Acad::eMakeMeProxy;
  TopoDS_Shape shape;
  if (!velmora::BodyArchive::read(reinterpret_cast<const std::uint8_t *>(bytes.data()),
                                  bytes.size(), shape, velmora::BodyArchive::sourceOf(filer)))
    return Acad::eMakeMeProxy;
  velmora::BodyArchive::takeRead(*mBody, shape, filer, std::move(bytes));
  return Acad::eOk;
}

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
  if (!velmora::isFinite(xform))
    return Acad::eInvalidInput;
  gp_Trsf transform;
  if (!velmora::toRigidTransform(xform, transform))
    return Acad::eCannotScaleNonUniformly;
  if (mBody->isEmpty())
    return Acad::eOk;
  if (!velmora::ShapeMeasure::staysInRange(mBody->shape(), transform))
    return Acad::eInvalidInput;
  TopoDS_Shape moved;
  const bool ok = velmora::kernelCall([&] {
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
  if (box.IsVoid())
    return Acad::eInvalidExtents;
  double x0, y0, z0, x1, y1, z1;
  box.Get(x0, y0, z0, x1, y1, z1);
  extents = AcDbExtents(AcGePoint3d(x0, y0, z0), AcGePoint3d(x1, y1, z1));
  return Acad::eOk;
}

Acad::ErrorStatus AcDbRegion::subExplode(AcDbVoidPtrArray &entitySet) const {
  assertReadEnabled();
  for (TopExp_Explorer faces(mBody->shape(), TopAbs_FACE); faces.More(); faces.Next()) {
    const TopoDS_Face &face = TopoDS::Face(faces.Current());
    for (TopExp_Explorer wires(face, TopAbs_WIRE); wires.More(); wires.Next()) {
      for (BRepTools_WireExplorer it(TopoDS::Wire(wires.Current()), face); it.More(); it.Next()) {
        if (AcDbEntity *curve = velmora::EntityCurves::entityOf(it.Current()))
          entitySet.append(curve);
      }
    }
  }
  return Acad::eOk;
}
