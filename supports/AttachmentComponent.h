// Data of tap connections, saddles and other attachments: a 2D mark on a
// pipe whose program code picks the symbol and the meaning of its values.
#pragma once

#include "supports/SupportSymbolComponent.h"

class AcGiViewportDraw;

class AttachmentComponent : public SupportSymbolComponent {
public:
  AttachmentComponent() = default;
  ~AttachmentComponent() override = default;

  int getEndTypeAt(const int &) const override { return 55; }
  int getActualEndTypeAt(const int &) const override { return 55; }
  // A tap connection's pieces explode red, a saddle's green.
  bool colourOfExplodedPieces(int entityColour, int &colour) const override {
    colour = programCode == 209 ? 1 : programCode == 212 ? 3 : entityColour;
    return true;
  }
  AcGePoint3d getEndPoint() override;
  AcGeVector3d getEndVector() override { return direction; }
  using PipingCompData::drawDoubleMode;
  // The tap connection is drawn only here, where the host asks the viewport.
  void drawDoubleMode(AcGiViewportDraw *draw, AcDbEntity *&entity, AcArray<Adesk::Int64> &markers,
                      AcArray<void *> *explodeList, bool find, int selectionMarker) override;
  Acad::ErrorStatus getGripPoints(const AcDbObject *entity, AcArray<AcDbGripData *> &grips,
                                  double viewUnitSize, int gripSize,
                                  const AcGeVector3d &viewDirection, int flags) override;
  void getConnectionPointsForXdata(AcGePoint3d &p1, AcGePoint3d &p2, AcGePoint3d &p3,
                                   AcGePoint3d &p4, AcGePoint3d &p5, AcGePoint3d &p6) override;
  double getMainSizeOD() const override;
  double getReduceSizeOD() const override;
  double getMainLen() const override;
  double getTotalLen() const override { return getMainLen(); }
  int getWeightIndex() const override;
  void setLocationFromXdataPoints(const AcGePoint3d &p1, const AcGePoint3d &p2,
                                  const AcGePoint3d &p3, const AcGePoint3d &p4,
                                  const AcGePoint3d &p5, const AcGePoint3d &p6) override;
  // The saddle mark's angle is no length and keeps its value.
  void convertDataIfNeed() override;
  virtual double getStartSize() const { return mainSize; }
  virtual double getEndSize() const { return mainSize; }

  void setMainLen(const double &length);
  void setMainSizeOD(const double &value) { setGeoDataValueAt(0, value); }
  void setReduceSizeOD(const double &value) { setGeoDataValueAt(1, value); }
  double getSaddleThickness() const { return getGeoDataValueAt(2); }
  void setSaddleThickness(const double &value) { setGeoDataValueAt(2, value); }
  double getSaddleOD() const { return getGeoDataValueAt(3); }
  void setSaddleOD(const double &value) { setGeoDataValueAt(3, value); }
  double getSaddleOffset() const { return getGeoDataValueAt(4); }
  void setSaddleOffset(const double &value) { setGeoDataValueAt(4, value); }
  double getAngleToMainPipe() const { return getGeoDataValueAt(6); }
  void setAngleToMainPipe(const double &value) { setGeoDataValueAt(6, value); }

  // The symbol of the program code in the world draw: drawn, exploded or
  // one piece picked. The tap connection has none here.
  void symbol(velmora::EntityOutput &out) override;
  // The tap connection's text, circle and cross, for the entity's explode
  // (text, circle, Y line, X line), its pick (markers 1 to 4) and a world
  // draw; nothing for any other program code.
  void tapConnectionPieces(velmora::EntityOutput &out);
  // The tap connection's symbol of the viewport draw, run on it as a world
  // draw: text, circle, X line and Y line under markers 1 to 4, in that
  // order drawn, exploded and picked; nothing while a plot is made.
  void tapConnectionSymbol(velmora::EntityOutput &out);
  // A tap connection's pieces come from drawExplodeTapConnection.
  bool explodeOwnPieces(AcArray<void *> &out) override;
  void drawExplodeTapConnection(AcGiWorldDraw *draw, AcDbEntity *&entity,
                                AcArray<Adesk::Int64> &markers, AcArray<void *> *explodeList,
                                bool find, int selectionMarker);

protected:
  // What moving each of its grips asks.
  Acad::ErrorStatus moveGrip(const GripMove &move, PIPE_GRIP_INFOR &info) override;
  bool insulatesAlongItsRun() const override { return true; }
  // The octagon, tap connection and ring marks: p1 the place, p2 the body's
  // far end, p3 a step along the normal, p4 one along the side.
  void placeMarkFromXdataPoints(const AcGePoint3d &p1, const AcGePoint3d &p2,
                                const AcGePoint3d &p3, const AcGePoint3d &p4);
  // The saddle, octagon, tap connection and ring marks.
  bool snapsAtStartOnly() const override;
};
