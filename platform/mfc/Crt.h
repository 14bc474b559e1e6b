// Runtime-library helpers the host's code expects beyond the standard ones.
// Number conversions use the "C" locale whatever the process locale is.
#pragma once

#include <cstddef>

namespace velmora {

// A decimal number after leading blanks ("." as the decimal point); 0.0 when
// the text holds none. end, when given, receives where the number stopped
// (the start of text when there was none).
double parseWideDouble(const wchar_t *text, const wchar_t **end = nullptr);

// A reader for the swscanf subset the host's callers use: %lf (double*), %f
// (float*), %d (int*), %%, blanks (match any run of blanks) and literal
// characters. Answers the number of values stored, or -1 when the text ended
// before the first conversion.
int scanWide(const wchar_t *text, const wchar_t *format, ...);

// Classification by the single-byte rules: units above 255 are neither.
bool isAsciiDigit(wchar_t ch);
bool isAsciiAlpha(wchar_t ch);

// Copies at most capacity - 1 units and always terminates (nothing happens
// when capacity is 0). Answers the units copied.
std::size_t copyWideBounded(wchar_t *destination, std::size_t capacity, const wchar_t *source);

} // namespace velmora

// The host runtime's name for parseWideDouble.
double _wtof(const wchar_t *text);
