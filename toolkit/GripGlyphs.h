// The glyphs drawn for the component's grips. One concern of the toolkit; callers reach it
// through Create3DSolidFunction.
#pragma once

class GripGlyphs {
public:
};
