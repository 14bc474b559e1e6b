// Data of pipe supports.
#pragma once

#include "data/PipingCompData.h"
#include "supports/SupportItemData.h"

#include <vector>

class PipeSupportComponent : public PipingCompData {
public:
  PipeSupportComponent() = default;
  ~PipeSupportComponent() override = default;

  int getProgramCodeByCompTypeAndEndType(bool &usedDefault) const override;
  bool create3DSolid(AcDb3dSolid *solid, bool &flag) override;
  double getMainSizeOD() const override;
  double getReduceSizeOD() const override;
  int getWeightIndex() const override;
  int getNumberConnections() const override;
  void getListConnections(AcArray<int> &connections) const override;
  Acad::ErrorStatus intersectWith(const AcDbEntity *other, AcDb::Intersect type,
                                  const AcGePlane &projectionPlane, AcArray<AcGePoint3d> &points,
                                  int thisMarker, int otherMarker) override;
  Acad::ErrorStatus intersectWith(const AcDbEntity *other, AcDb::Intersect type,
                                  AcArray<AcGePoint3d> &points, int thisMarker,
                                  int otherMarker) override;
  void getConnectionPointsForXdata(AcGePoint3d &p1, AcGePoint3d &p2, AcGePoint3d &p3,
                                   AcGePoint3d &p4, AcGePoint3d &p5, AcGePoint3d &p6) override;
  // Pipe-support records carry their own object version.
  int GetCurrentVersion() const override;

  int getSupportType() const { return supportType; }
  void setSupportType(const int &value) { supportType = value; }

  // ---- the part list (PipeSupportComponentParts.cpp)
  // Appends a copy of every part to out.
  void getSupportPartsData(std::vector<SupportItemData> &out) const;
  // Replaces the parts; a run of equal clamps, saddles, straps or U-bolts
  // is spread over the shoe or plate that follows it.
  void setSupportPartsData(const std::vector<SupportItemData> &parts);

  // ---- what a support of one part answers (neutral values otherwise)
  bool isCustomSupport() const;
  double GetCustomDWGScale() const;
  void getCustomPipeSupportData(CString &folder, CString &file, double &scale) const;
  // Records before 3003: folder and file of the part; later ones: the
  // custom part's own path.
  CString GetCustomDWGFilePath() const;
  void SetCustomDWGFilePath(const CString &path);
  AcDbObjectId GetPointIdOfAssembly() const;
  void SetPointIdOfAssembly(const AcDbObjectId &id);

  // The part type of the first part; -1 without parts.
  int getFirstSupportType() const {
    return supportParts.empty() ? -1 : supportParts.front().partType;
  }
  // ---- the first part on the pipe it supports (PipeSupportComponentOnPipe.cpp)
  // How wide the first part sits along its pipe; dimension 0 without a rule.
  double getSupportWidthOnPipe() const;
  // The diameter of a first part that is a pipe, rod or spring hanger.
  double getElbowSupportFirstPartDiameter() const;
  // The single part's table name; "RESX" otherwise.
  CString GetTableName() const;

  CString getAssemblyName() const { return assemblyName; }
  void setAssemblyName(const CString &name) { assemblyName = name; }

  bool IsAssemblyComponentPoint() const { return assemblyComponentPoint; }
  void SetAssemblyComponentPoint(const bool &value) { assemblyComponentPoint = value; }

private:
  // The one part, or null when the support holds none or several.
  const SupportItemData *singlePart() const;
  SupportItemData *singlePart();

  std::vector<SupportItemData> supportParts;
  int supportType = 0;
  CString assemblyName;
  bool assemblyComponentPoint = false;
};
