// One part of a pipe support: a catalogue item with its type code, its
// value array of catalogue dimensions, its texts, its connection points and
// its data-table row. A plain value; the support holds its parts by value.
//
// Split by concern: SupportItemDataRecord.cpp (filed form),
// SupportItemDataParameters.cpp (named values, formats, weights),
// SupportItemDataMeasures.cpp (lengths), SupportItemDataConnections.cpp
// (default connections).
#pragma once

#include "platform/db/AcDbDwgFiler.h"
#include "platform/db/AcDbObjectId.h"
#include "platform/ge/AcGeMatrix3d.h"
#include "platform/ge/AcGePoint3d.h"
#include "platform/ge/AcGeVector3d.h"
#include "platform/mfc/AcArray.h"
#include "platform/mfc/CString.h"
#include "supports/EnhanceConnection.h"
#include "supports/TableDataField.h"

#include <vector>

class AcDb3dSolid;

// The support part type codes.
enum SupportPartType : int {
#define SUPPORT_PART_TYPE(Code, Enumerator, ReportText, WeightIndex, JigLengthIndex)              \
  Enumerator = Code,
#include "supports/SupportPartTypes.def"
};

namespace velmora {
// The first support data version whose supports hold one part each and whose
// parts file their connections, frame and data-table row.
inline constexpr int kSupportDataVersion = 3003;

bool isSupportPartType(int type);
// The report text of the type; "" for a code that names none.
const wchar_t *supportPartReportText(int type);
// The value-array entry of the type's weight; -1 for a code that names none.
int supportPartWeightIndex(int type);
// The entry a length jig sets; -1 for a type without a length jig.
int supportPartJigLengthIndex(int type);
} // namespace velmora

class SupportItemData {
public:
  void assign(const SupportItemData &other) { *this = other; }

  // ---- the value array: entry index, 0.0 (or nothing) outside it
  double getValueInArray(const int &index) const {
    return index >= 0 && index < values.length() ? values[index] : 0.0;
  }
  void setValueInArray(const int &index, const double &value) {
    if (index >= 0 && index < values.length())
      values[index] = value;
  }

  // ---- named values (SupportItemDataParameters.cpp)
  // The value a catalogue or an expression names, matched without regard to
  // case; 0.0 for a name the type does not know.
  double getParameterValue(const CString &name) const;
  double getPartMainSize() const;
  double getPartPipeClampAngle() const;
  double getPartWeight() const;
  // Stores into an entry the array already has; the array never grows.
  void setPartWeight(const double &weight);
  // The weight of a pipe, rod or spring hanger from its catalogue weight per
  // length, stored when it is above 0.0001; other types answer their weight.
  double reCalculateWeight(const int &systemMeasure);
  double getPipeSizeInfor(const CString &name) const;
  void addPipeSizeInforToDataFields(const double &pipeSize, const double &pipeOD,
                                    const double &wallThickness);
  CString getPartNumberFormat() const;
  CString getLongDescriptionFormat() const;
  CString getShortDescriptionFormat() const;
  CString getTagDescriptionFormat() const;
  void setPartNumberFormat(const CString &format);
  void setLongDescriptionFormat(const CString &format);
  void setShortDescriptionFormat(const CString &format);
  void setTagDescriptionFormat(const CString &format);
  // The first entry of the value array's extension block (-2000 markers).
  double GetUboltPlateThk() const;
  void SetUboltPlateThk(const double &thickness);
  void SetCustomSupportMaxExtent(const double &x, const double &y, const double &z);

  // ---- lengths (SupportItemDataMeasures.cpp)
  // The part's length by its type; 0 for a type without a rule.
  double getPartLength() const;

  // ---- connections (SupportItemDataConnections.cpp)
  // Replaces the connections by the two defaults of the part's type.
  void InitDefaultInlineConnections();
  // Moves the connections; the frame, values and texts stay.
  void transformBy(const AcGeMatrix3d &xform);

