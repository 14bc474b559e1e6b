// The base of the vertices a 2D or 3D polyline owns.
#pragma once

#include "platform/db/AcDbEntity.h"

class AcDbVertex : public AcDbEntity {
  VELMORA_RX_DECLARE_MEMBERS(AcDbVertex);

public:
  AcDbVertex();
  ~AcDbVertex() override;
};
