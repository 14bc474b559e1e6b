/*
 * Reads and writes a part's named values, weight, pipe sizes and text formats. They live in three
 * places: the value array, where a table picks the entry by part type and name; the data-table
 * fields, searched by name; and the spare doubles, which hold the custom extent. A failed lookup
 * answers 0.0 or an empty text. Writers to the value array never lengthen it, while writers to the
 * data fields append what is missing. The weight calculation draws on both, taking a per-length
 * figure from the fields and storing its result in the array.
 */
#include "supports/SupportItemData.h"

#include "supports/MarkedBlock.h"
#include "toolkit/ToolkitConstants.h"

namespace {

struct NamedValue {
  int type;
  const wchar_t *name;
  int index;
};

constexpr NamedValue kNamedValues[] = {
#define SUPPORT_PART_VALUE(Enumerator, Name, Index) {Enumerator, Name, Index},
#include "supports/SupportPartValues.def"
};

constexpr const wchar_t *kPipeSizeFields[] = {L"PIPESIZE", L"PIPEOD", L"PIPEID", L"PIPETHK"};

// The extension block of a value array: [first, last) between two -2000
// entries; false when it is missing, unclosed or empty.
bool extensionBlock(const AcArray<double> &values, int &first, int &last) {
  // For the values 5, -2000, 0.25, -2000 the opening marker is at 1, so first becomes 2 and last
  // is 3. Two adjacent markers make first equal last, which counts as no block.
  int open = 0;
  if (!velmora::findMarkedBlock(values, -2000.0, open, last))
    return false;
  first = open + 1;
  return last > first;
}

// The first match wins, so a later duplicate is never seen. The pointer goes into the vector and
// must not be kept across a push_back.
const TableDataField *fieldNamed(const std::vector<TableDataField> &fields, const wchar_t *name) {
  for (const TableDataField &field : fields)
    if (field.fieldName.CompareNoCase(name) == 0)
      return &field;
  return nullptr;
}

CString formatOf(const std::vector<TableDataField> &fields, const wchar_t *name) {
  const TableDataField *field = fieldNamed(fields, name);
  return field != nullptr ? field->textValue : CString();
}

// An existing field changes only its text; its other members stay. A missing one is appended, so a
// format can be set on a part without a data-table row.
void storeFormat(std::vector<TableDataField> &fields, const wchar_t *name, const CString &format) {
  for (TableDataField &field : fields) {
    if (field.fieldName.CompareNoCase(name) == 0) {
      field.textValue = format;
      return;
    }
  }
  TableDataField added;
  added.fieldName = name;
  added.textValue = format;
  fields.push_back(added);
}

} // namespace

// The order matters: extent names come first, then pipe sizes from the data fields, then the table
// for this part type. A table row bearing one of the earlier names would never be reached.
double SupportItemData::getParameterValue(const CString &name) const {
  if (name.CompareNoCase(L"XMAX") == 0)
    return spareDoubles[1];
  if (name.CompareNoCase(L"YMAX") == 0)
    return spareDoubles[2];
  if (name.CompareNoCase(L"ZMAX") == 0)
    return spareDoubles[3];
  for (const wchar_t *pipeField : kPipeSizeFields)
    if (name.CompareNoCase(pipeField) == 0)
      return getPipeSizeInfor(name);
  for (const NamedValue &named : kNamedValues)
    if (named.type == partType && name.CompareNoCase(named.name) == 0)
      return getValueInArray(named.index);
  return 0.0;
}

double SupportItemData::getPartMainSize() const {
  // The type check keeps an unknown code from passing off entry 0 as a size.
  return velmora::isSupportPartType(partType) ? getValueInArray(0) : 0.0;
}

double SupportItemData::getPartPipeClampAngle() const {
  constexpr int kAngleValue = 6;
  return partType == kPipeClamp ? getValueInArray(kAngleValue) : 0.0;
}

double SupportItemData::getPartWeight() const {
  return getValueInArray(velmora::supportPartWeightIndex(partType));
}

void SupportItemData::setPartWeight(const double &weight) {
  setValueInArray(velmora::supportPartWeightIndex(partType), weight);
}

// Starts from the catalogue figure and not from the stored weight, so repeated calls do not apply
// the multiplier twice. The early returns hand back the stored weight without the multiplier.
double SupportItemData::reCalculateWeight(const int &systemMeasure) {
  const double weight = getPartWeight();
  double multiplier = weightMultiplier();
  // A zero, tiny or negative multiplier counts as 1, so it cannot wipe out the weight.
  if (multiplier < velmora::kCalcEpsilon)
    multiplier = 1.0;
  if (!velmora::isOneOf<int>(partType, {kSupportPipe, kRod, kSpringHanger}))
    return weight;
  // Catalogues name the per-length weight in capitals only.
  const TableDataField *perLength = nullptr;
  // Whichever of the two names comes first in the row is used. Compare is case-sensitive, unlike
  // the lookups through fieldNamed.
  for (const TableDataField &field : dataFields) {
    if (field.fieldName.Compare(L"WEIGHT") == 0 || field.fieldName.Compare(L"WGT") == 0) {
      perLength = &field;
      break;
    }
  }
  if (perLength == nullptr)
    return weight;
  const double length = getPartLength();
  // In imperial measure a length of 24 at 6 per foot gives 24 * 0.5 = 12; otherwise a length of
  // 2000 at 3 per metre gives 2000 * 0.003 = 6, both with a multiplier of 1.
  constexpr int kImperial = 1;
  // Per foot over inches, per metre over millimetres.
  const double result = systemMeasure == kImperial
                            ? length * (perLength->numericValue / 12.0) * multiplier
                            : length * (perLength->numericValue * 0.001) * multiplier;
  // A result at or below the epsilon is still returned but not stored, so getPartWeight keeps
  // answering the earlier weight.
  if (result > velmora::kCalcEpsilon)
    setPartWeight(result);
  return result;
}

