// A persistent edge name: the markers of the edge's two end vertices. A
// vertex is named (marker, 0).
#pragma once

#include "platform/solid/AcDbAssocPersSubentId.h"

class AcDbAssocEdgePersSubentId : public AcDbAssocPersSubentId {
  VELMORA_RX_DECLARE_MEMBERS(AcDbAssocEdgePersSubentId);

public:
  // A default name is (0, 0), the null name.
  AcDbAssocEdgePersSubentId() = default;
  // The markers are kept in the order given: (3, 7) and (7, 3) stay different pairs.
  AcDbAssocEdgePersSubentId(Adesk::Int64 first, Adesk::Int64 second)
      : mIndex1(first), mIndex2(second) {}

  // Null is tested first, because (0, 0) would otherwise pass for a vertex. So (5, 0) is a vertex
  // and (5, 7) an edge. The entity is not consulted.
  AcDb::SubentType subentType(const AcDbEntity *entity = nullptr) const override {
    return isNull()       ? AcDb::kNullSubentType
           : mIndex2 == 0 ? AcDb::kVertexSubentType
                          : AcDb::kEdgeSubentType;
  }
  bool isNull() const override { return mIndex1 == 0 && mIndex2 == 0; }
  Adesk::Int64 index1() const { return mIndex1; }
  Adesk::Int64 index2() const { return mIndex2; }
  Acad::ErrorStatus copyFrom(const AcRxObject *other) override;

private:
  Adesk::Int64 mIndex1 = 0;
  Adesk::Int64 mIndex2 = 0;
};
