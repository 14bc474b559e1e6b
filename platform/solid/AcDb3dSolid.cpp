#include "platform/solid/AcDb3dSolid.h"

#include "platform/db/AcDbDwgFiler.h"
#include "platform/rx/AcRxClass.h"
#include "platform/rx/PlatformReset.h"
#include "platform/solid/AcDbRegion.h"
#include "platform/solid/SolidFaultInjection.h"
#include "platform/solid/detail/BodyArchive.h"
#include "platform/solid/detail/BodyShape.h"
#include "platform/solid/detail/BooleanKernel.h"
#include "platform/solid/detail/GeConversion.h"
#include "platform/solid/detail/KernelCall.h"
#include "platform/solid/detail/PlacedShapeWork.h"
#include "platform/solid/detail/PrimitiveBuilder.h"
#include "platform/solid/detail/RevolutionBody.h"
#include "platform/solid/detail/ShapeMeasure.h"
#include "platform/solid/detail/SolidSubentIdPE.h"

#include <BRepAdaptor_Surface.hxx>
#include <BRepAlgoAPI_Common.hxx>
#include <BRepBndLib.hxx>
#include <BRepBuilderAPI_Copy.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_Transform.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Bnd_Box.hxx>
#include <GProp_PrincipalProps.hxx>
#include <Geom_Surface.hxx>
#include <Precision.hxx>
#include <ShapeUpgrade_UnifySameDomain.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopLoc_Location.hxx>
#include <TopTools_IndexedDataMapOfShapeListOfShape.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <gp.hxx>
#include <gp_Cylinder.hxx>
#include <gp_Lin.hxx>
#include <gp_Pln.hxx>

#include <cmath>
#include <string>
#include <vector>

VELMORA_RX_DEFINE_DXF_MEMBERS(AcDb3dSolid, AcDbEntity, 0, 0, 0, L"3DSOLID", L"");