  // ---- solids (SupportItemDataSolid.cpp): each builds into solid in the
  // part frame (X normal, Y direction x normal, Z direction from origin);
  // false, solid untouched, when a dimension is missing or below 0.0001.
  bool DrawSupportSolid(AcDb3dSolid *solid, const int &drawMode, const int &systemMeasure,
                        const AcGePoint3d &origin, const AcGeVector3d &direction,
                        const AcGeVector3d &normal) const;
  bool drawPipe(AcDb3dSolid *solid, const int &drawMode, const int &systemMeasure,
                const AcGePoint3d &origin, const AcGeVector3d &direction,
                const AcGeVector3d &normal) const;
  bool drawPlate(AcDb3dSolid *solid, const int &drawMode, const int &systemMeasure,
                 const AcGePoint3d &origin, const AcGeVector3d &direction,
                 const AcGeVector3d &normal) const;
  bool drawRod(AcDb3dSolid *solid, const int &drawMode, const int &systemMeasure,
               const AcGePoint3d &origin, const AcGeVector3d &direction,
               const AcGeVector3d &normal) const;
  bool drawSpringHanger(AcDb3dSolid *solid, const int &drawMode, const int &systemMeasure,
                        const AcGePoint3d &origin, const AcGeVector3d &direction,
                        const AcGeVector3d &normal) const;
  // One file per part kind: SupportPartSolid<Kind>.cpp.
  bool drawPipeShoe(AcDb3dSolid *solid, const int &drawMode, const int &systemMeasure,
                    const AcGePoint3d &origin, const AcGeVector3d &direction,
                    const AcGeVector3d &normal) const;
  bool drawUbolt(AcDb3dSolid *solid, const int &drawMode, const int &systemMeasure,
                 const AcGePoint3d &origin, const AcGeVector3d &direction,
                 const AcGeVector3d &normal) const;
  bool drawBeamClamp(AcDb3dSolid *solid, const int &drawMode, const int &systemMeasure,
                     const AcGePoint3d &origin, const AcGeVector3d &direction,
                     const AcGeVector3d &normal) const;
  // The clevis hangers: U bottom with shoulders, U bottom with a flat top,
  // V bottom with shoulders.
  bool drawClevisHanger(AcDb3dSolid *solid, const int &drawMode, const int &systemMeasure,
                        const AcGePoint3d &origin, const AcGeVector3d &direction,
                        const AcGeVector3d &normal) const;
  bool drawClevisHangerFlatTop(AcDb3dSolid *solid, const int &drawMode, const int &systemMeasure,
                               const AcGePoint3d &origin, const AcGeVector3d &direction,
                               const AcGeVector3d &normal) const;
  bool drawClevisHangerVBottom(AcDb3dSolid *solid, const int &drawMode, const int &systemMeasure,
                               const AcGePoint3d &origin, const AcGeVector3d &direction,
                               const AcGeVector3d &normal) const;
  // Two half bands facing across a gap, turned about the normal by ANGLE
  // when lying; the enhanced mode adds the bolts through the ears. False,
  // solid untouched, also for a gap wider than the pipe.
  bool drawPipeClamp(AcDb3dSolid *solid, const int &drawMode, const int &systemMeasure,
                     const AcGePoint3d &origin, const AcGeVector3d &direction,
                     const AcGeVector3d &normal) const;
  bool drawSaddle(AcDb3dSolid *solid, const int &drawMode, const int &systemMeasure,
                  const AcGePoint3d &origin, const AcGeVector3d &direction,
                  const AcGeVector3d &normal) const;
  bool drawSplitRingHanger(AcDb3dSolid *solid, const int &drawMode, const int &systemMeasure,
                           const AcGePoint3d &origin, const AcGeVector3d &direction,
                           const AcGeVector3d &normal) const;
  bool drawStrap(AcDb3dSolid *solid, const int &drawMode, const int &systemMeasure,
                 const AcGePoint3d &origin, const AcGeVector3d &direction,
                 const AcGeVector3d &normal) const;
  bool drawSwivelRingHanger(AcDb3dSolid *solid, const int &drawMode, const int &systemMeasure,
                            const AcGePoint3d &origin, const AcGeVector3d &direction,
                            const AcGeVector3d &normal) const;
  // The saddle band (SupportPartSolidBand.cpp): a plate `thickness` thick and
  // `width` wide formed around a pipe of radius size / 2 + allowance about the
  // axis through point along z, its wings' pipe-side face at `drop` along x
  // (the first wing towards -(z x x), the second towards +), each wing
  // dropped when its length is below 0.0001. False, solid untouched, when
  // the wing plane misses the pipe circle (drop not below the radius).
  bool drawCompLikeSaddle(AcDb3dSolid *solid, const int &drawMode, const int &systemMeasure,
                          const AcGePoint3d &point, const AcGeVector3d &x, const AcGeVector3d &z,
                          const double &size, const double &allowance, const double &drop,
                          const double &thickness, const double &width, const double &firstLength,
                          const double &secondLength) const;

