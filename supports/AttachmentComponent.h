// Data of tap connections, saddles and other attachments.
#pragma once

#include "data/PipingCompBase_2I.h"

class AttachmentComponent : public PipingCompBase_2I {
public:
  AttachmentComponent() = default;
  ~AttachmentComponent() override = default;

  int getProgramCodeByCompTypeAndEndType(bool &usedDefault) const override;
  bool create3DSolid(AcDb3dSolid *solid, bool &flag) override;
  double getMainSizeOD() const override;
  double getReduceSizeOD() const override;
  int getWeightIndex() const override;
};