namespace {

const velmora::SolidExtensionsAttacher kAttachExtensions;

// Between tests: no fault armed, and the platform's extensions back on the
// class (a module that put its own in their place and took it off leaves
// none).
void resetSolids() {
  velmora::SolidFaultInjection::reset();
  velmora::attachSolidExtensions();
}
const velmora::PlatformResetRegistrar kResetSolids(&resetSolids);

// A shape whose volume follows from its sizes (known) is not measured again.
Acad::ErrorStatus fillFrom(AcDb3dSolid &solid, bool built, const TopoDS_Shape &shape,
                           bool known = false, const velmora::BodyBall &ball = {}) {
  if (!built || (!known && !velmora::ShapeMeasure::hasSolidVolume(shape)))
    return Acad::eInvalidInput;
  solid.body().setShape(shape, ball);
  return Acad::eOk;
}

// The solids of both shapes in one compound when their boxes (each widened
// by its tolerances) do not meet; false when they may touch.
bool bothApart(const TopoDS_Shape &a, const TopoDS_Shape &b, TopoDS_Shape &both) {
  if (a.IsNull() || b.IsNull())
    return false;
  Bnd_Box boxA, boxB;
  BRepBndLib::Add(a, boxA, Standard_False);
  BRepBndLib::Add(b, boxB, Standard_False);
  if (boxA.IsVoid() || boxB.IsVoid() || !boxA.IsOut(boxB))
    return false;
  TopoDS_Compound lumps;
  BRep_Builder builder;
  builder.MakeCompound(lumps);
  for (const TopoDS_Shape *shape : {&a, &b})
    for (TopExp_Explorer it(*shape, TopAbs_SOLID); it.More(); it.Next())
      builder.Add(lumps, it.Current());
  both = lumps;
  return true;
}

// Whether two cylinders are one: the same radius and axis line (either way),
// within the given tolerance.
bool sameCylinder(const gp_Cylinder &a, const gp_Cylinder &b, double tolerance) {
  return std::fabs(a.Radius() - b.Radius()) <= tolerance &&
         a.Axis().IsParallel(b.Axis(), Precision::Angular()) &&
         gp_Lin(a.Axis()).Distance(b.Location()) <= tolerance;
}

// The edges between faces the kernel's face merge cannot join: neighbours
// on one cylinder, none of them holding a seam, some on a copy of it whose
// axis runs the other way (its angle turning the other way). The merge then
// walks their joined outline by angles that do not meet and never ends, so
// these faces are left as they are; every other face merges as before.
void edgesToKeep(const TopoDS_Shape &shape, std::vector<TopoDS_Shape> &keep) {
  const double tolerance =
      std::max(Precision::Confusion(), 1.0e-9 * velmora::ShapeMeasure::size(shape));
  TopTools_IndexedMapOfShape faces;
  TopExp::MapShapes(shape, TopAbs_FACE, faces);
  const int count = faces.Extent();
  std::vector<int> cylinder(count + 1, -1);
  std::vector<gp_Cylinder> cylinders;
  for (int i = 1; i <= count; ++i) {
    const BRepAdaptor_Surface surface(TopoDS::Face(faces(i)), Standard_False);
    if (surface.GetType() != GeomAbs_Cylinder)
      continue;
    const gp_Cylinder c = surface.Cylinder();
    size_t k = 0;
    while (k < cylinders.size() && !sameCylinder(cylinders[k], c, tolerance))
      ++k;
    if (k == cylinders.size())
      cylinders.push_back(c);
    cylinder[i] = static_cast<int>(k);
  }
  TopTools_IndexedDataMapOfShapeListOfShape edgeFaces;
  TopExp::MapShapesAndAncestors(shape, TopAbs_EDGE, TopAbs_FACE, edgeFaces);
  // Faces joined by an edge on one cylinder, gathered into groups.
  std::vector<int> group(count + 1);
  for (int i = 0; i <= count; ++i)
    group[i] = i;
  const auto root = [&](int i) {
    while (group[i] != i)
      i = group[i] = group[group[i]];
    return i;
  };
  std::vector<std::pair<int, int>> joins(edgeFaces.Extent() + 1, {0, 0});
  for (int e = 1; e <= edgeFaces.Extent(); ++e) {
    TopTools_IndexedMapOfShape around;
    for (const TopoDS_Shape &face : edgeFaces(e))
      around.Add(face);
    if (around.Extent() != 2)
      continue;
    const int a = faces.FindIndex(around(1)), b = faces.FindIndex(around(2));
    if (cylinder[a] < 0 || cylinder[a] != cylinder[b])
      continue;
    joins[e] = {a, b};
    group[root(a)] = root(b);
  }
  // A group is hopeless when it has no seam (an edge a face runs both
  // ways) and its surfaces run opposite ways along the axis.
  std::vector<char> seam(count + 1, 0), hopeless(count + 1, 0);
  for (int i = 1; i <= count; ++i) {
    if (cylinder[i] < 0)
      continue;
    TopTools_IndexedMapOfShape forward, reversed;
    for (TopExp_Explorer it(faces(i), TopAbs_EDGE); it.More(); it.Next())
      (it.Current().Orientation() == TopAbs_REVERSED ? reversed : forward).Add(it.Current());
    for (int k = 1; k <= forward.Extent(); ++k)
      if (reversed.Contains(forward(k)))
        seam[root(i)] = 1;
  }
  const auto axisOf = [&](int i) {
    return BRepAdaptor_Surface(TopoDS::Face(faces(i)), Standard_False)
        .Cylinder()
        .Axis()
        .Direction();
  };
  for (int i = 1; i <= count; ++i)
    if (cylinder[i] >= 0 && !seam[root(i)] && axisOf(i).Dot(axisOf(root(i))) < 0.0)
      hopeless[root(i)] = 1;
  for (int e = 1; e <= edgeFaces.Extent(); ++e)
    if (joins[e].first > 0 && hopeless[root(joins[e].first)])
      keep.push_back(edgeFaces.FindKey(e));
}

} // namespace

AcDb3dSolid::AcDb3dSolid() : mBody(std::make_unique<velmora::BodyShape>()) {}

AcDb3dSolid::~AcDb3dSolid() = default;

// Every way a body comes in (fills, booleans, reading) keeps only bodies
// of positive volume, so an empty shape is the one null state.
bool AcDb3dSolid::isNull() const {
  assertReadEnabled();
  return mBody->isEmpty();
}

