// The drawing dispatch: traits, the choice of the data object's drawing by
// group, draw mode, program code, plot state and visual style, and the
// entity's own solids.
#include "entity/Velmora_Plant_Component.h"

#include "data/ComponentKinds.h"
#include "data/DrawModeDispatch.h"
#include "data/PipingCompData.h"
#include "data/ProgramCodeSets.h"
#include "data/SupportQueries.h"
#include "entity/ComponentLook.h"
#include "platform/db/AcDbBlockTableRecord.h"
#include "platform/db/AcDbDatabase.h"
#include "platform/db/AcDbHostApplicationServices.h"
#include "platform/db/AcDbLayerTableRecord.h"
#include "platform/db/AcDbViewport.h"
#include "platform/db/AcDbViewportTableRecord.h"
#include "platform/db/AcDbVisualStyle.h"
#include "platform/gi/AcGiContext.h"
#include "platform/gi/AcGiDrawableTraits.h"
#include "platform/gi/AcGiSubEntityTraits.h"
#include "platform/gi/AcGiViewport.h"
#include "platform/gi/AcGiViewportDraw.h"
#include "platform/gi/AcGiViewportGeometry.h"
#include "platform/gi/AcGiWorldDraw.h"
#include "platform/gi/AcGiWorldGeometry.h"
#include "toolkit/Create3DSolidFunction.h"

#include <memory>

using namespace velmora;

namespace {

constexpr int kByLayer = 256;
constexpr int kNeedleValveType = 49;
constexpr int kUBendWithBranchCode = 172;

// A missing drawing object or context counts as not plotting.
bool isPlotting(AcGiCommonDraw *draw) {
  return draw != nullptr && draw->context() != nullptr && draw->context()->isPlotGeneration();
}

// Draws a user shape's 2D entities of one flag.
void draw2dEntities(const AcArray<AcDbEntity *> &entities, const AcArray<int> &flags, int flag,
                    AcGiWorldDraw *draw) {
  // The flags run parallel to the entities, and the shorter array ends the loop. Callers draw flag
  // 0 with the traits already in force and flag 1 after setting the centre-line traits.
  for (int i = 0; i < entities.length() && i < flags.length(); ++i)
    if (flags[i] == flag && entities[i] != nullptr)
      entities[i]->worldDraw(draw);
}

void draw2dEntities(const AcArray<AcDbEntity *> &entities, const AcArray<int> &flags, int flag,
                    AcGiViewportDraw *draw) {
  for (int i = 0; i < entities.length() && i < flags.length(); ++i)
    if (flags[i] == flag && entities[i] != nullptr)
      entities[i]->viewportDraw(draw);
}

// Hidden in the current viewport of the database while plotting.
bool currentViewportPlotsHidden(AcDbDatabase *database) {
  if (database == nullptr)
    return false;
  // The typed open succeeds only if the current viewport is an AcDbViewport. If it is a viewport
  // table record, the open fails and the answer is false.
  AcDbViewport *viewport = nullptr;
  if (acdbOpenObject(viewport, database->currentViewportId(), AcDb::kForRead) != Acad::eOk)
    return false;
  const bool hidden = viewport->shadePlot() == AcDbViewport::kHidden;
  viewport->close();
  return hidden;
}

} // namespace

// ---- the entity's look --------------------------------------------------

ComponentLook Velmora_Plant_Component::resolvedLook() const {
  ComponentLook look;
  // Layer and colour are filled in first, so the early returns below still give a usable look.
  // Only the linetype is then left unset, which callers test with isNull.
  look.layer = layerId();
  look.colorIndex = colorIndex();
  if (acdbHostApplicationServices()->workingDatabase() == nullptr)
    return look;
  AcDbLayerTableRecord *layer = nullptr;
  if (acdbOpenObject(layer, look.layer, AcDb::kForRead) != Acad::eOk)
    return look;
  // A by-layer colour is replaced by the layer's own index: 256 on a layer of colour 3 becomes 3.
  // Other indexes stay as they are.
  if (look.colorIndex == kByLayer)
    look.colorIndex = layer->color().colorIndex();
  look.linetype = layer->linetypeObjectId();
  layer->close();
  return look;
}

// ---- tests of how the component shows ------------------------------------

bool Velmora_Plant_Component::IsWorldDraw2DMode() const {
  assertReadEnabled();
  if (m_data == nullptr)
    return false;
  switch (m_data->showsFlat()) {
  case PipingCompData::FlatShowing::InEveryMode:
    return true;
  case PipingCompData::FlatShowing::OutsideEnhancedMode:
    // A component of this group turns solid only when all three tests fail: the status is not
    // 1000, the data object does not ask for flat showing, and the draw mode is the enhanced one.
    return m_componentStatus == 1000 || m_data->showGasketWeldBoltAs2DMode() ||
           getDrawMode() != kDrawModeEnhanced;
  default:
    return false;
  }
}

