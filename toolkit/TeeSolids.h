// Tee bodies. One concern of the toolkit; callers reach it
// through Create3DSolidFunction.
#pragma once

class TeeSolids {
public:
};