Acad::ErrorStatus AcDb3dSolid::createBox(double xLen, double yLen, double zLen) {
  assertWriteEnabled();
  TopoDS_Shape shape;
  // Sizes the builder takes make a box of their product's volume.
  return fillFrom(*this, velmora::PrimitiveBuilder::box(xLen, yLen, zLen, shape), shape, true);
}

Acad::ErrorStatus AcDb3dSolid::createFrustum(double height, double xRadius, double yRadius,
                                             double topXRadius) {
  assertWriteEnabled();
  if (velmora::SolidFaultInjection::shouldFail(velmora::SolidFaultInjection::kFrustum))
    return Acad::eGeneralModelingFailure;
  velmora::RevolutionBody round;
  if (xRadius == yRadius && velmora::inKernelRange(height) && velmora::inKernelRange(xRadius) &&
      velmora::inKernelRange(topXRadius) &&
      velmora::RevolutionBody::frustum(height, xRadius, topXRadius, round)) {
    mBody->setRevolution(round);
    return Acad::eOk;
  }
  TopoDS_Shape shape;
  return fillFrom(*this,
                  velmora::PrimitiveBuilder::frustum(height, xRadius, yRadius, topXRadius, shape),
                  shape);
}

Acad::ErrorStatus AcDb3dSolid::createSphere(double radius) {
  assertWriteEnabled();
  TopoDS_Shape shape;
  // Of a positive radius, it has its volume; it is its own ball.
  return fillFrom(*this, velmora::PrimitiveBuilder::sphere(radius, shape), shape, true,
                  {gp::Origin(), std::fabs(radius)});
}

Acad::ErrorStatus AcDb3dSolid::createTorus(double majorRadius, double minorRadius) {
  assertWriteEnabled();
  TopoDS_Shape shape;
  return fillFrom(*this, velmora::PrimitiveBuilder::torus(majorRadius, minorRadius, shape), shape);
}

Acad::ErrorStatus AcDb3dSolid::createWedge(double xLen, double yLen, double zLen) {
  assertWriteEnabled();
  TopoDS_Shape shape;
  return fillFrom(*this, velmora::PrimitiveBuilder::wedge(xLen, yLen, zLen, shape), shape);
}

Acad::ErrorStatus AcDb3dSolid::booleanOper(AcDb::BoolOperType operation, AcDb3dSolid *solid) {
  if (solid == nullptr)
    return Acad::eInvalidInput;
  if (operation != AcDb::kBoolUnite && operation != AcDb::kBoolSubtract &&
      operation != AcDb::kBoolIntersect)
    return Acad::eInvalidInput;
  assertWriteEnabled();
  if (velmora::SolidFaultInjection::shouldFail(velmora::SolidFaultInjection::kBoolean))
    return Acad::eGeneralModelingFailure;
  if (solid == this) {
    if (operation == AcDb::kBoolSubtract)
      mBody->clear();
    return Acad::eOk;
  }
  solid->assertWriteEnabled();
  const bool operandEmpty = solid->body().isEmpty();
  const bool targetEmpty = mBody->isEmpty();
  if (operandEmpty) {
    if (operation == AcDb::kBoolIntersect)
      mBody->clear();
    return Acad::eOk;
  }
  if (targetEmpty) {
    if (operation == AcDb::kBoolUnite && solid->body().revolution().isValid())
      mBody->setRevolution(solid->body().revolution());
    else if (operation == AcDb::kBoolUnite)
      mBody->setShape(solid->body().shape());
    else
      mBody->clear();
    solid->body().clear();
    return Acad::eOk;
  }
  // Two bodies of revolution on one axis combine on their profiles.
  if (mBody->revolution().isValid() && solid->body().revolution().isValid()) {
    const velmora::RevolutionBody::Operation profileOperation =
        operation == AcDb::kBoolUnite       ? velmora::RevolutionBody::kUnite
        : operation == AcDb::kBoolIntersect ? velmora::RevolutionBody::kIntersect
                                            : velmora::RevolutionBody::kSubtract;
    velmora::RevolutionBody combined;
    bool nothingLeft = false;
    if (velmora::RevolutionBody::combine(profileOperation, mBody->revolution(),
                                         solid->body().revolution(), combined, nothingLeft)) {
      if (nothingLeft)
        mBody->clear();
      else
        mBody->setRevolution(combined);
      solid->body().clear();
      return Acad::eOk;
    }
  }
  // Bodies apart unite as the two of them, as the kernel's union would
  // leave them, without its work.
  if (operation == AcDb::kBoolUnite) {
    TopoDS_Shape both;
    if (velmora::kernelCall(
            [&] { return bothApart(mBody->shape(), solid->body().shape(), both); })) {
      mBody->setShape(both);
      solid->body().clear();
      return Acad::eOk;
    }
  }
  const velmora::BooleanKernel::Operation kind =
      operation == AcDb::kBoolUnite       ? velmora::BooleanKernel::kUnite
      : operation == AcDb::kBoolIntersect ? velmora::BooleanKernel::kIntersect
                                          : velmora::BooleanKernel::kSubtract;
  TopoDS_Shape result;
  if (!velmora::BooleanKernel::run(kind, mBody->shape(), solid->body().shape(), result))
    return Acad::eGeneralModelingFailure;
  mBody->setShape(result);
  solid->body().clear();
  return Acad::eOk;
}

