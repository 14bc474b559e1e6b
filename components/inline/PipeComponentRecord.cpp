// The pipe's record (the data record, its tubing type and, for pipe along
// a centre line, the curve), its listing and its unit conversion.
#include "components/inline/PipeComponent.h"

#include "data/GeoDataUnits.h"
#include "platform/db/AcDbDwgFiler.h"
#include "platform/db/entities/AcDb2dPolyline.h"
#include "platform/db/entities/AcDbLine.h"
#include "platform/db/entities/AcDbPolyline.h"
#include "platform/db/entities/AcDbSpline.h"
#include "platform/ge/AcGeMatrix3d.h"
#include "platform/rx/AcRxRegistry.h"
#include "toolkit/GeometryChecks.h"
#include "toolkit/ListingLines.h"
#include "toolkit/ModuleClass.h"
#include "toolkit/ToolkitConstants.h"
#include "toolkit/TwoDEntityCodec.h"

#include <cmath>
#include <memory>

namespace {

using velmora::TwoDEntityCodec;

// The kinds of curve record.
enum CurveKind {
  // These numbers are written into the record, so renumbering them would make saved pipes
  // unreadable. A number not listed is read like kOtherCurve, with a class name expected next.
  kNoCurve = -1, // a centre-line pipe saved without its curve
  kOtherCurve = 0,
  kLightPolyline = 1,
  k2dPolyline = 2,
  kSpline = 4,
  kLine = 6,
};

// Writer and reader both ask this to know whether a curve record follows, so they must agree; the
// reader asks after the base fields have been read.
bool carriesCurve(int programCode) { return velmora::isOneOf(programCode, {201, 202}); }

int kindOf(const AcDbCurve *curve) {
  if (curve == nullptr)
    return kNoCurve;
  // isKindOf() also accepts derived classes, so a curve derived from one of these is saved in its
  // base's form. Others fall through to being saved by class name.
  if (curve->isKindOf(AcDbPolyline::desc()))
    return kLightPolyline;
  if (curve->isKindOf(AcDbSpline::desc()))
    return kSpline;
  if (curve->isKindOf(AcDb2dPolyline::desc()))
    return k2dPolyline;
  if (curve->isKindOf(AcDbLine::desc()))
    return kLine;
  return kOtherCurve;
}

// The order and types of these fields must match read2dPolyline() exactly, since the record
// carries no field names.
void write2dPolyline(AcDbDwgFiler *f, const AcDb2dPolyline *polyline) {
  f->writeInt32(static_cast<Adesk::Int32>(polyline->polyType()));
  f->writeDouble(polyline->elevation());
  f->writeBoolean(polyline->isClosed());
  f->writeDouble(polyline->defaultStartWidth());
  f->writeDouble(polyline->defaultEndWidth());
  const std::vector<const AcDb2dVertex *> vertices = polyline->shapeVertices();
  f->writeInt32(static_cast<Adesk::Int32>(vertices.size()));
  for (const AcDb2dVertex *vertex : vertices) {
    f->writePoint3d(vertex->position());
    f->writeDouble(vertex->bulge());
    // A filler the reader takes in and drops; without it the following vertex would be read out of
    // step.
    f->writeInt32(1);
  }
}

// Returns a new polyline that the caller must take over, or null when the record is cut short or
// holds unusable numbers.
AcDbCurve *read2dPolyline(AcDbDwgFiler *f) {
  Adesk::Int32 type = 0;
  double elevation = 0.0;
  Adesk::Boolean closed = false;
  double startWidth = 0.0;
  double endWidth = 0.0;
  f->readInt32(&type);
  f->readDouble(&elevation);
  f->readBoolean(&closed);
  f->readDouble(&startWidth);
  f->readDouble(&endWidth);
  Adesk::Int32 count = 0;
  if (!TwoDEntityCodec::readCount(f, count))
    return nullptr;
  // Read to the end so that the stream stays in step; numbers past any
  // drawing refuse the curve.
  bool usable = std::isfinite(elevation) && std::fabs(elevation) <= velmora::kFarthestPlace &&
                velmora::isStoredWidth(startWidth) && velmora::isStoredWidth(endWidth);
  // Held by a smart pointer so that the early return in the vertex loop frees it.
  auto polyline = std::make_unique<AcDb2dPolyline>();
  // A type the host does not know leaves the polyline simple.
  if (type >= AcDb::k2dSimplePoly && type <= AcDb::k2dCubicSplinePoly)
    polyline->setPolyType(static_cast<AcDb::Poly2dType>(type));
  polyline->setElevation(elevation);
  if (closed)
    polyline->makeClosed();
  else
    polyline->makeOpen();
  polyline->setDefaultStartWidth(startWidth);
  polyline->setDefaultEndWidth(endWidth);
  for (Adesk::Int32 i = 0; i < count; ++i) {
    AcGePoint3d position;
    double bulge = 0.0;
    Adesk::Int32 reserved = 0;
    f->readPoint3d(&position);
    f->readDouble(&bulge);
    // Checking the last read of each vertex stops the loop when the record ends early, instead of
    // running on to the stored count.
    if (f->readInt32(&reserved) != Acad::eOk)
      return nullptr;
    // Once false, usable stays false: later vertices are still read but no longer added, and the
    // polyline is freed at the end.
    usable = usable && velmora::isDrawingPlace(position) && velmora::isStoredBulge(bulge);
    if (usable)
      polyline->appendVertex(new AcDb2dVertex(position, bulge, 0.0, 0.0, 0.0));
  }
  return usable ? polyline.release() : nullptr;
}

// The runtime class a curve record names, when the module may create it:
// a registered curve class that is not one of the module's own.
AcRxClass *curveClassNamed(const std::wstring &name) {
  auto *dictionary = AcRxDictionary::cast(acrxSysRegistry()->at(L"ClassDictionary"));
  AcRxClass *found =
      dictionary != nullptr ? AcRxClass::cast(dictionary->at(name.c_str())) : nullptr;
  // An unknown name and a class that is not a curve are refused alike, before anything is created.
  if (found == nullptr || !found->isDerivedFrom(AcDbCurve::desc()))
    return nullptr;
  return velmora::isModuleClass(found) ? nullptr : found;
}

} // namespace

