// Curves, projections, frame conversions and geometric tests. One concern of the toolkit; callers reach it
// through Create3DSolidFunction.
#pragma once

class CurveTools {
public:
};