Acad::ErrorStatus AcDb3dSolid::cleanBody() {
  assertWriteEnabled();
  // A body made from a profile has no faces to merge.
  if (mBody->isEmpty() || mBody->revolution().isValid() || mBody->isClean())
    return Acad::eOk;
  // A shared body placed again cleans as it cleaned in its first place.
  std::string placedKey;
  const bool placed = velmora::PlacedShapeWork::keyOf("clean", mBody->shape(), {}, placedKey);
  TopoDS_Shape known;
  if (placed && velmora::PlacedShapeWork::find(placedKey, mBody->shape(), known) &&
      !known.IsNull()) {
    mBody->setShape(known);
    mBody->markClean();
    return Acad::eOk;
  }
  TopoDS_Shape cleaned;
  velmora::BodyBall ball;
  const bool ok = velmora::kernelCall([&] {
    ShapeUpgrade_UnifySameDomain unify(mBody->shape(), Standard_True, Standard_True,
                                       Standard_False);
    std::vector<TopoDS_Shape> keep;
    edgesToKeep(mBody->shape(), keep);
    for (const TopoDS_Shape &edge : keep)
      unify.KeepShape(edge);
    unify.Build();
    cleaned = unify.Shape();
    if (cleaned.IsNull())
      return false;
    // The ball that holds the cleaned body lets its placements check their
    // range without bounding its faces again.
    Bnd_Box box;
    BRepBndLib::Add(cleaned, box, Standard_False);
    if (!box.IsVoid()) {
      const gp_Pnt low = box.CornerMin(), high = box.CornerMax();
      ball.centre = gp_Pnt((low.XYZ() + high.XYZ()) * 0.5);
      ball.radius = 0.5 * low.Distance(high);
    }
    return true;
  });
  if (!ok)
    return Acad::eGeneralModelingFailure;
  if (placed)
    velmora::PlacedShapeWork::store(placedKey, mBody->shape(), {}, cleaned);
  mBody->setShape(cleaned, ball);
  mBody->markClean();
  return Acad::eOk;
}

Acad::ErrorStatus AcDb3dSolid::getArea(double &area) const {
  assertReadEnabled();
  if (mBody->isEmpty())
    return Acad::eInvalidExtents;
  area = velmora::ShapeMeasure::area(mBody->shape());
  return Acad::eOk;
}

