/*
 * Draws a drawable into a flat list of entries, each stamped with the traits, depth and
 * model-to-world matrix in force when it was made. drawNested brackets a drawable's entries
 * between a begin and an end, and the drawable calls back into the traits and geometry objects,
 * which work on this object's stacks. Every entry comes from newEntry, so state must be changed
 * before or after that call according to what the entry should carry. The log methods at the end
 * add entries for whole entities, with both model and world coordinates.
 */
#include "platform/gi/RecordingDraw.h"

#include "platform/db/AcDbDatabase.h"
#include "platform/db/AcDbObject.h"
#include "platform/gi/AcGiDrawable.h"
#include "platform/gi/ArcGeometry.h"
#include "platform/mfc/Utf8.h"
#include "platform/rx/AcRxClass.h"
#include "platform/rx/AcRxObject.h"

#include <algorithm>
#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <typeinfo>

namespace velmora {
namespace {

// The runtime class name when the drawable is a runtime object, else the
// C++ class name.
std::string classNameOf(const AcGiDrawable &drawable) {
  if (const AcRxObject *object = dynamic_cast<const AcRxObject *>(&drawable)) {
    const AcRxClass *rxClass = object->isA();
    // An object that reports only the root class has told nothing about itself, so the C++ type
    // name is used instead.
    if (rxClass != nullptr && rxClass != AcRxObject::desc())
      return utf8FromWide(rxClass->name());
  }
  const char *mangled = typeid(drawable).name();
  int status = 0;
  // The demangler returns a malloc'ed buffer, so it is released with free and not delete.
  std::unique_ptr<char, void (*)(void *)> demangled(
      abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
  return status == 0 && demangled ? std::string(demangled.get()) : std::string(mangled);
}

std::wstring textOrEmpty(const ACHAR *text) { return text ? std::wstring(text) : std::wstring(); }

} // namespace

// The traits stack starts with one element because currentTraits() reads its back without a check.
// The viewport keeps a pointer to the matrix, so it sees later pushes and pops without being told.
RecordingDraw::RecordingDraw() : mTraits(*this), mGeometry(*this), mTraitsStack(1) {
  mViewport.modelToWorld = &mModelToWorld;
}

bool RecordingDraw::drawAsHost(AcGiDrawable *drawable) { return drawNested(drawable, true); }

// The order matters: the begin entry, then a copy of the traits for the drawable to change, then
// the drawing, then everything undone before the end entry. Begin and end therefore carry the same
// depth and the same outer traits.
bool RecordingDraw::drawNested(AcGiDrawable *drawable, bool topLevel) {
  if (drawable == nullptr)
    return false;
  // A block that holds itself, directly or further down (a damaged or
  // crafted drawing), would recurse without end: such a part is drawn once.
  Adesk::LongPtr key =
      drawable->id() != 0 ? drawable->id() : reinterpret_cast<Adesk::LongPtr>(drawable);
  // A skipped part leaves no entries, not even a begin, and answers true, so the caller sees it as
  // fully drawn. The key is on the list only while its drawable is being drawn, so the same block
  // may appear again side by side.
  if (std::find(mDrawing.begin(), mDrawing.end(), key) != mDrawing.end() ||
      mDrawing.size() >= kMaxNesting)
    return true;
  mDrawing.push_back(key);
  {
    // The reference lives in its own scope because the drawing below adds entries, which can move
    // the vector's storage.
    DrawEntry &begin = newEntry(DrawEntryKind::DrawBegin);
    begin.className = classNameOf(*drawable);
    begin.drawableId = drawable->id();
    if (const auto *object = dynamic_cast<const AcDbObject *>(drawable))
      begin.handle = object->objectId().isNull() ? 0 : object->objectId().handle().value();
  }
  // Taken by value, since nested draws grow the traits stack and could leave a reference dangling.
  const DrawTraitsState outer = currentTraits();
  size_t outerTransforms = mTransforms.size();
  ++mDepth;
  mTraitsStack.push_back(mTraitsStack.back());
  drawable->setAttributes(&mTraits);
  // A nested part coloured (or dashed) by block takes the colour (linetype)
  // it is drawn in.
  if (!topLevel) {
    DrawTraitsState &inner = traitsState();
    // The outer colour was itself resolved if that level was nested, so a colour passes down
    // through several levels: 0 inside 0 inside 3 gives 3. At top level a 0 stays 0, as there is
    // nothing to take it from.
    if (inner.color == 0) {
      inner.color = outer.color;
      inner.trueColor = outer.trueColor;
    }
    AcDbDatabase *database = mContext.database();
    if (database != nullptr && !inner.lineType.isNull() &&
        inner.lineType == database->byBlockLinetype())
      inner.lineType = outer.lineType;
  }
  bool complete = drawable->worldDraw(this);
  // Entries from viewportDraw land in the same begin/end pair and start from whatever traits
  // worldDraw left.
  if (!complete)
    drawable->viewportDraw(this);
  // Transforms the drawable left pushed must not leak into what follows.
  while (mTransforms.size() > outerTransforms)
    popTransform();
  mTraitsStack.pop_back();
  --mDepth;
  mDrawing.pop_back();
  DrawEntry &end = newEntry(DrawEntryKind::DrawEnd);
  end.className = classNameOf(*drawable);
  end.drawableId = drawable->id();
  return complete;
}

// Numbers continue from the last entry and start again at 1 once the list is cleared. The returned
// reference holds only until the next entry is made.
DrawEntry &RecordingDraw::newEntry(DrawEntryKind kind) {
  // Made in its place: an entry is large, and a body draws many.
  const int sequence = mEntries.empty() ? 1 : mEntries.back().sequence + 1;
  DrawEntry &entry = mEntries.emplace_back();
  entry.sequence = sequence;
  entry.kind = kind;
  entry.depth = mDepth;
  entry.traits = currentTraits();
  entry.modelToWorld = mModelToWorld;
  // Told of the shell drawn next, and of nothing else.
  if (mNextShell.set != nullptr) {
    // The pending shell reference is dropped by whichever entry comes next, so it cannot attach
    // itself to a later, unrelated shell.
    if (kind == DrawEntryKind::Shell)
      entry.shared = std::move(mNextShell);
    mNextShell = SharedShellRef();
  }
  return entry;
}

void RecordingDraw::pushTransform(const AcGeMatrix3d &transform) {
  // Recorded before the matrix changes, so a push entry carries the outer matrix, and a pop entry
  // likewise the one about to be dropped.
  DrawEntry &e = newEntry(DrawEntryKind::PushTransform);
  e.transform = transform;
  mTransforms.push_back(transform);
  // Multiplied on the right, so the innermost transform acts on a point first and the outermost
  // last.
  mModelToWorld = mModelToWorld * transform;
}

bool RecordingDraw::popTransform() {
  newEntry(DrawEntryKind::PopTransform);
  if (mTransforms.empty())
    return false;
  mTransforms.pop_back();
  // Rebuilt from the stack, so pushes and pops leave no rounding behind.
  mModelToWorld.setToIdentity();
  for (const AcGeMatrix3d &m : mTransforms)
    mModelToWorld = mModelToWorld * m;
  return true;
}

void RecordingDraw::setViewDirection(const AcGeVector3d &direction) {
  if (!direction.isZeroLength())
    mViewport.viewDirection = direction;
}

void RecordingDraw::setLayerVisibility(std::function<bool(const AcDbObjectId &)> visible) {
  mViewport.layerVisibility = std::move(visible);
}

// The pointers lead into the entry list: drawing more or clearing the entries makes them invalid.
// The same holds for the queries below that return pointers.
std::vector<const DrawEntry *> RecordingDraw::entriesOfKind(DrawEntryKind kind) const {
  std::vector<const DrawEntry *> found;
  for (const DrawEntry &e : mEntries)
    if (e.kind == kind)
      found.push_back(&e);
  return found;
}

std::vector<const DrawEntry *> RecordingDraw::primitives() const {
  std::vector<const DrawEntry *> found;
  for (const DrawEntry &e : mEntries)
    if (isPrimitive(e.kind))
      found.push_back(&e);
  return found;
}

std::vector<const DrawEntry *> RecordingDraw::primitivesWithMarker(Adesk::LongPtr marker) const {
  std::vector<const DrawEntry *> found;
  for (const DrawEntry &e : mEntries)
    if (isPrimitive(e.kind) && e.traits.marker == marker)
      found.push_back(&e);
  return found;
}

// Repeats are kept, so element i belongs to element i of primitives().
std::vector<Adesk::LongPtr> RecordingDraw::markerSequence() const {
  std::vector<Adesk::LongPtr> markers;
  for (const DrawEntry &e : mEntries)
    if (isPrimitive(e.kind))
      markers.push_back(e.traits.marker);
  return markers;
}

// The geometry object serves as both world and viewport geometry; the cast settles which of the
// two is handed out as the common base.
AcGiGeometry *RecordingDraw::rawGeometry() const {
  return static_cast<AcGiWorldGeometry *>(&mGeometry);
}

AcGiSubEntityTraits &RecordingDraw::subEntityTraits() const { return mTraits; }

double RecordingDraw::deviation(const AcGiDeviationType type, const AcGePoint3d &point) const {
  return mDeviation;
}

AcGiViewport &RecordingDraw::viewport() const { return mViewport; }

Adesk::Boolean RecordingDraw::isValidId(const Adesk::ULongPtr viewportId) const {
  return viewportId == mViewport.mViewportId;
}

AcGiWorldGeometry &RecordingDraw::worldGeometryOf() const { return mGeometry; }

AcGiViewportGeometry &RecordingDraw::viewportGeometryOf() const { return mGeometry; }

void RecordingDraw::logEllipse(const AcGePoint3d &center, const AcGeVector3d &normal,
                               const AcGeVector3d &majorAxis, double radiusRatio, double startAngle,
                               double endAngle) {
  DrawEntry &e = newEntry(DrawEntryKind::Ellipse);
  e.center = center;
  e.worldCenter = e.modelToWorld * center;
  e.points = {center};
  e.worldPoints = {e.worldCenter};
  e.normal = normal;
  // A normal does not follow a plane under uneven scaling if it is multiplied like an ordinary
  // direction, so it has its own helper.
  e.worldNormal = detail::transformedPlaneNormal(e.modelToWorld, normal);
  e.hasNormal = true;
  e.majorAxis = majorAxis;
  e.worldMajorAxis = e.modelToWorld * majorAxis;
  e.radiusRatio = radiusRatio;
  e.startAngle = startAngle;
  e.endAngle = endAngle;
}

// Height and width factor are stored as given, without the matrix's scale; only position, normal
// and direction have world counterparts. For this kind the width field holds a factor, whereas for
// MText it holds a width.
void RecordingDraw::logText(const AcGePoint3d &position, const AcGeVector3d &normal,
                            const AcGeVector3d &direction, double height, double widthFactor,
                            const ACHAR *text) {
  DrawEntry &e = newEntry(DrawEntryKind::EntityText);
  e.points = {position};
  e.worldPoints = {e.modelToWorld * position};
  e.normal = normal;
  e.worldNormal = detail::transformedPlaneNormal(e.modelToWorld, normal);
  e.hasNormal = true;
  e.direction = direction;
  e.worldDirection = e.modelToWorld * direction;
  e.height = height;
  e.width = widthFactor;
  e.text = textOrEmpty(text);
}

void RecordingDraw::logMText(const AcGePoint3d &location, const AcGeVector3d &normal,
                             const AcGeVector3d &direction, double width, double textHeight,
                             const ACHAR *contents) {
  DrawEntry &e = newEntry(DrawEntryKind::MText);
  e.points = {location};
  e.worldPoints = {e.modelToWorld * location};
  e.normal = normal;
  e.worldNormal = detail::transformedPlaneNormal(e.modelToWorld, normal);
  e.hasNormal = true;
  e.direction = direction;
  e.worldDirection = e.modelToWorld * direction;
  e.width = width;
  e.height = textHeight;
  e.text = textOrEmpty(contents);
}

// The elevation stays in model terms, and no boundary is stored, only the number of loops.
void RecordingDraw::logHatch(const AcGeVector3d &normal, double elevation, const ACHAR *patternName,
                             int loopCount) {
  DrawEntry &e = newEntry(DrawEntryKind::Hatch);
  e.normal = normal;
  e.worldNormal = detail::transformedPlaneNormal(e.modelToWorld, normal);
  e.hasNormal = true;
  e.elevation = elevation;
  e.text = textOrEmpty(patternName);
  e.loopCount = loopCount;
}

void RecordingDraw::logBody(double volume, const AcGePoint3d &extentsMin,
                            const AcGePoint3d &extentsMax) {
  DrawEntry &e = newEntry(DrawEntryKind::Body);
  e.volume = volume;
  e.extentsMin = extentsMin;
  e.extentsMax = extentsMax;
  // The world box of the eight transformed corners.
  bool first = true;
  // The bits of i pick min or max per axis: i = 5 gives max x, min y, max z. Two corners would not
  // do: a box from (0,0,0) to (2,1,0) turned 90 degrees about z spans x from -1 to 0, yet its min
  // corner lands at x = 0 and its max corner at x = -1.
  for (int i = 0; i < 8; ++i) {
    AcGePoint3d corner((i & 1) ? extentsMax.x : extentsMin.x, (i & 2) ? extentsMax.y : extentsMin.y,
                       (i & 4) ? extentsMax.z : extentsMin.z);
    AcGePoint3d w = e.modelToWorld * corner;
    // The first corner seeds both ends of the box, so no default value can stretch it.
    if (first) {
      e.worldExtentsMin = e.worldExtentsMax = w;
      first = false;
      continue;
    }
    e.worldExtentsMin.set(std::min(e.worldExtentsMin.x, w.x), std::min(e.worldExtentsMin.y, w.y),
                          std::min(e.worldExtentsMin.z, w.z));
    e.worldExtentsMax.set(std::max(e.worldExtentsMax.x, w.x), std::max(e.worldExtentsMax.y, w.y),
                          std::max(e.worldExtentsMax.z, w.z));
  }
}

} // namespace velmora
