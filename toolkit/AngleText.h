// Angles written as text. One concern of the toolkit; callers reach it
// through Create3DSolidFunction.
#pragma once

class AngleText {
public:
};
