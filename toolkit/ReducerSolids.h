// Reducer bodies, concentric and eccentric. One concern of the toolkit; callers reach it
// through Create3DSolidFunction.
#pragma once

class ReducerSolids {
public:
};