Acad::ErrorStatus PipeComponent::dwgOutFields(AcDbDwgFiler *filer) const {
  // A leading number that the reader takes in and ignores; both sides must keep it for the fields
  // after it to line up.
  filer->writeDouble(0.0);
  PipingCompData::dwgOutFields(filer);
  Acad::ErrorStatus status = filer->writeInt32(tubingType);
  if (!carriesCurve(programCode))
    return status;
  // The kind goes ahead of the curve because the reader chooses its way of reading from it. A
  // missing curve is saved as kNoCurve with nothing after it.
  const int kind = kindOf(centerLine);
  filer->writeInt32(kind);
  switch (kind) {
  case kLightPolyline:
    TwoDEntityCodec::writePolylineVertices(filer, AcDbPolyline::cast(centerLine));
    break;
  case kSpline:
    TwoDEntityCodec::writeSpline(filer, AcDbSpline::cast(centerLine));
    break;
  case k2dPolyline:
    write2dPolyline(filer, AcDb2dPolyline::cast(centerLine));
    break;
  case kLine: {
    const AcDbLine *line = AcDbLine::cast(centerLine);
    filer->writePoint3d(line->startPoint());
    filer->writePoint3d(line->endPoint());
    break;
  }
  case kOtherCurve:
    // The class name must come before the fields, as the reader has to create the object before it
    // can fill it.
    filer->writeString(centerLine->isA()->name());
    status = centerLine->dwgOutFields(filer);
    break;
  default:
    break;
  }
  return status;
}

