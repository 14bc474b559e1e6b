// The filled 2D shapes of single- and double-line drawings. One concern of the toolkit; callers
// reach it through Create3DSolidFunction.
#pragma once

class FilledShapes {
public:
};
