// Blocks, groups, layers and external-reference drawings. One concern of the toolkit; callers reach
// it through Create3DSolidFunction.
#pragma once

class BlockTools {
public:
};