bool Velmora_Plant_Component::IsWorldDraw3D() const {
  assertReadEnabled();
  return !IsWorldDraw2DMode() && isSolidDrawMode(getDrawMode());
}

bool Velmora_Plant_Component::isUserShapeOfBlocks() const {
  return shapedByUser() && m_data->getUserShapeType() == 1;
}

// Returns the visual style type of the current viewport, or kNoStyle when there is no working
// database or an object does not open.
int Velmora_Plant_Component::GetViewportVisualStyle() {
  constexpr int kNoStyle = 8;
  AcDbDatabase *database = acdbHostApplicationServices()->workingDatabase();
  if (database == nullptr)
    return kNoStyle;
  const AcDbObjectId viewportId = database->currentViewportId();
  AcDbViewport *viewport = nullptr;
  // The current viewport id can name either a layout viewport or a viewport table record. The
  // first holds a style object that must be opened in turn; the second, tried below, gives the
  // type directly.
  if (acdbOpenObject(viewport, viewportId, AcDb::kForRead) == Acad::eOk) {
    const AcDbObjectId styleId = viewport->visualStyle();
    viewport->close();
    AcDbVisualStyle *style = nullptr;
    if (acdbOpenObject(style, styleId, AcDb::kForRead) != Acad::eOk)
      return kNoStyle;
    const int type = style->type();
    style->close();
    return type;
  }
  AcDbViewportTableRecord *record = nullptr;
  if (acdbOpenObject(record, viewportId, AcDb::kForRead) != Acad::eOk)
    return kNoStyle;
  const int type = record->visualStyleType();
  record->close();
  return type;
}

// ---- centre-line traits ---------------------------------------------------

void Velmora_Plant_Component::applyCentreLineTraits(AcGiWorldDraw *draw) const {
  if (draw == nullptr || m_data == nullptr)
    return;
  AcGiSubEntityTraits &traits = draw->subEntityTraits();
  traits.setLayer(getCenterLayer());
  int colour = getCenterColor();
  AcDbObjectId linetype = getCenterLineType();
  // While the component is dragged in move-line mode, the move-line settings replace the usual
  // ones. A colour above 254 or a null linetype means no replacement, and the layer never changes.
  if (draw->isDragging() && moveLineMode) {
    if (moveLineColor <= 254)
      colour = moveLineColor;
    if (!moveLineLinetype.isNull())
      linetype = moveLineLinetype;
  }
  traits.setColor(static_cast<Adesk::UInt16>(colour));
  traits.setLineType(linetype);
}

// Makes the same choice as applyCentreLineTraits but stores it in the data object instead of the
// draw traits. subWorldDraw calls it just before it runs the double-line pieces.
void Velmora_Plant_Component::setCenterLineColorLinetypeLayer(const bool &dragging) {
  if (m_data == nullptr)
    return;
  int colour = getCenterColor();
  AcDbObjectId linetype = getCenterLineType();
  const AcDbObjectId layer = getCenterLayer();
  if (dragging && moveLineMode) {
    if (moveLineColor <= 254)
      colour = moveLineColor;
    if (!moveLineLinetype.isNull())
      linetype = moveLineLinetype;
  }
  m_data->centerLayer = layer;
  m_data->centerColor = colour;
  m_data->centerLineType = linetype;
}

// ---- the solids -----------------------------------------------------------

AcDb3dSolid *Velmora_Plant_Component::getInsulationSolid() const {
  // The caller owns the returned solid and must delete it; null means there is no insulation to
  // show or the copy failed.
  if (!m_hasInsulation || m_insulationSolid == nullptr)
    return nullptr;
  // The copy shares the body's geometry: no operation changes a body in
  // place, and a copy of the geometry would be one more body to check,
  // mesh and write for every component that hands it out.
  auto *copy = new AcDb3dSolid();
  if (copy->shareBodyOf(m_insulationSolid) != Acad::eOk) {
    delete copy;
    return nullptr;
  }
  copy->setLayer(m_insulationLayer);
  return copy;
}

// As with the insulation, the caller owns the copy. Layer, colour and the other entity properties
// come from the stored topworks solid.
AcDb3dSolid *Velmora_Plant_Component::getTopWorkSolid() const {
  if (m_topWorksSolid == nullptr)
    return nullptr;
  auto *copy = new AcDb3dSolid();
  if (copy->shareBodyOf(m_topWorksSolid) != Acad::eOk) {
    delete copy;
    return nullptr;
  }
  copy->setPropertiesFrom(m_topWorksSolid);
  return copy;
}

