// A draw that records instead of displaying: the fixture of drawing tests
// and the source of the host program's pictures. One object serves as both
// world and viewport draw:
//
//   velmora::RecordingDraw rec;
//   rec.setViewDirection(AcGeVector3d(1, -1, 1));
//   rec.drawAsHost(entity);            // attributes, worldDraw, viewportDraw
//   for (const DrawEntry *e : rec.entriesOfKind(DrawEntryKind::Circle)) ...
//
// Traits are never reset between primitives: what a drawable sets stays in
// force until it sets it again, as in the host. Only draw() of a nested
// drawable and drawAsHost work on a copy that is dropped afterwards.
#pragma once

#include "platform/ge/AcGeMatrix3d.h"
#include "platform/gi/AcGiViewportDraw.h"
#include "platform/gi/AcGiVisualStyle.h"
#include "platform/gi/AcGiWorldDraw.h"
#include "platform/gi/DrawEntry.h"
#include "platform/gi/EntityDrawLog.h"
#include "platform/gi/RecordingGeometry.h"
#include "platform/gi/RecordingTraits.h"
#include "platform/gi/RecordingViewport.h"

#include <functional>
#include <vector>

class AcDbPolyline;
class AcGiDrawable;

namespace velmora {

namespace detail {
// World and viewport draw declare geometry() with different results; these
// give each its own overrider so that one class can be both.
class WorldDrawFace : public AcGiWorldDraw {
public:
  AcGiWorldGeometry &geometry() const override { return worldGeometryOf(); }

protected:
  virtual AcGiWorldGeometry &worldGeometryOf() const = 0;
};

class ViewportDrawFace : public AcGiViewportDraw {
public:
  AcGiViewportGeometry &geometry() const override { return viewportGeometryOf(); }

protected:
  virtual AcGiViewportGeometry &viewportGeometryOf() const = 0;
};
} // namespace detail

class RecordingDraw : public detail::WorldDrawFace,
                      public detail::ViewportDrawFace,
                      public EntityDrawLog {
public:
  RecordingDraw();
  RecordingDraw(const RecordingDraw &) = delete;
  RecordingDraw &operator=(const RecordingDraw &) = delete;

  AcGiWorldDraw *asWorldDraw() { return this; }
  AcGiViewportDraw *asViewportDraw() { return this; }
  AcGiWorldGeometry &worldGeometry() { return mGeometry; }
  AcGiViewportGeometry &viewportGeometry() { return mGeometry; }
  AcGiDrawableTraits &traits() { return mTraits; }

  // The host's top-level draw of one drawable: a drawBegin entry, its
  // attributes on a copy of the traits, worldDraw, and viewportDraw when
  // worldDraw answers false; then drawEnd. Answers worldDraw's result.
  bool drawAsHost(AcGiDrawable *drawable);

  // Context.
  void setDragging(bool dragging) { mDragging = dragging; }
  void setPlotGeneration(bool plotting) { mContext.plotGeneration = plotting; }
  void setPsOut(bool psOut) { mContext.psOut = psOut; }
  void setRegenType(AcGiRegenType type) { mRegenType = type; }
  void setRegenAbort(bool abort) { mRegenAbort = abort; }
  void setDatabase(AcDbDatabase *database) { mContext.mDatabase = database; }
  void setDeviation(double deviation) { mDeviation = deviation; }
  void setNumberOfIsolines(Adesk::UInt32 count) { mIsolines = count; }
  // Viewport.
  void setViewportId(Adesk::ULongPtr id) { mViewport.mViewportId = id; }
  void setViewportObjectId(const AcDbObjectId &id) { mViewportObjectId = id; }
  void setSequenceNumber(Adesk::UInt32 number) { mSequenceNumber = number; }
  // From the target towards the viewer; a zero vector is ignored.
  void setViewDirection(const AcGeVector3d &direction);
  AcGeVector3d viewDirection() const { return mViewport.viewDirection; }
  void setCameraTarget(const AcGePoint3d &target) { mViewport.target = target; }
  // Unset, every layer is visible.
  void setLayerVisibility(std::function<bool(const AcDbObjectId &)> visible);
  void setShadePlot(AcGiViewport::ShadePlotType type) { mViewport.mShadePlot = type; }
  void setVisualStyle(AcGiVisualStyle::Type type) { mVisualStyle = type; }
  AcGiVisualStyle::Type visualStyle() const { return mVisualStyle; }

  // Queries.
  const std::vector<DrawEntry> &entries() const { return mEntries; }
  std::vector<const DrawEntry *> entriesOfKind(DrawEntryKind kind) const;
  std::vector<const DrawEntry *> primitives() const;
  std::vector<const DrawEntry *> primitivesWithMarker(Adesk::LongPtr marker) const;
  // The selection marker in force at each primitive, in drawing order.
  std::vector<Adesk::LongPtr> markerSequence() const;
  const DrawTraitsState &currentTraits() const { return mTraitsStack.back(); }
  int transformDepth() const { return static_cast<int>(mTransforms.size()); }
  // Drops the entries; traits and transforms stay as they are.
  void clearEntries() { mEntries.clear(); }

  // AcGiCommonDraw.
  AcGiGeometry *rawGeometry() const override;
  AcGiRegenType regenType() const override { return mRegenType; }
  Adesk::Boolean regenAbort() const override { return mRegenAbort; }
  AcGiSubEntityTraits &subEntityTraits() const override;
  Adesk::Boolean isDragging() const override { return mDragging; }
  AcGiContext *context() override { return &mContext; }
  Adesk::UInt32 numberOfIsolines() const override { return mIsolines; }
  double deviation(const AcGiDeviationType type, const AcGePoint3d &point) const override;

  // AcGiViewportDraw.
  AcGiViewport &viewport() const override;
  Adesk::UInt32 sequenceNumber() const override { return mSequenceNumber; }
  Adesk::Boolean isValidId(const Adesk::ULongPtr viewportId) const override;
  AcDbObjectId viewportObjectId() const override { return mViewportObjectId; }

  // EntityDrawLog.
  void logEllipse(const AcGePoint3d &center, const AcGeVector3d &normal,
                  const AcGeVector3d &majorAxis, double radiusRatio, double startAngle,
                  double endAngle) override;
  void logText(const AcGePoint3d &position, const AcGeVector3d &normal,
               const AcGeVector3d &direction, double height, double widthFactor,
               const ACHAR *text) override;
  void logMText(const AcGePoint3d &location, const AcGeVector3d &normal,
                const AcGeVector3d &direction, double width, double textHeight,
                const ACHAR *contents) override;
  void logHatch(const AcGeVector3d &normal, double elevation, const ACHAR *patternName,
                int loopCount) override;
  void logBody(double volume, const AcGePoint3d &extentsMin,
               const AcGePoint3d &extentsMax) override;
  void logSharedShell(const SharedShellRef &next) override { mNextShell = next; }

protected:
  AcGiWorldGeometry &worldGeometryOf() const override;
  AcGiViewportGeometry &viewportGeometryOf() const override;

private:
  friend class detail::RecordingTraits;
  friend class detail::RecordingGeometry;

  // A new entry of the kind with the state in force; the caller fills in
  // its arguments before the next one is made.
  DrawEntry &newEntry(DrawEntryKind kind);
  DrawTraitsState &traitsState() { return mTraitsStack.back(); }
  const AcGeMatrix3d &modelToWorld() const { return mModelToWorld; }
  void pushTransform(const AcGeMatrix3d &transform);
  bool popTransform();
  // Draws a nested drawable on a copy of the traits; one already being
  // drawn further out is skipped (answering true).
  bool drawNested(AcGiDrawable *drawable, bool topLevel);
  // Vertices, bulges and widths of a host polyline drawn by pline().
  void fillPlineEntry(DrawEntry &entry, const AcDbPolyline &polyline);

  mutable detail::RecordingTraits mTraits;
  mutable detail::RecordingGeometry mGeometry;
  mutable detail::RecordingViewport mViewport;
  detail::RecordingContext mContext;
  std::vector<DrawEntry> mEntries;
  std::vector<DrawTraitsState> mTraitsStack;
  std::vector<AcGeMatrix3d> mTransforms;
  AcGeMatrix3d mModelToWorld;
  int mDepth = 0;
  // The drawables being drawn, outermost first (their ids, or addresses
  // for drawables of no database).
  std::vector<Adesk::LongPtr> mDrawing;
  static constexpr size_t kMaxNesting = 256;
  bool mDragging = false;
  bool mRegenAbort = false;
  AcGiRegenType mRegenType = kAcGiStandardDisplay;
  double mDeviation = 0.01;
  Adesk::UInt32 mIsolines = 4;
  Adesk::UInt32 mSequenceNumber = 0;
  AcDbObjectId mViewportObjectId;
  AcGiVisualStyle::Type mVisualStyle = AcGiVisualStyle::k2DWireframe;
  // What the next entry is of a shared set, when it is a shell.
  SharedShellRef mNextShell;
};

} // namespace velmora
