// A component drawn under the drawing's settings a user changes, driven by
// the fuzz bytes: the current viewport's visual style, or a layout
// viewport that plots hidden lines made current; its parts on a layer
// that is frozen, off, frozen in new viewports or not plotted; the draw
// plotting or not, in a shade plot and visual style of its own. The bytes
// come from a source with the field values of component_records.cpp
// (small, flag).
#pragma once

#include "entity/Velmora_Plant_Component.h"
#include "platform/db/AcDbDatabase.h"
#include "platform/db/AcDbLayerTable.h"
#include "platform/db/AcDbLayerTableRecord.h"
#include "platform/db/AcDbViewport.h"
#include "platform/db/AcDbViewportTableRecord.h"
#include "platform/db/ModelSpace.h"
#include "platform/gi/AcGiVisualStyle.h"
#include "platform/gi/RecordingDraw.h"

namespace velmora::fuzzing {

template <class Source> AcGiVisualStyle::Type visualStyle(Source &in) {
  return static_cast<AcGiVisualStyle::Type>(in.small(AcGiVisualStyle::kCustom));
}

template <class Source> void setCurrentViewport(Source &in, AcDbDatabase &db) {
  if (in.flag()) {
    AcDbViewportTableRecord *record = nullptr;
    if (acdbOpenObject(record, db.currentViewportId(), AcDb::kForWrite) == Acad::eOk) {
      record->setVisualStyleType(visualStyle(in));
      record->close();
    }
    return;
  }
  auto *viewport = new AcDbViewport();
  viewport->setShadePlot(static_cast<AcDbViewport::ShadePlotType>(in.small(3)));
  AcDbObjectId id;
  if (appendToModelSpace(&db, viewport, &id) != Acad::eOk) {
    delete viewport;
    return;
  }
  viewport->close();
  db.setCurrentViewportId(id);
}

template <class Source> AcDbObjectId makeLayer(Source &in, AcDbDatabase &db) {
  AcDbLayerTable *table = nullptr;
  if (db.getLayerTable(table, AcDb::kForWrite) != Acad::eOk)
    return AcDbObjectId::kNull;
  auto *layer = new AcDbLayerTableRecord();
  layer->setName(L"parts from the bytes");
  layer->setIsFrozen(in.flag());
  layer->setIsOff(in.flag());
  layer->setVPDFLT(in.flag());
  layer->setIsPlottable(in.flag());
  AcDbObjectId id;
  if (table->add(id, layer) == Acad::eOk)
    layer->close();
  else
    delete layer;
  table->close();
  return id;
}

template <class Source>
void drawUnderSettings(Source &in, AcDbDatabase &db, Velmora_Plant_Component &c) {
  if (!in.flag())
    return;
  setCurrentViewport(in, db);
  if (in.flag()) {
    const AcDbObjectId layer = makeLayer(in, db);
    if (in.flag())
      c.setLayer(layer, true, true);
    if (in.flag())
      c.setCenterLayer(layer);
    if (in.flag())
      c.SetInsulationLayerId(layer);
    if (in.flag())
      c.setTopWorksLayer(layer);
  }
  const bool shown = in.flag();
  RecordingDraw draw;
  draw.setDatabase(&db);
  draw.setPlotGeneration(in.flag());
  draw.setVisualStyle(visualStyle(in));
  draw.setShadePlot(static_cast<AcGiViewport::ShadePlotType>(in.small(3)));
  draw.setLayerVisibility([shown](const AcDbObjectId &) { return shown; });
  draw.drawAsHost(&c);
}

} // namespace velmora::fuzzing
