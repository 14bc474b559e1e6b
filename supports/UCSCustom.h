// The custom coordinate-system entity: an origin with three axes, drawn as
// a labelled triad, and a list of numbered connection points. The design
// application makes them; the module files, draws and moves them.
#pragma once

#include "platform/db/AcDbEntity.h"
#include "supports/EnhanceConnection.h"
#include "toolkit/ModuleClass.h"

#include <vector>

class UCSCustom : public AcDbEntity {
  VELMORA_MODULE_CLASS_MEMBERS(UCSCustom);
  static void rxInit();
  static void rxInit(AppNameChangeFuncPtr appNameChange);

  UCSCustom() = default;
  // The axes are kept as given: neither normalised nor squared.
  UCSCustom(const AcGePoint3d &origin, const AcGeVector3d &x, const AcGeVector3d &y,
            const AcGeVector3d &z);
  ~UCSCustom() override = default;

  void setLocation(const AcGePoint3d &origin, const AcGeVector3d &x, const AcGeVector3d &y,
                   const AcGeVector3d &z);
  AcGePoint3d getOrigin() const;
  AcGeVector3d getXAxis() const;
  AcGeVector3d getYAxis() const;
  AcGeVector3d getZAxis() const;
  void setMainSize(const double &size);
  double getMainSize() const;
  void setSystemMeasure(const int &measure);
  int getSystemMeasure() const;
  void setConnections(const std::vector<EnhanceConnection> &connections);
  // Empties out, then appends a copy of every connection.
  void getConnection(std::vector<EnhanceConnection> &out) const;

  // A record that breaks off or holds a count it cannot leaves the entity
  // as it was and answers eMakeMeProxy.
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler *filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler *filer) const override;
  Acad::ErrorStatus subTransformBy(const AcGeMatrix3d &xform) override;
  Adesk::Boolean subWorldDraw(AcGiWorldDraw *draw) override;
  // The triad sized by the main size, then the connection numbers.
  void drawUCS(AcGiWorldDraw *draw) const;

private:
  struct Fields {
    AcGePoint3d origin;
    AcGeVector3d xAxis{1.0, 0.0, 0.0};
    AcGeVector3d yAxis{0.0, 1.0, 0.0};
    AcGeVector3d zAxis{0.0, 0.0, 1.0};
    int systemMeasure = -1;
    double mainSize = 6.0;
    std::vector<EnhanceConnection> connections;
  };
  Fields m;
};
