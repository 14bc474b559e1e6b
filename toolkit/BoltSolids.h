// Bolts, nuts, washers and prisms. One concern of the toolkit; callers reach it
// through Create3DSolidFunction.
#pragma once

class BoltSolids {
public:
};