bool Velmora_Plant_Component::worldDrawMainSolid(AcGiWorldDraw *draw) {
  assertReadEnabled();
  if (isNull() || draw == nullptr)
    return false;
  return AcDb3dSolid::subWorldDraw(draw);
}

bool Velmora_Plant_Component::worldDrawInsulationSolid(AcGiWorldDraw *draw) const {
  // The copy lives only for this draw call; the unique_ptr deletes it on every return path.
  std::unique_ptr<AcDb3dSolid> copy(getInsulationSolid());
  return copy != nullptr && draw != nullptr && copy->worldDraw(draw);
}

bool Velmora_Plant_Component::worldDrawTopworksSolid(AcGiWorldDraw *draw) const {
  std::unique_ptr<AcDb3dSolid> copy(getTopWorkSolid());
  return copy != nullptr && draw != nullptr && copy->worldDraw(draw);
}

// A separate solid's layer hides it when frozen (also in new viewports), or
// when not plottable while plotting; a layer that does not open shows.
bool Velmora_Plant_Component::layerShowsSolid(const AcDbObjectId &layerId, bool plotting) const {
  AcDbLayerTableRecord *layer = nullptr;
  if (acdbOpenObject(layer, layerId, AcDb::kForRead) != Acad::eOk)
    return true;
  bool shows = !layer->isFrozen() && !layer->VPDFLT();
  if (plotting && !layer->isPlottable())
    shows = false;
  layer->close();
  return shows;
}

// The result tells whether the topworks use their own layer, not whether they were drawn.
// drawSolidModes turns a true result into a request for drawing per viewport.
bool Velmora_Plant_Component::drawTopworksByRule(AcGiWorldDraw *draw, bool plotting) const {
  if (m_topWorksOn != 1 || m_topWorksSolid == nullptr)
    return false;
  if (!layerShowsSolid(m_topWorksLayer, plotting))
    return false;
  AcGiSubEntityTraits &traits = draw->subEntityTraits();
  traits.setTransparency(AcCmTransparency());
  if (m_topWorksSolid->isNull())
    return false;
  bool ownLayer = false;
  // Settings 1 and 2 give the topworks the component's own layer and colour. Any other setting
  // keeps them on the topworks layer, coloured by layer.
  if (m_topWorksSetting == 1 || m_topWorksSetting == 2) {
    m_topWorksSolid->setLayer(layerId());
    m_topWorksSolid->setColorIndex(colorIndex());
    traits.setLayer(layerId());
    traits.setColor(colorIndex());
    m_topWorksSolid->worldDraw(draw);
  } else {
    ownLayer = true;
    // While plotting, topworks on their own layer are not drawn here. The true result makes
    // subViewportDraw run, and it draws them where the layer is visible in that viewport.
    if (!plotting) {
      m_topWorksSolid->setLayer(m_topWorksLayer);
      m_topWorksSolid->setColorIndex(kByLayer);
      traits.setLayer(m_topWorksLayer);
      traits.setColor(kByLayer);
      m_topWorksSolid->worldDraw(draw);
    }
  }
  return ownLayer;
}

void Velmora_Plant_Component::drawInsulationByRule(AcGiWorldDraw *draw, bool plotting,
                                                   bool setTraits) const {
  if (!m_hasInsulation || !m_showInsulation || m_insulationDataOnly || m_insulationSolid == nullptr)
    return;
  if (!layerShowsSolid(m_insulationLayer, plotting))
    return;
  // Block mode passes false, so the insulation is then drawn with whatever traits are in force.
  if (setTraits) {
    AcGiSubEntityTraits &traits = draw->subEntityTraits();
    traits.setLayer(m_insulationLayer);
    traits.setColor(kByLayer);
    traits.setTransparency(AcCmTransparency());
    if (shapedByUser())
      m_insulationSolid->setColorIndex(kByLayer);
  }
  if (!m_insulationSolid->isNull())
    m_insulationSolid->worldDraw(draw);
}

// ---- world draw -------------------------------------------------------------

