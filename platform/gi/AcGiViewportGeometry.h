// Geometry of a viewport draw: drawn for one viewport's view.
#pragma once

#include "platform/gi/AcGiGeometry.h"

class AcGiViewportGeometry : public AcGiGeometry {};
