// A process locale whose decimal point is a comma, to show that formatting
// and parsing ignore the process locale.
#pragma once

namespace velmora::test {

// Makes such a locale current (LC_ALL). When none is installed, one is built
// with localedef into a cache folder under the temporary directory. Answers
// false when no such locale can be had; the "C" locale stays current then.
bool useCommaDecimalLocale();

// Back to the "C" locale.
void restoreCLocale();

} // namespace velmora::test