  // ---- tag point (SupportItemDataTags.cpp)
  // Where the part's bill-of-materials tag stands in the part frame; false,
  // tag untouched, for a part without a place for it (custom parts,
  // missing dimensions).
  bool CalculateTagLocation(const AcGePoint3d &origin, const AcGeVector3d &direction,
                            const AcGeVector3d &normal, AcGePoint3d &tag) const;
  // The calculator of each type, with the same arguments; a value that is
  // not a number refuses as a missing one does.
  bool CalculateBeamClampTagLocation(const AcGePoint3d &origin, const AcGeVector3d &direction,
                                     const AcGeVector3d &normal, AcGePoint3d &tag) const;
  bool CalculateClevisHangerTagLocation(const AcGePoint3d &origin, const AcGeVector3d &direction,
                                        const AcGeVector3d &normal, AcGePoint3d &tag) const;
  bool CalculateClevisHangerFlatTopTagLocation(const AcGePoint3d &origin,
                                               const AcGeVector3d &direction,
                                               const AcGeVector3d &normal, AcGePoint3d &tag) const;
  bool CalculateClevisHangerVBottomTagLocation(const AcGePoint3d &origin,
                                               const AcGeVector3d &direction,
                                               const AcGeVector3d &normal, AcGePoint3d &tag) const;
  bool CalculatePipeTagLocation(const AcGePoint3d &origin, const AcGeVector3d &direction,
                                const AcGeVector3d &normal, AcGePoint3d &tag) const;
  bool CalculatePipeClampTagLocation(const AcGePoint3d &origin, const AcGeVector3d &direction,
                                     const AcGeVector3d &normal, AcGePoint3d &tag) const;
  bool CalculatePipeShoeTagLocation(const AcGePoint3d &origin, const AcGeVector3d &direction,
                                    const AcGeVector3d &normal, AcGePoint3d &tag) const;
  bool CalculatePlateTagLocation(const AcGePoint3d &origin, const AcGeVector3d &direction,
                                 const AcGeVector3d &normal, AcGePoint3d &tag) const;
  bool CalculateRodTagLocation(const AcGePoint3d &origin, const AcGeVector3d &direction,
                               const AcGeVector3d &normal, AcGePoint3d &tag) const;
  bool CalculateSaddleTagLocation(const AcGePoint3d &origin, const AcGeVector3d &direction,
                                  const AcGeVector3d &normal, AcGePoint3d &tag) const;
  bool CalculateSplitRingHangerTagLocation(const AcGePoint3d &origin, const AcGeVector3d &direction,
                                           const AcGeVector3d &normal, AcGePoint3d &tag) const;
  bool CalculateSpringHangerTagLocation(const AcGePoint3d &origin, const AcGeVector3d &direction,
                                        const AcGeVector3d &normal, AcGePoint3d &tag) const;
  bool CalculateStrapTagLocation(const AcGePoint3d &origin, const AcGeVector3d &direction,
                                 const AcGeVector3d &normal, AcGePoint3d &tag) const;
  bool CalculateSwivelRingHangerTagLocation(const AcGePoint3d &origin,
                                            const AcGeVector3d &direction,
                                            const AcGeVector3d &normal, AcGePoint3d &tag) const;
  bool CalculateUboltTagLocation(const AcGePoint3d &origin, const AcGeVector3d &direction,
                                 const AcGeVector3d &normal, AcGePoint3d &tag) const;

  // ---- record (SupportItemDataRecord.cpp)
  // The filer's status after the last read or write. A value, connection or
  // field count the stream cannot hold fails the read.
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler *filer);
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler *filer) const;

  int dataVersion() const { return spareInts[1]; }
  double weightMultiplier() const { return extraDoubles[1]; }
  const CString &customDwgPath() const { return extraTexts[0]; }

  int partType = 0;
  int partIndex = 0;
  double offset = 0.0;
  CString customDwgFolder;
  CString customDwgFile;
  double customDwgScale = 1.0;
  bool isHorizontal = false;
  bool lengthByJig = false;
  AcArray<double> values;
  CString partNumber;
  CString longDescription;
  CString shortDescription;
  CString tagDescription;
  CString notes;
  CString tableName;
  // [0] beam clamp angle from the steel; [1..3] custom part extent.
  double spareDoubles[5] = {0.0, 0.0, 0.0, 0.0, 0.0};
  // [0] extended-data code offset; [1] the part's data version.
  int spareInts[5] = {0, velmora::kSupportDataVersion, 0, 0, 0};
  AcGePoint3d origin;
  AcGeVector3d xAxis{1.0, 0.0, 0.0};
  AcGeVector3d yAxis{0.0, 1.0, 0.0};
  AcGeVector3d zAxis{0.0, 0.0, 1.0};
  bool worldDrawUCS = false;
  std::vector<EnhanceConnection> connections;
  AcDbObjectId assemblyPointId;
  std::vector<TableDataField> dataFields;
  int extraInts[5] = {0, 0, 0, 0, 0};
  // [0] outside diameter of the pipe connected; [1] weight multiplier;
  // [2] length of a part of code 501 to 514.
  double extraDoubles[5] = {0.0, 1.0, 0.0, 0.0, 0.0};
  // [0]: the full path of a custom part's drawing.
  CString extraTexts[5];
};
