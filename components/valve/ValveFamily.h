// What every valve class shares whatever its topology: the size columns at
// the head of GeoData, the total length, and the drawing slots written once
// as adapters that build the entity output and call the class's geometry.
// A valve keeps no state of its own; every answer is computed afresh from
// the data object's fields and GeoData.
#pragma once

#include "platform/db/AcDbEntity.h"
#include "toolkit/EntityOutput.h"

template <class Topology> class ValveFamily : public Topology {
public:
  using EntityOutput = velmora::EntityOutput;

  double getMainSizeOD() const override { return this->getGeoDataValueAt(0); }
  double getReduceSizeOD() const override { return this->getGeoDataValueAt(1); }
  void setMainSizeOD(const double &value) { this->setGeoDataValueAt(0, value); }
  void setReduceSizeOD(const double &value) { this->setGeoDataValueAt(1, value); }
  double getTotalLen() const override { return this->getMainLen(); }

  void drawSingleMode(AcGiWorldDraw *draw, AcDbEntity *&entity, AcArray<Adesk::Int64> &markers,
                      AcArray<void *> *explodeList, double width, bool find,
                      int selectionMarker) override {
    EntityOutput out(draw, markers, explodeList, find, selectionMarker);
    singleLineGeometry(out, width);
    entity = out.release();
  }
  void drawDoubleModeByView(int view, AcGiWorldDraw *draw, AcDbEntity *&entity,
                            AcArray<Adesk::Int64> &markers, AcArray<void *> *explodeList, bool find,
                            int selectionMarker) override {
    EntityOutput out(draw, markers, explodeList, find, selectionMarker);
    doubleLineGeometry(out, view);
    entity = out.release();
  }
  bool centerLine3D(AcGiWorldDraw *draw, AcDbEntity *&entity, AcArray<Adesk::Int64> &markers,
                    AcArray<void *> *explodeList, bool find, int selectionMarker) const override {
    EntityOutput out(draw, markers, explodeList, find, selectionMarker);
    centreLine3DGeometry(out);
    entity = out.release();
    return true;
  }

protected:
  // The geometry of each drawing, in the data's view for the single line.
  virtual void singleLineGeometry(EntityOutput &out, double width) = 0;
  virtual void doubleLineGeometry(EntityOutput &out, int view) = 0;
  virtual void centreLine3DGeometry(EntityOutput &out) const = 0;
};
