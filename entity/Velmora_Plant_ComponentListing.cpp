#include "entity/Velmora_Plant_Component.h"

#include "data/PipingCompData.h"
#include "platform/rx/AcutPrintf.h"
#include "toolkit/ListingLines.h"

namespace {
using velmora::ListingLines;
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
  ListingLines out(lines);
  out.add(L"entity version : %d (current=%d)", m_version, 3002);
  out.add(L"group          : %d", m_group);
  out.add(L"type           : %d", m_type);
  out.add(L"comp ID        : %d", m_componentId);
  out.add(L"unhighlight color: %d", m_highlightColor);
  int neighbors = 0;
  for (size_t i = 0; i < m_vNeighborData.size(); ++i) {
    const NeighborInfor &record = m_vNeighborData[i];
    int index = static_cast<int>(i);
    out.add(L"m_vNeighborData[%d].m_nAtConnection : %d", index, record.m_nAtConnection);
    out.add(L"m_vNeighborData[%d].m_nNeighborPos  : %d", index, record.m_nNeighborPos);
    out.add(L"m_vNeighborData[%d].m_nGroupEnable  : %d", index, record.m_nGroupEnable);
    out.add(record.m_idNeighbor.isNull() ? L"no neighbor at connection %d"
                                     : L"there is neighbor at connection %d",
        index);
    out.add(record.m_idBolt.isNull() ? L"no bolt neighbor at connection %d"
                                 : L"there is bolt neighbor at connection %d",
        index);
    if (!record.m_idNeighbor.isNull() && record.m_idNeighbor.isValid())
      ++neighbors;
  }
  if (m_vNeighborData.empty())
    out.add(L"no neighbors");
  else
    out.add(L"neighbors count: %d", neighbors);
  if (m_attachments.empty())
    out.add(L"no olets");
  else
    out.add(L"olets count    : %d", static_cast<int>(m_attachments.size()));
  if (m_insulationSolid != nullptr) {
    out.add(L"insulated?            : %s", ListingLines::yesNo(m_hasInsulation));
    out.add(L"show insulation?      : %s", ListingLines::yesNo(m_showInsulation));
    out.add(L"isolate insulation?   : %s", ListingLines::yesNo(m_isolateInsulation));
    out.add(L"insulation thickness  : %0.3f", m_insulationThickness);
    out.add(L"calculate insulation? : %s", ListingLines::yesNo(m_calculateInsulation));
    if (m_hasInsulation && m_calculateInsulation)
      out.add(L"insulation hard pointer, class name was written out");
  } else {
    out.add(L"no insulation");
  }
  if (m_topWorksSolid != nullptr) {
    out.add(L"turn on topworks?: %s", ListingLines::yesNo(m_topWorksOn == 1));
    if (m_topWorksOn == 1)
      out.add(L"topworks solid class name was written out");
  } else {
    out.add(L"no topworks");
  }
  out.add(L"reactor obj id was written out");
  out.add(L"position to nozzle status: %d", m_componentStatus);
  out.add(L"position to nozzle : %d", m_posToNozzle);
  out.add(L"spec component ID  : %d", m_componentId);
  CStringArray dataLines;
  if (m_data != nullptr)
    m_data->getPrintInfo(dataLines);
  if (dataLines.IsEmpty()) {
    out.add(L"\nNo geometry data");
    return;
  }
  out.add(L"\n --- geometry Start ----");
  lines.Append(dataLines);
  out.add(L"\n --- geometry End ----");
}