// Looks up whatever field name it is given, not just the pipe sizes, and answers that field's
// number.
double SupportItemData::getPipeSizeInfor(const CString &name) const {
  const TableDataField *field = fieldNamed(dataFields, name.GetString());
  return field != nullptr ? field->numericValue : 0.0;
}

void SupportItemData::addPipeSizeInforToDataFields(const double &pipeSize, const double &pipeOD,
                                                   const double &wallThickness) {
  // An outside diameter of 4.5 with a wall of 0.25 gives 4.0.
  const double pipeID = pipeOD - 2.0 * wallThickness;
  bool hasSize = false;
  bool hasOD = false;
  bool hasID = false;
  bool hasThickness = false;
  // The loop runs to the end, so duplicates of a field are all updated. Missing fields are
  // appended only afterwards, because push_back during the loop could invalidate its iterators.
  for (TableDataField &field : dataFields) {
    if (field.fieldName.CompareNoCase(L"PIPEOD") == 0) {
      field.numericValue = pipeOD;
      hasOD = true;
    } else if (field.fieldName.CompareNoCase(L"PIPEID") == 0) {
      field.numericValue = pipeID;
      hasID = true;
    } else if (field.fieldName.CompareNoCase(L"PIPETHK") == 0) {
      field.numericValue = wallThickness;
      hasThickness = true;
    } else if (field.fieldName.CompareNoCase(L"PIPESIZE") == 0) {
      // The catalogue's own size stands; a size of 0 is appended anew as
      // the design application has always had it.
      if (pipeSize != 0.0)
        hasSize = true;
    }
  }
  const auto append = [this](const wchar_t *name, double value) {
    TableDataField added;
    added.fieldName = name;
    added.valueKind = 1;
    added.numericValue = value;
    dataFields.push_back(added);
  };
  // If the row holds PIPESIZE 4 and pipeSize is 0, a second field with 0 is added behind it;
  // lookups stop at the first and still answer 4.
  if (!hasSize)
    append(L"PIPESIZE", pipeSize);
  if (!hasOD)
    append(L"PIPEOD", pipeOD);
  if (!hasThickness)
    append(L"PIPETHK", wallThickness);
  if (!hasID)
    append(L"PIPEID", pipeID);
}

// A missing field and a stored empty format both come back as an empty text.
CString SupportItemData::getPartNumberFormat() const {
  return formatOf(dataFields, velmora::kPartNumberFormatField);
}
CString SupportItemData::getLongDescriptionFormat() const {
  return formatOf(dataFields, velmora::kLongDescriptionFormatField);
}
CString SupportItemData::getShortDescriptionFormat() const {
  return formatOf(dataFields, velmora::kShortDescriptionFormatField);
}
CString SupportItemData::getTagDescriptionFormat() const {
  return formatOf(dataFields, velmora::kTagDescriptionFormatField);
}
void SupportItemData::setPartNumberFormat(const CString &format) {
  storeFormat(dataFields, velmora::kPartNumberFormatField, format);
}
void SupportItemData::setLongDescriptionFormat(const CString &format) {
  storeFormat(dataFields, velmora::kLongDescriptionFormatField, format);
}
void SupportItemData::setShortDescriptionFormat(const CString &format) {
  storeFormat(dataFields, velmora::kShortDescriptionFormatField, format);
}
void SupportItemData::setTagDescriptionFormat(const CString &format) {
  storeFormat(dataFields, velmora::kTagDescriptionFormatField, format);
}

double SupportItemData::GetUboltPlateThk() const {
  int first = 0;
  int last = 0;
  return extensionBlock(values, first, last) ? values[first] : 0.0;
}

// Without a filled extension block the thickness is dropped; no block is created for it.
void SupportItemData::SetUboltPlateThk(const double &thickness) {
  int first = 0;
  int last = 0;
  if (extensionBlock(values, first, last))
    values[first] = thickness;
}

// getParameterValue reads these back as XMAX, YMAX and ZMAX. Entry 0 has another use and is left
// alone.
void SupportItemData::SetCustomSupportMaxExtent(const double &x, const double &y, const double &z) {
  spareDoubles[1] = x;
  spareDoubles[2] = y;
  spareDoubles[3] = z;
}