Acad::ErrorStatus AcDb3dSolid::getMassProp(double &volume, AcGePoint3d &centroid,
                                           double momInertia[3], double prodInertia[3],
                                           double prinMoments[3], AcGeVector3d prinAxes[3],
                                           double radiiGyration[3], AcDbExtents &extents) const {
  assertReadEnabled();
  if (mBody->isEmpty())
    return Acad::eInvalidExtents;
  // Worked out in full before any output is written, so that a body the
  // kernel cannot measure leaves them untouched.
  double mass = 0.0;
  gp_Pnt c;
  double moments[3], products[3], principalMoments[3], radii[3];
  AcGeVector3d axes[3];
  const bool measured = velmora::kernelCall([&] {
    const GProp_GProps props = velmora::ShapeMeasure::volumeProperties(mBody->shape());
    mass = props.Mass();
    if (!std::isfinite(mass) || !(mass > 0.0))
      return false;
    c = props.CentreOfMass();
    // The kernel's matrix is about the centroid with products negated; move
    // it to the world origin (parallel axes) and answer plain products.
    const gp_Mat central = props.MatrixOfInertia();
    const double cc[3] = {c.X(), c.Y(), c.Z()};
    const double squared = cc[0] * cc[0] + cc[1] * cc[1] + cc[2] * cc[2];
    for (int i = 0; i < 3; ++i)
      moments[i] = central.Value(i + 1, i + 1) + mass * (squared - cc[i] * cc[i]);
    const int pairs[3][2] = {{0, 1}, {1, 2}, {2, 0}};
    for (int k = 0; k < 3; ++k) {
      const int i = pairs[k][0];
      const int j = pairs[k][1];
      products[k] = -central.Value(i + 1, j + 1) + mass * cc[i] * cc[j];
    }
    const GProp_PrincipalProps principal = props.PrincipalProperties();
    principal.Moments(principalMoments[0], principalMoments[1], principalMoments[2]);
    axes[0] = velmora::toGe(principal.FirstAxisOfInertia());
    axes[1] = velmora::toGe(principal.SecondAxisOfInertia());
    axes[2] = velmora::toGe(principal.ThirdAxisOfInertia());
    for (int i = 0; i < 3; ++i)
      radii[i] = std::sqrt(std::max(0.0, moments[i]) / mass);
    bool finite = std::isfinite(c.X()) && std::isfinite(c.Y()) && std::isfinite(c.Z());
    for (int i = 0; i < 3; ++i)
      finite = finite && std::isfinite(moments[i]) && std::isfinite(products[i]) &&
               std::isfinite(principalMoments[i]) && std::isfinite(radii[i]);
    return finite;
  });
  if (!measured)
    return Acad::eGeneralModelingFailure;
  AcDbExtents box;
  const Acad::ErrorStatus status = subGetGeomExtents(box);
  if (status != Acad::eOk)
    return status;
  for (int i = 0; i < 3; ++i) {
    momInertia[i] = moments[i];
    prodInertia[i] = products[i];
    prinMoments[i] = principalMoments[i];
    prinAxes[i] = axes[i];
    radiiGyration[i] = radii[i];
  }
  volume = mass;
  centroid = velmora::toGe(c);
  extents = box;
  return Acad::eOk;
}

Acad::ErrorStatus AcDb3dSolid::getSection(const AcGePlane &plane,
                                          AcDbRegion *&sectionRegion) const {
  assertReadEnabled();
  sectionRegion = nullptr;
  if (mBody->isEmpty())
    return Acad::eInvalidInput;
  gp_Dir normal;
  if (!velmora::inKernelRange(plane.pointOnPlane()) ||
      !velmora::toDirection(plane.normal(), normal))
    return Acad::eInvalidInput;
  TopoDS_Shape cut;
  const bool ok = velmora::kernelCall([&] {
    // A sheet about the body's centre seen on the plane, however far along
    // the plane its given point lies.
    const Bnd_Box box = velmora::ShapeMeasure::tightBox(mBody->shape());
    if (box.IsVoid())
      return false;
    const gp_Pnt middle = box.CornerMin().XYZ() * 0.5 + box.CornerMax().XYZ() * 0.5;
    const double height = gp_Vec(velmora::toGp(plane.pointOnPlane()), middle).Dot(gp_Vec(normal));
    const gp_Pnt foot = middle.Translated(-gp_Vec(normal) * height);
    const gp_Pln cutPlane(foot, normal);
    const double reach = 2.0 * std::sqrt(box.SquareExtent()) + 1.0;
    const TopoDS_Face sheet = BRepBuilderAPI_MakeFace(cutPlane, -reach, reach, -reach, reach);
    BRepAlgoAPI_Common common(mBody->shape(), sheet);
    if (!common.IsDone() || common.HasErrors())
      return false;
    cut = common.Shape();
    return true;
  });
  if (!ok)
    return Acad::eGeneralModelingFailure;
  if (cut.IsNull() || !TopExp_Explorer(cut, TopAbs_FACE).More())
    return Acad::eInvalidInput;
  AcDbRegion *region = new AcDbRegion();
  region->body().setShape(cut);
  sectionRegion = region;
  return Acad::eOk;
}

