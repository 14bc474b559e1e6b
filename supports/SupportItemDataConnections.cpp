/*
 * Rebuilds a part's default connections from its type code and moves existing ones with a
 * transform. Directions are written as text, and the second connection's height is an expression
 * over value names rather than a number worked out here. Connection 0 comes first in the list, and
 * connection 1 follows for the types that have a second end.
 */
#include "supports/SupportItemData.h"

namespace {

struct FirstConnection {
  int attachType;
  const wchar_t *vectorText;
  const wchar_t *alignmentText;
};

// The default case also takes unknown codes, but InitDefaultInlineConnections turns those away
// before asking.
FirstConnection firstConnectionOf(int type) {
  switch (type) {
  case kBeamClamp:
  case kSupportPipe:
  case kRod:
  case kSpringHanger:
    return {kAttachNone, L"0,0,-1", L"1,0,0"};
  case kPipeShoe:
  case kPlate:
    return {kAttachBase, L"0,0,1", L"1,0,0"};
  case kCustomPart:
    return {kAttachPipe, L"0,0,-1", L"0,1,0"};
  default:
    return {kAttachPipe, L"0,0,1", L"1,0,0"};
  }
}

// The height of the second connection over the first, as an expression over
// the part's named values.
CString secondHeightOf(int type) {
  CString text;
  switch (type) {
  case kBeamClamp:
    return CString(L"CLAMPDEPTH");
  case kClevisHanger:
  case kClevisHangerVBottom:
  case kSwivelRingHanger:
    return CString(L"LFC");
  case kClevisHangerFlatTop:
    // With LFB 10 and MAINSIZE 4 the expression stands for 10 - 2 = 8.
    text.Format(L"%s-0.5*%s", L"LFB", L"MAINSIZE");
    return text;
  case kSupportPipe:
  case kRod:
  case kSpringHanger:
    return CString(L"LENGTH");
  case kPlate:
    return CString(L"THK");
  case kStrap:
  case kUbolt:
    text.Format(L"0.5*%s", L"MAINSIZE");
    return text;
  default: // pipe clamp, saddle, split-ring hanger
    text.Format(L"0.5*%s+%s", L"MAINSIZE", L"THK");
    return text;
  }
}

} // namespace

void SupportItemData::InitDefaultInlineConnections() {
  connections.clear();
  // The list is already empty here, so an unknown type ends with no connections instead of keeping
  // its old ones.
  if (!velmora::isSupportPartType(partType))
    return;
  EnhanceConnection first;
  first.connectionNumber = 0;
  const FirstConnection rule = firstConnectionOf(partType);
  first.attachType = rule.attachType;
  first.connectionVectorText = rule.vectorText;
  first.alignmentVectorText = rule.alignmentText;
  connections.push_back(first);
  // These two types end with a single connection, so code that reads the second must check the
  // count first.
  if (partType == kPipeShoe || partType == kCustomPart)
    return;
  EnhanceConnection second;
  second.connectionNumber = 1;
  second.connectionVectorText = L"0,0,1";
  second.alignmentVectorText = L"1,0,0";
  second.attachType = partType == kBeamClamp || partType == kPlate ? kAttachSteel : kAttachNone;
  second.zText = secondHeightOf(partType);
  connections.push_back(second);
}

void SupportItemData::transformBy(const AcGeMatrix3d &xform) {
  for (EnhanceConnection &connection : connections)
    connection.transformBy(xform);
}
