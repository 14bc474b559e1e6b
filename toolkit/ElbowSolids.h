// Elbow bodies: smooth, mitred and segmented bends. One concern of the toolkit; callers reach it
// through Create3DSolidFunction.
#pragma once

class ElbowSolids {
public:
};
