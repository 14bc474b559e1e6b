// Writes a small drawing for the host program's draw cases: a line, a
// dashed circle coloured by its layer, an arc, a wide bulged polyline and
// a text, and two lines that are not to be drawn. Usage: gi_draw_sample OUT.dwg
#include "platform/db/AcDbDatabase.h"
#include "platform/db/AcDbLayerTable.h"
#include "platform/db/AcDbLayerTableRecord.h"
#include "platform/db/AcDbLinetypeTable.h"
#include "platform/db/AcDbLinetypeTableRecord.h"
#include "platform/db/ModelSpace.h"
#include "platform/db/entities/AcDbArc.h"
#include "platform/db/entities/AcDbCircle.h"
#include "platform/db/entities/AcDbLine.h"
#include "platform/db/entities/AcDbPolyline.h"
#include "platform/db/entities/AcDbText.h"
#include "platform/mfc/Utf8.h"

#include <cstdio>

namespace {

AcDbObjectId addLayer(AcDbDatabase &db, const ACHAR *name, bool off) {
  AcDbObjectId layerId;
  AcDbLayerTable *layers = nullptr;
  if (db.getLayerTable(layers, AcDb::kForWrite) == Acad::eOk) {
    auto *layer = new AcDbLayerTableRecord;
    layer->setName(name);
    layer->setIsOff(off);
    if (layers->add(layerId, layer) == Acad::eOk)
      layer->close();
    else
      delete layer;
    layers->close();
  }
  return layerId;
}

AcDbObjectId addDashedLayer(AcDbDatabase &db) {
  AcDbObjectId linetypeId, layerId;
  AcDbLinetypeTable *linetypes = nullptr;
  if (db.getLinetypeTable(linetypes, AcDb::kForWrite) == Acad::eOk) {
    auto *dashed = new AcDbLinetypeTableRecord;
    dashed->setName(L"DASHED");
    if (linetypes->add(linetypeId, dashed) == Acad::eOk)
      dashed->close();
    else
      delete dashed;
    linetypes->close();
  }
  AcDbLayerTable *layers = nullptr;
  if (db.getLayerTable(layers, AcDb::kForWrite) == Acad::eOk) {
    auto *pipes = new AcDbLayerTableRecord;
    pipes->setName(L"Pipes");
    AcCmColor green;
    green.setColorIndex(3);
    pipes->setColor(green);
    pipes->setLinetypeObjectId(linetypeId);
    if (layers->add(layerId, pipes) == Acad::eOk)
      pipes->close();
    else
      delete pipes;
    layers->close();
  }
  return layerId;
}

} // namespace

int main(int argc, char **argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: gi_draw_sample OUT.dwg\n");
    return 2;
  }
  AcDbDatabase db;
  AcDbObjectId pipes = addDashedLayer(db);

  auto *line = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0));
  line->setColorIndex(1);
  velmora::appendToModelSpace(&db, line);

  auto *circle = new AcDbCircle(AcGePoint3d(5, 5, 0), AcGeVector3d::kZAxis, 2.0);
  circle->setLayer(pipes);
  velmora::appendToModelSpace(&db, circle);

  auto *arc = new AcDbArc(AcGePoint3d(15, 5, 0), 3.0, 0.0, 3.14159265358979);
  arc->setColorIndex(5);
  velmora::appendToModelSpace(&db, arc);

  auto *polyline = new AcDbPolyline;
  polyline->addVertexAt(0, AcGePoint2d(20, 0), 1.0, 0.5, 0.5);
  polyline->addVertexAt(1, AcGePoint2d(25, 0), 0.0, 0.5, 0.5);
  polyline->addVertexAt(2, AcGePoint2d(30, 0));
  polyline->setColorIndex(30);
  velmora::appendToModelSpace(&db, polyline);

  auto *text = new AcDbText(AcGePoint3d(0, 12, 0), L"LINE 1 & <2>");
  text->setHeight(1.0);
  velmora::appendToModelSpace(&db, text);

  // Neither of these is drawn: one is invisible, one lies on a layer that
  // is off.
  auto *invisible = new AcDbLine(AcGePoint3d(0, -5, 0), AcGePoint3d(40, -5, 0));
  invisible->setVisibility(AcDb::kInvisible);
  velmora::appendToModelSpace(&db, invisible);
  auto *hidden = new AcDbLine(AcGePoint3d(0, 20, 0), AcGePoint3d(40, 20, 0));
  hidden->setLayer(addLayer(db, L"Switched off", true));
  velmora::appendToModelSpace(&db, hidden);

  if (db.saveAs(velmora::wideFromUtf8(argv[1]).c_str()) != Acad::eOk) {
    std::fprintf(stderr, "gi_draw_sample: %s\n", db.lastFileMessage().c_str());
    return 1;
  }
  return 0;
}
