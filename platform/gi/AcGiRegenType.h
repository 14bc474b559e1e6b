// What a draw request is for.
#pragma once

enum AcGiRegenType {
  eAcGiRegenTypeInvalid = 0,
  kAcGiStandardDisplay = 2,
  kAcGiHideOrShadeCommand = 3,
  kAcGiShadedDisplay = 4,
  kAcGiForExplode = 5,
  kAcGiSaveWorldDrawForProxy = 6,
};
