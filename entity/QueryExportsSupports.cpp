// The exported query functions that read a pipe support's parts for the
// design application's reports.
#include "entity/ModuleExport.h"
#include "entity/QueryExportSupport.h"
#include "entity/QueryExports.h"

#include "data/PipingCompData.h"
#include "data/SupportQueries.h"
#include "platform/db/AcDbHostApplicationServices.h"
#include "supports/SupportItemData.h"
#include "toolkit/Create3DSolidFunction.h"

#include <cwchar>
#include <vector>

using velmora::exports::idOf;
using velmora::exports::OpenedComponent;
using velmora::exports::resolveHandleIn;

namespace {

// The program code which, together with a filled first object id spare field, makes a component
// count as a custom support.
constexpr int kCustomSupportCode = 203;
// Length in characters, terminator included, that each text buffer passed by the caller must have.
constexpr size_t kTextBufferLength = 256;
// Number of doubles the caller's values array must hold.
constexpr int kSubComponentValues = 11;

// The parts of a pipe support; empty for any other component.
std::vector<SupportItemData> supportParts(const Velmora_Plant_Component &component) {
  std::vector<SupportItemData> parts;
  const PipingCompData *data = component.getComDataForRead();
  // supportQueries gives null for a component that is no support. A non-empty result therefore
  // proves that both the data and its support interface exist, which
  // get_pipe_support_sub_component_infor relies on.
  if (const velmora::SupportQueries *support = data != nullptr ? data->supportQueries() : nullptr)
    support->getSupportPartsData(parts);
  return parts;
}

// Texts that do not fit the caller's buffer are cut.
void copyText(wchar_t *buffer, const CString &text) {
  if (buffer == nullptr)
    return;
  // wcsncpy fills the rest of the range with zeros, so even a short text writes the full 256
  // characters. A text of 300 characters keeps its first 255, and the line after it adds the
  // terminator that wcsncpy leaves out in that case.
  std::wcsncpy(buffer, text.GetString(), kTextBufferLength - 1);
  buffer[kTextBufferLength - 1] = L'\0';
}

// The part's id through the external references that hold it, innermost
// last; null when a handle does not resolve.
bool resolvePart(const wchar_t *part, const wchar_t *reference, const wchar_t *outerReference,
                 AcDbObjectId &id) {
  AcDbDatabase *database = acdbHostApplicationServices()->workingDatabase();
  // Outer reference first: each handle is looked up in the database reached so far, and the next
  // database is the one behind that reference. With both given, the path is working drawing, outer
  // drawing, inner drawing, part.
  for (const wchar_t *handle : {outerReference, reference}) {
    // An outer reference counts only together with an inner one. Given alone it is skipped, and
    // the part is looked up in the working drawing.
    if (handle == nullptr || (handle == outerReference && reference == nullptr))
      continue;
    AcDbObjectId blockReference;
    if (!resolveHandleIn(database, handle, blockReference))
      return false;
    database = Create3DSolidFunction::GetXrefDatabase(blockReference);
    if (database == nullptr) {
      // The part stays unresolved and does not open.
      id = AcDbObjectId::kNull;
      return true;
    }
  }
  return resolveHandleIn(database, part, id);
}

} // namespace

// Answers 1 for any component that opens, support or not. The weight is written only when there is
// a part, so the caller should set it beforehand.
VELMORA_EXPORT int getPipeSupportCGInfor(AcDbObjectId *id, double *weight) {
  OpenedComponent component(idOf(id));
  if (!component)
    return 0;
  const std::vector<SupportItemData> parts = supportParts(*component);
  if (!parts.empty() && weight != nullptr)
    *weight = parts.front().getPartWeight();
  return 1;
}

VELMORA_EXPORT bool isCustomPipeSupport(AcDbObjectId *id) {
  OpenedComponent component(idOf(id));
  return component && !component->getAcDbObjectIdSpareField1().isNull() &&
         component->getProgramCode() == kCustomSupportCode;
}