Adesk::Boolean Velmora_Plant_Component::subWorldDraw(AcGiWorldDraw *draw) {
  // The return value steers the host: kTrue means the drawing is complete for all viewports,
  // kFalse asks for subViewportDraw in each one. A component without data returns kTrue, as there
  // is nothing more to draw.
  assertReadEnabled();
  if (m_data == nullptr || draw == nullptr)
    return Adesk::kTrue;
  const int visualStyle = GetViewportVisualStyle();
  const ComponentLook look = resolvedLook();
  AcGiSubEntityTraits &traits = draw->subEntityTraits();
  traits.setSectionable(true);

  if (SupportQueries *support = m_data->supportQueries(); support != nullptr && m_version >= 3003) {
    // An assembly point shows only as a small cross, and nothing else of the component is drawn.
    // Each arm reaches 0.05 to both sides of connection point 0, so with a unit vector it is 0.1
    // long.
    if (support->IsAssemblyComponentPoint()) {
      traits.setLayer(look.layer);
      traits.setColor(static_cast<Adesk::UInt16>(look.colorIndex));
      const AcGeVector3d d = m_data->getDirection().normal();
      const AcGeVector3d s = m_data->getVside();
      const AcGePoint3d p = m_data->getConnectionPoint(0);
      const AcGePoint3d across[2] = {p - d * 0.05, p + d * 0.05};
      const AcGePoint3d side[2] = {p - s * 0.05, p + s * 0.05};
      // Each arm has its own selection marker, so the two lines can be told apart when picked.
      traits.setSelectionMarker(1);
      draw->geometry().polyline(2, across);
      traits.setSelectionMarker(2);
      draw->geometry().polyline(2, side);
      return Adesk::kTrue;
    }
    if (support->IsWorlDrawUCS())
      support->DrawUCS(draw);
  }

  // Compass and dimension set their own colours, so they come before the component's traits are
  // set below. The dimension also accepts 256, by layer, which the compass does not.
  if (showCompass) {
    if (compassColor >= 1 && compassColor <= 255)
      traits.setColor(static_cast<Adesk::UInt16>(compassColor));
    DrawCompass(draw);
  }
  if (showDynamicDimension) {
    if (dimensionColor >= 1 && dimensionColor <= 256)
      traits.setColor(static_cast<Adesk::UInt16>(dimensionColor));
    DrawDynamicDimension(draw);
  }

  // For versions below 3001 this stays false, so the component draws by the same rules on a plot
  // as on screen.
  const bool plotting = m_version >= 3001 && isPlotting(draw);
  const bool jigging = jiggingMode;
  // While jigging, a component that is not a support keeps the traits already in force.
  if (!jigging || answersAsSupport()) {
    if (!look.layer.isNull())
      traits.setLayer(look.layer);
    if (!look.linetype.isNull())
      traits.setLineType(look.linetype);
    traits.setColor(static_cast<Adesk::UInt16>(plotting ? kByLayer : look.colorIndex));
  }
  drawLeaderAtConnection(draw);

  // Flat showing is tested before block mode and before the draw mode, so it overrides both.
  if (IsWorldDraw2DMode()) {
    m_data->setBoltSetLabel(m_textSpares[8]);
    PieceRun run;
    run.draw = draw;
    AcArray<Adesk::Int64> markers;
    // The object returned by runPieces belongs to the caller. Only the drawing is wanted here, so
    // it is deleted at once, as in the other calls in these methods.
    delete runPieces(*m_data, PieceRoutine::DoubleLine, run, markers);
    // A tap connection returns kFalse because subViewportDraw also draws it, through
    // drawDoubleMode.
    return m_data->programCode == velmora::codes::kTapConnectionCode ? Adesk::kFalse : Adesk::kTrue;
  }
  if (IsShowingBlockMode())
    return subWorldDrawBlockMode(draw);

  const int mode = m_data->drawMode;
  const bool userShapeOfBlocks = isUserShapeOfBlocks();
  const PipingCompData::JiggedAs jiggedAs = m_data->jiggedAs();
  // This covers a dragged component that is jigged as a straight run or routed elbow rather than
  // by its body. Only the line modes use it; the solid modes make the choice in drawJiggedBody.
  const bool routedRun = jigging && jiggedAs != PipingCompData::JiggedAs::Body;
  switch (mode) {
  case kDrawModeSingleLine:
  case kDrawModeDoubleLine: {
    // A user shape made of blocks is drawn from its stored 2D entities, and this test comes before
    // the one for routed runs. Flag 1 entities need the centre line turned on.
    if (userShapeOfBlocks) {
      draw2dEntities(m_2dEntities, m_2dEntityFlags, 0, draw);
      applyCentreLineTraits(draw);
      if (m_data->turnCenterLine)
        draw2dEntities(m_2dEntities, m_2dEntityFlags, 1, draw);
      return Adesk::kTrue;
    }
    if (routedRun) {
      if (jiggedAs == PipingCompData::JiggedAs::StraightRun)
        DrawPipeForJigging(draw);
      else
        DrawPipeElbowForRouting(draw);
      return Adesk::kTrue;
    }
    PieceRun run;
    run.draw = draw;
    AcArray<Adesk::Int64> markers;
    if (mode == kDrawModeSingleLine) {
      run.width = m_data->singleWidth;
      delete runPieces(*m_data, PieceRoutine::SingleLine, run, markers);
      return Adesk::kTrue;
    }
    // The centre-line settings must reach the data object before the double-line pieces run.
    if (!shapedByUser())
      setCenterLineColorLinetypeLayer(static_cast<bool>(draw->isDragging()));
    delete runPieces(*m_data, PieceRoutine::DoubleLine, run, markers);
    return Adesk::kTrue;
  }
  case kDrawModeCentreLine: {
    applyCentreLineTraits(draw);
    if (userShapeOfBlocks) {
      draw2dEntities(m_2dEntities, m_2dEntityFlags, 1, draw);
      return Adesk::kTrue;
    }
    // On a plot the centre line is left out if its layer is not plottable; on screen that setting
    // has no effect.
    if (plotting && !centreLayerPlots())
      return Adesk::kTrue;
    PieceRun run;
    run.draw = draw;
    AcArray<Adesk::Int64> markers;
    delete runPieces(*m_data, PieceRoutine::CentreLine, run, markers);
    return Adesk::kTrue;
  }
  case kDrawModeSolid:
  case kDrawModeEnhanced:
    return drawSolidModes(draw, plotting, visualStyle, look);
  default:
    return Adesk::kFalse;
  }
}