Acad::ErrorStatus AcDb3dSolid::copyFrom(const AcRxObject *other) {
  const AcDb3dSolid *source = AcDb3dSolid::cast(other);
  if (source == nullptr)
    return Acad::eNotThatKindOfClass;
  if (source == this)
    return Acad::eOk;
  assertWriteEnabled();
  if (source->body().isEmpty()) {
    mBody->clear();
    return Acad::eOk;
  }
  if (source->body().revolution().isValid()) {
    // A profile never changes: holding the same one is a full copy.
    mBody->setRevolution(source->body().revolution());
    return Acad::eOk;
  }
  TopoDS_Shape copy;
  const bool ok = velmora::kernelCall([&] {
    copy = BRepBuilderAPI_Copy(source->body().shape(), Standard_True, Standard_False).Shape();
    return !copy.IsNull();
  });
  if (!ok)
    return Acad::eGeneralModelingFailure;
  mBody->setShape(copy);
  return Acad::eOk;
}

Acad::ErrorStatus AcDb3dSolid::shareBodyOf(const AcDb3dSolid *source) {
  if (source == nullptr)
    return Acad::eInvalidInput;
  if (source == this)
    return Acad::eOk;
  assertWriteEnabled();
  *mBody = source->body();
  return Acad::eOk;
}

AcRxObject *AcDb3dSolid::clone() const {
  // The copy filer carries entity properties and body alike.
  AcRxObject *made = isA()->create();
  AcDb3dSolid *copy = AcDb3dSolid::cast(made);
  if (copy == nullptr) {
    delete made;
    return nullptr;
  }
  if (copy->AcDbObject::copyFrom(this) != Acad::eOk) {
    delete copy;
    return nullptr;
  }
  return copy;
}

