// The shared solid primitives: cylinders, discs, heads, cones and frustums, spheres, sweeps,
// regions. One concern of the toolkit; callers reach it through Create3DSolidFunction.
#pragma once

class SolidPrimitives {
public:
};
