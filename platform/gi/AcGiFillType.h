// Whether closed primitives (polygons, circles, shells) are drawn filled.
#pragma once

enum AcGiFillType { kAcGiFillAlways = 1, kAcGiFillNever = 2 };