bool Velmora_Plant_Component::centreLayerPlots() const {
  AcDbLayerTableRecord *layer = nullptr;
  // A centre layer that does not open counts as plottable, so the line is still drawn.
  if (acdbOpenObject(layer, getCenterLayer(), AcDb::kForRead) != Acad::eOk)
    return true;
  const bool plots = layer->isPlottable();
  layer->close();
  return plots;
}

// Draws the body first, then topworks, insulation and centre line, each with its own traits. The
// traits left by one part stay in force for the next, so the order of these steps matters.
Adesk::Boolean Velmora_Plant_Component::drawSolidModes(AcGiWorldDraw *draw, bool plotting,
                                                       int visualStyle, const ComponentLook &look) {
  AcGiSubEntityTraits &traits = draw->subEntityTraits();
  bool topworksOnOwnLayer = false;
  if (shapedByUser()) {
    if (isUserShapeOfBlocks()) {
      if (!isNull())
        AcDb3dSolid::subWorldDraw(draw);
      // The user shape solid stands in for the body: its layer and colour are refreshed in either
      // case, but it is drawn only when the entity has no body.
      if (m_userShapeSolid != nullptr) {
        traits.setTransparency(AcCmTransparency());
        m_userShapeSolid->setLayer(layerId());
        m_userShapeSolid->setColorIndex(static_cast<Adesk::UInt16>(look.colorIndex));
        if (isNull())
          m_userShapeSolid->worldDraw(draw);
      }
      // Without 2D entities the block drawing takes over. Returning here also avoids drawing the
      // insulation twice, since subWorldDrawBlockMode draws it for user shapes.
      if (m_2dEntities.isEmpty())
        return subWorldDrawBlockMode(draw);
      draw2dEntities(m_2dEntities, m_2dEntityFlags, 0, draw);
      applyCentreLineTraits(draw);
      if (m_data->turnCenterLine)
        draw2dEntities(m_2dEntities, m_2dEntityFlags, 1, draw);
    } else if (!isNull()) {
      AcDb3dSolid::subWorldDraw(draw);
    }
    drawInsulationByRule(draw, plotting, true);
  } else {
    if (!jiggingMode) {
      if (m_type == kNeedleValveType)
        m_data->drawSubPart(draw, nullptr);
      // A component not yet added to a database has none of its own, so the working database is
      // used to look up the viewport.
      AcDbDatabase *database = this->database() != nullptr
                                   ? this->database()
                                   : acdbHostApplicationServices()->workingDatabase();
      // On a plot with hidden shading the body is skipped here. Plotting makes this method return
      // kFalse, and subViewportDraw then deals with the hidden lines.
      if (!isNull() && !(plotting && currentViewportPlotsHidden(database)))
        AcDb3dSolid::subWorldDraw(draw);
    } else {
      drawJiggedBody(draw);
    }
    topworksOnOwnLayer = drawTopworksByRule(draw, plotting);
    drawInsulationByRule(draw, plotting, true);
  }
  if (m_data->turnCenterLine && !jiggingMode) {
    applyCentreLineTraits(draw);
    if (!(plotting && !centreLayerPlots())) {
      PieceRun run;
      run.draw = draw;
      AcArray<Adesk::Int64> markers;
      delete runPieces(*m_data, PieceRoutine::CentreLine, run, markers);
    }
  }
  // Wireframe styles, plotting and topworks on their own layer need drawing per viewport. For
  // example, a shaded view that is not plotting, with setting 1 for the topworks, returns kTrue
  // and is finished here.
  if (visualStyle == AcGiVisualStyle::k2DWireframe ||
      visualStyle == AcGiVisualStyle::k3DWireframe || topworksOnOwnLayer || plotting)
    return Adesk::kFalse;
  return Adesk::kTrue;
}