Acad::ErrorStatus AcDb3dSolid::dwgOutFields(AcDbDwgFiler *filer) const {
  assertReadEnabled();
  Acad::ErrorStatus status = AcDbEntity::dwgOutFields(filer);
  if (status != Acad::eOk)
    return status;
  std::string chunk;
  if (!velmora::BodyArchive::chunkFor(*mBody, filer, chunk))
    return Acad::eGeneralModelingFailure;
  filer->writeInt32(kBodyFormatVersion);
  filer->writeBool(mEmbedded);
  filer->writeBinary(chunk);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDb3dSolid::dwgInFields(AcDbDwgFiler *filer) {
  assertWriteEnabled();
  Acad::ErrorStatus status = AcDbEntity::dwgInFields(filer);
  if (status != Acad::eOk)
    return status;
  Adesk::Int32 version = 0;
  bool embedded = false;
  std::string bytes;
  filer->readInt32(&version);
  filer->readBool(&embedded);
  filer->readBinary(bytes);
  if (filer->filerStatus() != Acad::eOk)
    return Acad::eMakeMeProxy;
  // A newer body record is kept raw by the host rather than misread.
  if (version != kBodyFormatVersion)
    return Acad::eMakeMeProxy;
  if (velmora::BodyArchive::readLater(
          filer, this, bytes,
          [body = mBody.get()](const TopoDS_Shape &read, bool solidVolume, std::string chunk) {
            // A shell or sheet is no body, though saved again as read.
            body->setRead(solidVolume ? read : TopoDS_Shape(), std::move(chunk));
          })) {
    mEmbedded = embedded;
    return Acad::eOk;
  }
  if (velmora::BodyArchive::readHeld(filer, this, bytes, *mBody)) {
    mEmbedded = embedded;
    return Acad::eOk;
  }
  TopoDS_Shape shape;
  bool solidVolume = false;
  if (!velmora::BodyArchive::read(reinterpret_cast<const std::uint8_t *>(bytes.data()),
                                  bytes.size(), shape, velmora::BodyArchive::sourceOf(filer),
                                  &solidVolume))
    return Acad::eMakeMeProxy;
  if (!solidVolume)
    shape.Nullify(); // a shell or sheet is no body, though saved again as read
  velmora::BodyArchive::takeRead(*mBody, shape, filer, std::move(bytes));
  mEmbedded = embedded;
  return Acad::eOk;
}

namespace velmora {

BodyMove moveBody(BodyShape &body, const gp_Trsf &transform) {
  if (body.isEmpty())
    return BodyMove::kMoved;
  const RevolutionBody &revolution = body.revolution();
  if (revolution.isValid()) {
    const double reach = revolution.profile()->size() * std::fabs(transform.ScaleFactor());
    const gp_Pnt origin = revolution.frame().Location().Transformed(transform);
    if (!inKernelRange(reach) || !inKernelRange(toGe(origin)))
      return BodyMove::kOutOfRange;
    body.setRevolution(revolution.transformed(transform));
    return BodyMove::kMoved;
  }
  // A ball that holds the body holds it moved, moved alike.
  BodyBall ball = body.ball();
  if (ball.radius >= 0.0) {
    ball = {ball.centre.Transformed(transform), ball.radius * std::fabs(transform.ScaleFactor())};
    for (double c : {ball.centre.X(), ball.centre.Y(), ball.centre.Z()})
      if (!inKernelRange(std::fabs(c) + ball.radius))
        return BodyMove::kOutOfRange;
  } else if (!ShapeMeasure::staysInRange(body.shape(), transform)) {
    return BodyMove::kOutOfRange;
  }
  TopoDS_Shape moved;
  // Rigid motions only relocate the body (its geometry is shared): the
  // shape moved by the location, without the modifier's set-up; mirrors
  // and scalings make new geometry.
  const bool rigid =
      !transform.IsNegative() &&
      std::fabs(std::fabs(transform.ScaleFactor()) - 1.0) <= TopLoc_Location::ScalePrec();
  const bool ok = kernelCall([&] {
    if (rigid) {
      moved = body.shape().Moved(TopLoc_Location(transform));
      return true;
    }
    BRepBuilderAPI_Transform make(body.shape(), transform, Standard_False);
    if (!make.IsDone())
      return false;
    moved = make.Shape();
    return true;
  });
  if (!ok)
    return BodyMove::kFailed;
  if (rigid)
    body.setMoved(moved, ball);
  else
    body.setShape(moved, ball);
  return BodyMove::kMoved;
}

} // namespace velmora

Acad::ErrorStatus AcDb3dSolid::subTransformBy(const AcGeMatrix3d &xform) {
  assertWriteEnabled();
  if (!velmora::isFinite(xform))
    return Acad::eInvalidInput;
  gp_Trsf transform;
  if (!velmora::toRigidTransform(xform, transform))
    return Acad::eCannotScaleNonUniformly;
  // A body not taken in yet is moved when it is: one replaced first is
  // never read only to be moved.
  if (mBody->moveLater(transform))
    return Acad::eOk;
  switch (velmora::moveBody(*mBody, transform)) {
  case velmora::BodyMove::kMoved:
    return Acad::eOk;
  case velmora::BodyMove::kOutOfRange:
    return Acad::eInvalidInput;
  case velmora::BodyMove::kFailed:
    break;
  }
  return Acad::eGeneralModelingFailure;
}

Acad::ErrorStatus AcDb3dSolid::subGetGeomExtents(AcDbExtents &extents) const {
  assertReadEnabled();
  gp_Pnt low, high;
  if (mBody->revolution().isValid() && mBody->revolution().box(low, high)) {
    extents = AcDbExtents(velmora::toGe(low), velmora::toGe(high));
    return Acad::eOk;
  }
  const Bnd_Box box = velmora::ShapeMeasure::tightBox(mBody->shape());
  if (box.IsVoid())
    return Acad::eInvalidExtents;
  double x0, y0, z0, x1, y1, z1;
  box.Get(x0, y0, z0, x1, y1, z1);
  extents = AcDbExtents(AcGePoint3d(x0, y0, z0), AcGePoint3d(x1, y1, z1));
  return Acad::eOk;
}