// Judged by the support interface alone; a support without any parts still answers true, while the
// reading functions below give it their neutral values.
VELMORA_EXPORT bool isPipeSupportPart(AcDbObjectId *id) {
  OpenedComponent component(idOf(id));
  if (!component)
    return false;
  const PipingCompData *data = component->getComDataForRead();
  return data != nullptr && data->supportQueries() != nullptr;
}

// This and the other part readers report the first part only, even when the support has several.
VELMORA_EXPORT CString readPipeSupportPartDesc(AcDbObjectId *id) {
  OpenedComponent component(idOf(id));
  if (!component)
    return CString();
  const std::vector<SupportItemData> parts = supportParts(*component);
  return parts.empty() ? CString() : parts.front().longDescription;
}

VELMORA_EXPORT double readPipeSupportPartLength(AcDbObjectId *id) {
  OpenedComponent component(idOf(id));
  if (!component)
    return 0.0;
  const std::vector<SupportItemData> parts = supportParts(*component);
  return parts.empty() ? 0.0 : parts.front().getPartLength();
}

// The parts serve only as a test that this is a support with content; the size itself is the
// component's main size.
VELMORA_EXPORT double readPipeSupportPartSize(AcDbObjectId *id) {
  OpenedComponent component(idOf(id));
  if (!component || supportParts(*component).empty())
    return 0.0;
  return component->getMainSize();
}

VELMORA_EXPORT double readPipeSupportPartWeight(AcDbObjectId *id) {
  OpenedComponent component(idOf(id));
  if (!component)
    return 0.0;
  const std::vector<SupportItemData> parts = supportParts(*component);
  return parts.empty() ? 0.0 : parts.front().getPartWeight();
}

// False means the part could not be found or opened as a component. Buffers may be null one by
// one, and the outputs are written only once a first part is at hand.
VELMORA_EXPORT bool get_pipe_support_sub_component_infor(
    const wchar_t *part, const wchar_t *reference, const wchar_t *outerReference,
    wchar_t *description, wchar_t *shortDescription, wchar_t *partNumber, wchar_t *assemblyName,
    wchar_t *tagDescription, void *, wchar_t *tableName, wchar_t *projectName, double *values) {
  AcDbObjectId id;
  if (!resolvePart(part, reference, outerReference, id))
    return false;
  OpenedComponent component(id);
  if (!component)
    return false;
  const std::vector<SupportItemData> parts = supportParts(*component);
  // A component without support parts is still a success, but no buffer and no value is written.
  if (parts.empty())
    return true;
  const SupportItemData &first = parts.front();
  // Neither pointer needs a null test, since the parts just found came through both of them.
  const PipingCompData *data = component->getComDataForRead();
  const velmora::SupportQueries *support = data->supportQueries();
  AcGePoint3d tag;
  support->GetBomTagPoint(tag);
  if (values != nullptr) {
    // The order is the contract with the caller: length at 0, part weight at 1, main size at 3,
    // the component's own weight at 5, the tag point at 8 to 10. Slot 2 is 0 unless the part is a
    // plate. Integers are widened to double to share the array.
    const double filled[kSubComponentValues] = {
        first.getPartLength(),
        first.getPartWeight(),
        first.partType == kPlate ? first.getValueInArray(3) : 0.0,
        data->getMainSize(),
        static_cast<double>(first.partType),
        data->getWeight(),
        static_cast<double>(first.spareInts[2]),
        static_cast<double>(data->getProgramCode()),
        tag.x,
        tag.y,
        tag.z,
    };
    std::copy(filled, filled + kSubComponentValues, values);
  }
  copyText(description, first.longDescription);
  copyText(shortDescription, first.shortDescription);
  copyText(partNumber, first.partNumber);
  copyText(assemblyName, component->getAssemblyName());
  copyText(tagDescription, first.tagDescription);
  copyText(tableName, support->GetTableName());
  copyText(projectName, component->getProjectName());
  return true;
}