// The light drawing of a component being dragged in a solid mode.
void Velmora_Plant_Component::drawJiggedBody(AcGiWorldDraw *draw) {
  switch (m_data->jiggedAs()) {
  case PipingCompData::JiggedAs::StraightRun:
    DrawPipeForJigging(draw);
    return;
  case PipingCompData::JiggedAs::RoutedElbow:
    DrawPipeElbowForRouting(draw);
    return;
  default:
    break;
  }
  // For supports the order of tests counts: the legacy jig comes first, whatever the version.
  // Below version 3003 nothing is drawn otherwise, and from 3003 on a rod or spring hanger jig
  // replaces the body.
  if (const SupportQueries *support = m_data->supportQueries()) {
    // A stack stretches between its two jig solids; a single part whose
    // length a jig sets shows its jig shape.
    if (legacySupportJig) {
      DrawPipeSupportJig(draw);
      return;
    }
    if (m_version < 3003)
      return;
    if (support->IsPipeRodSpringHangerJigging()) {
      DrawPipeSupport2016Jigging(draw);
      return;
    }
  }
  // Reached by the other components and by supports that no jig drawing above has handled.
  if (!isNull())
    AcDb3dSolid::subWorldDraw(draw);
  if (m_data->programCode == kUBendWithBranchCode)
    DrawUbenBranchProject(draw);
}

// ---- block mode ---------------------------------------------------------------

AcGeMatrix3d Velmora_Plant_Component::getTotalBlockTransform() const {
  // Builds the matrix that takes the block from its own coordinates to the component's place.
  // subWorldDrawBlockMode pushes it before drawing the block.
  assertReadEnabled();
  AcGeVector3d x;
  AcGeVector3d z;
  const AcGeTol &tol = Create3DSolidFunction::m_tol;
  // A support uses its normal as X and its direction as Z. If the two are not perpendicular within
  // tolerance, X is replaced by a vector perpendicular to Z, which keeps the frame square.
  if (answersAsSupport()) {
    x = getNormal();
    z = getDirection();
    if (!x.isPerpendicularTo(z, tol))
      x = z.perpVector();
  } else {
    // Other components run along X, with Z perpendicular to the direction and the side vector.
    // Direction X and side Y give Z = X x Y, and the Y axis below comes out as Z x X = Y.
    x = getDirection().normal();
    z = x.crossProduct(getVside().normal());
  }
  x.normalize();
  z.normalize();
  const AcGeVector3d y = z.crossProduct(x).normal();
  AcGePoint3d origin;
  if (m_data != nullptr) {
    origin = m_data->placesBlockAtTurnPoint() ? m_data->getTurnPoint()
                                              : m_data->getConnectionPoint(0);
  }
  AcGeMatrix3d result =
      AcGeMatrix3d::alignCoordSys(AcGePoint3d::kOrigin, AcGeVector3d::kXAxis, AcGeVector3d::kYAxis,
                                  AcGeVector3d::kZAxis, origin, x, y, z);
  // Each factor is multiplied on the right, so the last one acts first: mirror, rotate about X,
  // scale, then place. With all of them active and a scale of 2, block point (1,0,0) becomes
  // (-1,0,0), is unmoved by the rotation, and reaches (-2,0,0) before placement. A scale or angle
  // not above kCalcEpsilon is skipped.
  if (m_doubleSpares[3] > kCalcEpsilon)
    result = result * AcGeMatrix3d::scaling(m_doubleSpares[3]);
  if (m_doubleSpares[4] > kCalcEpsilon)
    result = result * AcGeMatrix3d::rotation(m_doubleSpares[4], AcGeVector3d::kXAxis);
  // Either flag mirrors the block across its YZ plane; both together still mirror it only once.
  if (m_intSpares[4] != 0 || m_intSpares[6] != 0)
    result =
        result * AcGeMatrix3d::mirroring(AcGePlane(AcGePoint3d::kOrigin, AcGeVector3d::kXAxis));
  return result;
}

