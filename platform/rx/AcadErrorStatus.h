// Status values of the host's operations. The enum carries any int, so the
// module can pass its own codes (10, 20) through it.
#pragma once

namespace Acad {
enum ErrorStatus : int {
  eOk = 0,
  eNotImplementedYet = 1,
  eNotApplicable = 2,
  eInvalidInput = 3,
  eOutOfMemory = 6,
  eNullEntityPointer = 20,
  eWasErased = 80,
  eMakeMeProxy = 301,
  eGeneralModelingFailure = 340,
  // Platform-only statuses; the module tests these only against eOk.
  eNotThatKindOfClass = 400,
  eNullObjectId = 401,
  eWasOpenForWrite = 402,
  eWasNotOpenForWrite = 403,
  eKeyNotFound = 404,
  eDuplicateKey = 405,
  eNotInDatabase = 406,
  eInvalidExtents = 407,
  eDegenerateGeometry = 408,
  eCannotScaleNonUniformly = 409,
  eEndOfFile = 410,
  eFilerKindMismatch = 411,
  eAtMaxReaders = 412,
};
} // namespace Acad

// Result codes of the host's C-style services.
constexpr int RTNORM = 5100;
constexpr int RTERROR = -5001;
