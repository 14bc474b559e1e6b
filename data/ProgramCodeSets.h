// The sets of program codes that the data model's rules test, each named
// once. A program code names the drawing and body variant of a component.
#pragma once

#include "toolkit/ToolkitConstants.h"

namespace velmora::codes {

constexpr bool inRange(int code, int first, int last) { return code >= first && code <= last; }

// In-line components (two connections in line) reduced at connection 1.
constexpr bool isReducingInline(int code) {
  return isOneOf(code, {10, 11, 27, 28, 37, 51, 99, 100, 129, 130, 152, 153}) ||
         inRange(code, 57, 62) || inRange(code, 111, 124);
}
// Reducers by body: concentric, eccentric (the small end shifted so that
// the body is flat on the negative side) and the straight body of type 19.
constexpr bool isConcentricReducer(int code) { return isOneOf(code, {10, 27, 111, 112, 129, 152}); }
constexpr bool isEccentricReducer(int code) { return isOneOf(code, {11, 28, 113, 114, 130, 153}); }
constexpr bool isStraightBodyReducer(int code) { return code == 37 || code == 51; }
// Reducers whose middle snap is their turn point.
constexpr bool isReducer(int code) { return isEccentricReducer(code); }
// Components with orifice taps on their flange rim.
constexpr bool hasOrificeTaps(int code) {
  return inRange(code, 16, 19) || inRange(code, 21, 23) || inRange(code, 115, 117);
}
// Bolt sets, gaskets and welds: shown as a 2D figure outside enhanced mode.
constexpr bool isJointFigure(int code) { return isOneOf(code, {24, 25, 173}); }
// Pipes and tubes whose missing end type still has a length and outer size.
constexpr bool isPlainPipeVariant(int code) { return inRange(code, 125, 131); }

// Variants that keep their bore in dimension 2, which the bore never
// exceeds.
constexpr bool keepsBoreInDimension2(int code) {
  return isOneOf(code, {67, 68, 69, 138, 139, 140, 160});
}

// Elbows reduced at connection 1.
constexpr bool isReducingElbow(int code) { return isOneOf(code, {4, 31, 45, 145}); }
// Bends with straight tangents and mitred elbows (told apart by the sub
// program code).
inline constexpr int kBendCode = 200;
inline constexpr int kMitredSubCode = 120;
// The attachments that components tell apart by their program code.
inline constexpr int kSaddleMarkCode = 204;
inline constexpr int kTapConnectionCode = 210;
// Every smooth elbow.
constexpr bool isElbow(int code) {
  return isOneOf(code, {2,  3,  4,   5,   6,   7,   29,  30,  31,  32,  43, 44,
                        45, 46, 108, 109, 126, 127, 144, 145, 146, 169, 170});
}
// Elbows with plain (butt-weld) ends.
constexpr bool isPlainEndElbow(int code) { return isOneOf(code, {2, 3, 5, 6, 7, 108, 109}); }
// Elbows with end types other than plain, socket, threaded or flanged: their
// straights are short by what the end types take.
constexpr bool isOtherEndTypeElbow(int code) { return isOneOf(code, {144, 145, 146, 169, 170}); }
// Elbows with socket-weld, threaded, engaging or flanged ends.
constexpr bool isEndTypeElbow(int code) {
  return isOneOf(code, {29, 30, 31, 32, 43, 44, 45, 46, 126, 127});
}
// Elbows whose start and end diameters shrink to fit a bend tighter than
// the pipe.
constexpr bool clampsElbowStart(int code) {
  return isOneOf(code, {4, 29, 30, 31, 32, 43, 44, 45, 46, 144, 145, 146, 169, 170});
}
constexpr bool clampsElbowEnd(int code) {
  return isOneOf(code, {29, 30, 32, 43, 44, 46, 144, 146, 169, 170});
}

// Angle valves reduced at connection 0; their end-type blocks of
// connections 0 and 1 are stored the other way round.
constexpr bool isReducingAngleValve(int code) { return isOneOf(code, {79, 80, 81}); }

// Tees whose branch leaves the run at an angle instead of square.
constexpr bool isAngledBranch(int code) {
  return isOneOf(code, {15, 35, 49, 93, 94, 95, 110, 131, 151, 155, 171});
}
// Tees reduced at their branch (connection 2).
constexpr bool isReducingBranch(int code) { return isOneOf(code, {9, 34, 48, 148, 171}); }

// Crosses reduced at connections 2 and 3.
constexpr bool isReducingCross(int code) { return isOneOf(code, {14, 150}); }

// Components whose end-type blocks are all those of connection 0.
constexpr bool sharesConnectionZeroEndTypes(int code) { return inRange(code, 166, 168); }

// Bodies that take no end-type solids of their own (their ends come with
// the body or with the connection they share).
constexpr bool isBodyWithoutEndTypes(int code) {
  return isOneOf(code, {166, 167, 168, 201, 202, 208});
}
// Generic check valves: no bore is cut in their end types.
constexpr bool isUnboredEndTypes(int code) { return inRange(code, 158, 165); }
// Where a single-line end-type symbol sits: at the end of the end type's
// length for these, at the base point for the next set, a quarter past the
// length for every other code.
constexpr bool endTypeSymbolAtItsLength(int code, int subCode) {
  return isOneOf(code, {125, 144, 145, 146, 156, 157, 169, 170}) ||
         (code == kBendCode && subCode == kMitredSubCode);
}
constexpr bool endTypeSymbolAtItsBase(int code) {
  return isOneOf(code, {36, 50, 151, 154, 171, 172});
}
// The variant whose flanged ends are drawn only when they have a face length.
constexpr bool flangeEndNeedsFaceLength(int code) { return code == 66; }

} // namespace velmora::codes
