#include "entity/Velmora_Plant_Component.h"

#include "data/PipingCompData.h"
#include "platform/rx/AcutPrintf.h"

namespace {

const wchar_t *yesNo(bool value) { return value ? L"yes" : L"no"; }

} // namespace

void Velmora_Plant_Component::subList() const {
  assertReadEnabled();
  // The entity level only: the body is rebuilt, not the component's own.
  AcDbEntity::subList();
  acutPrintf(L"\n         DBX Version: %d", m_version);
  acutPrintf(L"\n         Version: %d", m_intSpares[1]);
}

void Velmora_Plant_Component::getPrintInfo(CStringArray &lines) const {
  lines.RemoveAll();
  CString line;
  auto add = [&lines, &line](const wchar_t *format, auto... values) {
    line.Format(format, values...);
    lines.Add(line);
  };
  add(L"entity version : %d (current=%d)", m_version, 3002);
  add(L"group          : %d", m_group);
  add(L"type           : %d", m_type);
  add(L"comp ID        : %d", m_componentId);
  add(L"unhighlight color: %d", m_highlightColor);
  int neighbors = 0;
  for (size_t i = 0; i < m_vNeighborData.size(); ++i) {
    const NeighborInfor &record = m_vNeighborData[i];
    int index = static_cast<int>(i);
    add(L"m_vNeighborData[%d].m_nAtConnection : %d", index, record.m_nAtConnection);
    add(L"m_vNeighborData[%d].m_nNeighborPos  : %d", index, record.m_nNeighborPos);
    add(L"m_vNeighborData[%d].m_nGroupEnable  : %d", index, record.m_nGroupEnable);
    add(record.m_idNeighbor.isNull() ? L"no neighbor at connection %d"
                                     : L"there is neighbor at connection %d",
        index);
    add(record.m_idBolt.isNull() ? L"no bolt neighbor at connection %d"
                                 : L"there is bolt neighbor at connection %d",
        index);
    if (!record.m_idNeighbor.isNull() && record.m_idNeighbor.isValid())
      ++neighbors;
  }
  if (m_vNeighborData.empty())
    add(L"no neighbors");
  else
    add(L"neighbors count: %d", neighbors);
  if (m_attachments.empty())
    add(L"no olets");
  else
    add(L"olets count    : %d", static_cast<int>(m_attachments.size()));
  if (m_insulationSolid != nullptr) {
    add(L"insulated?            : %s", yesNo(m_hasInsulation));
    add(L"show insulation?      : %s", yesNo(m_showInsulation));
    add(L"isolate insulation?   : %s", yesNo(m_isolateInsulation));
    add(L"insulation thickness  : %0.3f", m_insulationThickness);
    add(L"calculate insulation? : %s", yesNo(m_calculateInsulation));
    if (m_hasInsulation && m_calculateInsulation)
      add(L"insulation hard pointer, class name was written out");
  } else {
    add(L"no insulation");
  }
  if (m_topWorksSolid != nullptr) {
    add(L"turn on topworks?: %s", yesNo(m_topWorksOn == 1));
    if (m_topWorksOn == 1)
      add(L"topworks solid class name was written out");
  } else {
    add(L"no topworks");
  }
  add(L"reactor obj id was written out");
  add(L"position to nozzle status: %d", m_componentStatus);
  add(L"position to nozzle : %d", m_posToNozzle);
  add(L"spec component ID  : %d", m_componentId);
  CStringArray dataLines;
  if (m_data != nullptr)
    m_data->getPrintInfo(dataLines);
  if (dataLines.IsEmpty()) {
    add(L"\nNo geometry data");
    return;
  }
  add(L"\n --- geometry Start ----");
  lines.Append(dataLines);
  add(L"\n --- geometry End ----");
}