Acad::ErrorStatus PipeComponent::dwgInFields(AcDbDwgFiler *filer) {
  double head = 0.0;
  filer->readDouble(&head);
  Acad::ErrorStatus status = PipingCompData::dwgInFields(filer);
  // The rest of the record is left unread when the base data asks to become a proxy.
  if (status == Acad::eMakeMeProxy)
    return status;
  status = filer->readInt32(&tubingType);
  if (!carriesCurve(programCode))
    return status;
  Adesk::Int32 kind = kNoCurve;
  // If the kind cannot be read, the present centre line is kept and the status of the tubing type
  // is returned.
  if (filer->readInt32(&kind) != Acad::eOk)
    return status;
  switch (kind) {
  case kNoCurve:
    clearCenterLine();
    break;
  case kLightPolyline: {
    auto polyline = std::make_unique<AcDbPolyline>();
    // When the vertices cannot be read the new polyline is freed and the centre line already held
    // stays as it was.
    if (TwoDEntityCodec::readPolylineVertices(filer, *polyline))
      installCurve(polyline.release());
    break;
  }
  case kSpline:
    if (AcDbSpline *spline = TwoDEntityCodec::readSpline(filer))
      installCurve(spline);
    break;
  case k2dPolyline:
    if (AcDbCurve *polyline = read2dPolyline(filer))
      installCurve(polyline);
    break;
  case kLine: {
    AcGePoint3d start;
    AcGePoint3d end;
    filer->readPoint3d(&start);
    // Both points are read before a line is made, so a cut-off record does not install a
    // half-filled one.
    if (filer->readPoint3d(&end) == Acad::eOk)
      installCurve(new AcDbLine(start, end));
    break;
  }
  default: {
    std::wstring name;
    if (filer->readString(name) != Acad::eOk)
      return filer->filerStatus();
    AcRxClass *curveClass = curveClassNamed(name);
    // A name the module cannot place leaves the rest of the record out of
    // step, and a file must not make the module create just any class.
    if (curveClass == nullptr)
      return Acad::eMakeMeProxy;
    // An id-translation pass rewrites ids in objects that already exist, so the present curve is
    // kept and its fields are read in place.
    if (filer->filerType() != AcDb::kIdXlateFiler) {
      AcRxObject *created = curveClass->create();
      AcDbCurve *curve = AcDbCurve::cast(created);
      // What was created is no curve, so it is not installed and has to be deleted here.
      if (curve == nullptr) {
        delete created;
        return Acad::eMakeMeProxy;
      }
      installCurve(curve);
    }
    if (centerLine != nullptr) {
      centerLine->dwgInFields(filer);
    } else {
      // Nothing held to take the fields: read them past.
      std::unique_ptr<AcRxObject> skipped(curveClass->create());
      // A throwaway curve of the same class takes in the fields, which keeps the stream in step
      // for whatever is read next.
      if (AcDbCurve *curve = AcDbCurve::cast(skipped.get()))
        curve->dwgInFields(filer);
    }
    break;
  }
  }
  return status;
}

// ---- listing ----------------------------------------------------------------

void PipeComponent::getPrintInfo(CStringArray &lines) const {
  // The base data's lines come first, and the pipe's own follow.
  PipingCompData::getPrintInfo(lines);
  velmora::ListingLines out(lines);
  out.add(L"tubing type: %d", tubingType);
  if (centerLine == nullptr) {
    out.add(L"No center line available");
    return;
  }
  out.add(L"center line isA: %s", centerLine->isA()->name());
  // These further lines apply to a 2D polyline; other curves are listed by class name alone.
  if (const AcDb2dPolyline *polyline = AcDb2dPolyline::cast(centerLine)) {
    out.add(L"CL elevation  : %0.3f", polyline->elevation());
    out.add(L"CL closed?    : %s", velmora::ListingLines::yesNo(polyline->isClosed()));
    out.add(L"vertax counter: %d", static_cast<int>(polyline->shapeVertices().size()));
  }
}

// ---- unit conversion ----------------------------------------------------------

void PipeComponent::convertDataIfNeed() {
  using namespace velmora::units;
  // Read once before the conversion starts, since the rule for block 0 needs it for each value it
  // is asked about.
  const int weightIndex = getWeightIndex();
  Factors used;
  // Gives the factor for a single value by its block and place in it. With a length factor of
  // 25.4, a value of 2 at position 1 of block -2000 becomes 50.8, while one at position 2 is
  // multiplied by 1.0 and stays 2.
  const auto factorOf = [&](const Factors &factors, int block, int position, int index) {
    switch (block) {
    case 0:
      return headFactor(factors, index, weightIndex);
    case -1000:
      return factors.length;
    case -2000:
      // The pipe length and the bend radius; codes and the angle stay.
      return position == 1 || position == 4 ? factors.length : 1.0;
    default:
      // End-type and topworks blocks keep their code or type.
      return keptFirstFactor(factors, position);
    }
  };
  const bool converted =
      convertGeoDataUnits(WeightKind::MassPerLength, opensInlineBlock, factorOf, &used);
  // The curve is scaled only when the data really was converted, with the length factor that
  // conversion reported, so the two stay in step. Scaling about the start keeps that point fixed:
  // at 25.4, a vertex 10 away moves to 254 away.
  if (converted && scaleCenterLine && centerLine != nullptr)
    centerLine->transformBy(AcGeMatrix3d::scaling(used.length, StartPointToDraw));
}
