// One bill-of-materials line of a support part.
#pragma once

#include "platform/mfc/CString.h"

// Carries the values of one report line behind getter and setter pairs that a macro generates. The
// fields are independent: setting Length leaves Weight and OriginalLength as they were, and no
// value is checked. A new item already reads as one pipe clamp with zero measures and an empty
// part number. Getters return copies, so changing a result does not alter the item.
class CPSReportItem {
public:
// Each expansion ends in a private section, so a member declared after the last use is private
// unless it names its own access.
#define VELMORA_REPORT_FIELD(Type, Name, Default)                                                 \
public:                                                                                            \
  Type Get##Name() const { return m##Name; }                                                       \
  void Set##Name(const Type &value) { m##Name = value; }                                           \
                                                                                                   \
private:                                                                                           \
  Type m##Name = Default;
  VELMORA_REPORT_FIELD(double, Diameter, 0.0)
  VELMORA_REPORT_FIELD(CString, Type, CString(L"Pipe Clamp"))
  VELMORA_REPORT_FIELD(double, PipeSize, 0.0)
  VELMORA_REPORT_FIELD(double, Length, 0.0)
  VELMORA_REPORT_FIELD(int, Quantity, 1)
  VELMORA_REPORT_FIELD(CString, Description, CString(L"Pipe Clamp"))
  VELMORA_REPORT_FIELD(double, Weight, 0.0)
  VELMORA_REPORT_FIELD(CString, PartNumber, CString())
  VELMORA_REPORT_FIELD(CString, SupportName, CString())
  VELMORA_REPORT_FIELD(double, PlateWidth, 0.0)
  VELMORA_REPORT_FIELD(double, PlateLength, 0.0)
  VELMORA_REPORT_FIELD(double, PlateThickness, 0.0)
  VELMORA_REPORT_FIELD(double, FlangeWidth, 0.0)
  VELMORA_REPORT_FIELD(double, BeamWidth, 0.0)
  VELMORA_REPORT_FIELD(double, BeamClampDepth, 0.0)
  VELMORA_REPORT_FIELD(CString, DisplayedType, CString())
  VELMORA_REPORT_FIELD(double, OriginalLength, 0.0)
  VELMORA_REPORT_FIELD(double, OriginalWeight, 0.0)
#undef VELMORA_REPORT_FIELD
};
