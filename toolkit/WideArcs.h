// Wide arcs, dots and solid hatches. One concern of the toolkit; callers reach it
// through Create3DSolidFunction.
#pragma once

class WideArcs {
public:
};