Adesk::Boolean Velmora_Plant_Component::subWorldDrawBlockMode(AcGiWorldDraw *draw) {
  assertReadEnabled();
  if (draw == nullptr)
    return Adesk::kTrue;
  const bool plotting = isPlotting(draw);
  AcGiSubEntityTraits &traits = draw->subEntityTraits();
  AcDbBlockTableRecord *block = nullptr;
  // If the block id is null or does not open, only the block is left out; insulation, topworks and
  // centre lines are still considered below.
  if (!m_idSpares[0].isNull() &&
      acdbOpenObject(block, m_idSpares[0], AcDb::kForRead) == Acad::eOk) {
    const ComponentLook look = resolvedLook();
    // The transform covers the block alone. It must be popped before the insulation and topworks
    // are drawn, as other draw paths draw those solids without it.
    draw->geometry().pushModelTransform(getTotalBlockTransform());
    traits.setTransparency(AcCmTransparency());
    traits.setLayer(look.layer);
    traits.setColor(static_cast<Adesk::UInt16>(look.colorIndex));
    draw->geometry().draw(block);
    draw->geometry().popModelTransform();
    block->close();
  }
  if (shapedByUser())
    drawInsulationByRule(draw, plotting, false);
  if (m_data != nullptr && m_data->carriesTopworks()) {
    // Topworks appear in block mode only if the spare flag is false and they are not hidden;
    // hiding needs both the mode switch and a non-zero m_intSpares[5].
    m_blockModeBoolSpare9 = m_boolSpares[8];
    const bool hidden = m_blockModeHidesTopworks && m_intSpares[5] != 0;
    if (!m_blockModeBoolSpare9 && !hidden)
      drawTopworksByRule(draw, plotting);
  }
  // The centre-line entities are drawn only when each one has a flag, that is, when the two arrays
  // have equal, non-zero length.
  if (m_data != nullptr && m_data->turnCenterLine && m_2dEntities.length() != 0 &&
      m_2dEntities.length() == m_2dEntityFlags.length()) {
    applyCentreLineTraits(draw);
    draw2dEntities(m_2dEntities, m_2dEntityFlags, 1, draw);
  }
  return Adesk::kTrue;
}

void Velmora_Plant_Component::CreateTemporarySolidForGraphicOverlay() {
  // The component must be open for write even if no box turns out to be needed, as the check comes
  // before the tests.
  assertWriteEnabled();
  // Only the kinds that can show a block come here.
  if (!isNull() || !IsShowingBlockMode())
    return;
  // The small box gives a component shown as a block a body of its own. One that already has a
  // body keeps it.
  createBox(0.1, 0.1, 0.1);
}

// ---- viewport draw ----------------------------------------------------------

