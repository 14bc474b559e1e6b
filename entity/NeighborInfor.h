// What is connected at one connection of a component: the neighbour, the
// neighbour's own connection that meets this one, a group flag and the bolt
// set at the joint.
#pragma once

#include "platform/db/AcDbObjectId.h"

class NeighborInfor {
public:
  NeighborInfor() = default;
  NeighborInfor(const AcDbObjectId &neighbor, int neighborPos, int atConnection, int groupEnable,
                const AcDbObjectId &bolt)
      : m_idNeighbor(neighbor), m_nNeighborPos(neighborPos), m_nAtConnection(atConnection),
        m_nGroupEnable(groupEnable), m_idBolt(bolt) {}
  NeighborInfor(const NeighborInfor &) = default;
  NeighborInfor &operator=(const NeighborInfor &) = default;
  void assign(const NeighborInfor &other) { *this = other; }

  AcDbObjectId m_idNeighbor;
  int m_nNeighborPos = -1;
  int m_nAtConnection = -1;
  int m_nGroupEnable = 0;
  AcDbObjectId m_idBolt;
};
