// The traits a drawable sets for itself before it is drawn.
#pragma once

#include "platform/gi/AcGiSubEntityTraits.h"

class AcGiDrawableTraits : public AcGiSubEntityTraits {};