void Velmora_Plant_Component::subViewportDraw(AcGiViewportDraw *draw) {
  assertReadEnabled();
  // While jigging or in block mode nothing is added per viewport.
  if (m_data == nullptr || draw == nullptr || jiggingMode || IsShowingBlockMode())
    return;
  AcGiSubEntityTraits &traits = draw->subEntityTraits();
  traits.setSectionable(true);
  if (m_data->programCode == velmora::codes::kTapConnectionCode) {
    AcDbEntity *entity = nullptr;
    AcArray<Adesk::Int64> markers;
    // drawDoubleMode may hand back an entity through its reference argument; it is not used here
    // and is deleted below. The markers are dropped as well.
    m_data->drawDoubleMode(draw, entity, markers, nullptr, false, 0);
    delete entity;
    return;
  }
  const ComponentLook look = resolvedLook();
  const bool plotting = isPlotting(draw);
  const int mode = m_data->drawMode;
  if (shapedByUser()) {
    const bool ofBlocks = isUserShapeOfBlocks();
    // A user shape not made of blocks draws its body in every mode. One made of blocks does so
    // only in the solid modes; in the others its 2D entities stand for it.
    if (!ofBlocks || isSolidDrawMode(mode)) {
      traits.setLayer(look.layer);
      traits.setColor(static_cast<Adesk::UInt16>(look.colorIndex));
      if (!isNull())
        AcDb3dSolid::subViewportDraw(draw);
      if (ofBlocks && m_userShapeSolid != nullptr) {
        traits.setTransparency(AcCmTransparency());
        if (isNull())
          m_userShapeSolid->viewportDraw(draw);
      }
    } else {
      traits.setLayer(look.layer);
    }
    if (ofBlocks) {
      draw2dEntities(m_2dEntities, m_2dEntityFlags, 0, draw);
      traits.setColor(static_cast<Adesk::UInt16>(getCenterColor()));
      traits.setLineType(getCenterLineType());
      traits.setLayer(getCenterLayer());
      if (m_data->turnCenterLine)
        draw2dEntities(m_2dEntities, m_2dEntityFlags, 1, draw);
    }
    viewportDrawInsulation(draw, plotting);
    return;
  }
  // The line and centre-line modes are drawn in subWorldDraw, so nothing remains to be done for
  // them here.
  if (!isSolidDrawMode(mode))
    return;
  // The layer must pass the general test and also be visible in this very viewport, which the
  // world draw cannot check.
  if (m_topWorksOn == 1 && m_topWorksSolid != nullptr &&
      layerShowsSolid(m_topWorksLayer, plotting) &&
      draw->viewport().layerVisible(m_topWorksLayer)) {
    if (m_topWorksSetting == 1 || m_topWorksSetting == 2) {
      m_topWorksSolid->setLayer(layerId());
      m_topWorksSolid->setColorIndex(colorIndex());
      traits.setLayer(layerId());
      traits.setColor(colorIndex());
    } else {
      m_topWorksSolid->setLayer(m_topWorksLayer);
      m_topWorksSolid->setColorIndex(kByLayer);
      traits.setLayer(m_topWorksLayer);
      traits.setColor(kByLayer);
    }
    traits.setTransparency(AcCmTransparency());
    m_topWorksSolid->viewportDraw(draw);
  }
  // The topworks may have changed layer and colour, so the component's own traits are set again
  // before its body is drawn.
  traits.setLayer(look.layer);
  traits.setColor(static_cast<Adesk::UInt16>(plotting ? kByLayer : look.colorIndex));
  traits.setTransparency(AcCmTransparency());
  if (!look.linetype.isNull())
    traits.setLineType(look.linetype);
  if (!isNull()) {
    if (!plotting) {
      AcDb3dSolid::subViewportDraw(draw);
    } else {
      // The result picks the next step: 0 draws the body in the ordinary way, -1 draws a solid
      // newly built from the data object, and any other value means no further body drawing.
      const int hidden = subViewportDrawHidden(draw, look.linetype);
      if (hidden == 0) {
        AcDb3dSolid::subViewportDraw(draw);
      } else if (hidden == -1) {
        auto *solid = new AcDb3dSolid();
        bool flag = true;
        // The rebuilt solid is used only if it was created and is sound; otherwise the entity's
        // existing body is drawn.
        if (m_data->create3DSolid(solid, flag) && solid->isSound()) {
          solid->setLayer(layerId());
          solid->setLinetype(look.linetype);
          solid->setColorIndex(kByLayer);
          draw->geometry().draw(solid);
        } else {
          AcDb3dSolid::subViewportDraw(draw);
        }
        // The rebuilt solid serves this one draw call and is deleted whichever branch was taken.
        delete solid;
      }
    }
  }
  viewportDrawInsulation(draw, plotting);
}

void Velmora_Plant_Component::viewportDrawInsulation(AcGiViewportDraw *draw, bool plotting) const {
  // The same conditions as in drawInsulationByRule apply, but the traits are set every time, since
  // the body or centre line drawn before has left its own in force.
  if (!m_hasInsulation || !m_showInsulation || m_insulationDataOnly ||
      m_insulationSolid == nullptr || !layerShowsSolid(m_insulationLayer, plotting))
    return;
  AcGiSubEntityTraits &traits = draw->subEntityTraits();
  m_insulationSolid->setColorIndex(kByLayer);
  traits.setLayer(m_insulationLayer);
  traits.setColor(kByLayer);
  traits.setTransparency(AcCmTransparency());
  if (!m_insulationSolid->isNull())
    m_insulationSolid->viewportDraw(draw);
}

// ---- attributes and forwarded host calls ---------------------------------------

Adesk::UInt32 Velmora_Plant_Component::subSetAttributes(AcGiDrawableTraits *traits) {
  // The flags of the base class are kept and the lowest bit is added: 0x4 becomes 0x5, and 0x5
  // stays as it is.
  return AcDb3dSolid::subSetAttributes(traits) | 0x1;
}

Acad::ErrorStatus Velmora_Plant_Component::setMaterial(AcDbObjectId materialId, bool doSubents) {
  return AcDb3dSolid::setMaterial(materialId, doSubents);
}

void Velmora_Plant_Component::saveAs(AcGiWorldDraw *draw, AcDb::SaveType saveType) {
  AcDb3dSolid::saveAs(draw, saveType);
}
