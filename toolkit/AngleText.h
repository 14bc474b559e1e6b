// Angles written as text. One concern of the toolkit; callers reach it
// through Create3DSolidFunction.
#pragma once

#include "platform/mfc/CString.h"

class AngleText {
public:
  // The notation of convertRadToString. Any other value gives the empty text.
  enum ANGLETYPE : int {
    // Chosen by the unit form and precision.
    kByUnitForm = 0,
    // Whole degrees, minutes and seconds: "45.30.15", "45 30.15", "45 30 15".
    kDotDot = 1,
    kSpaceDot = 2,
    kSpaceSpace = 3,
  };

  // The angle, in radians, as text. With kByUnitForm, unitForm 0 gives
  // decimal degrees, 1 degrees, minutes and seconds ("45d30'15''") by
  // precision, 2 the degrees times 9/10, any other the radians, each with
  // precision decimals. Whole parts are truncated, never rounded. Empty for
  // precisions the form does not know, and for an angle whose whole degrees
  // are not a number that fits an int.
  static CString convertRadToString(const double &angle, const ANGLETYPE &notation,
                                    const int &unitForm, const int &precision);
};
