// The centre-to-end length of one arm of a branch fitting (tee, wye,
// strainer): the catalogue distance from the turn point to the end of a
// connection, corrected for the part of the end type that the catalogue
// counts inside it. Each class names its dimension per connection and its
// own set of non-standard program codes.
#pragma once

class PipingCompData;

namespace velmora::branch {

// Whether a stored program code is one of a class's non-standard codes.
using NonStandardCodes = bool (*)(int programCode);

// The raw dimension only when the connection is not forced to hold its end
// type within the component, the end types are not counted in the catalogue
// lengths (includeEndtype false) and the stored code is non-standard; else
// dimension - getActualLengthOfEndType(connection) + getEndTypeLength(connection).
// Nothing clamps the result: an end type longer than its arm gives a negative
// length, and callers that draw or build refuse it themselves.
double armLength(const PipingCompData &data, bool includeEndtype, int connection, int dimension,
                 NonStandardCodes isNonStandard);

} // namespace velmora::branch
