// The lines of a component's listing, each formatted once and appended.
#pragma once

#include "platform/ge/AcGePoint3d.h"
#include "platform/ge/AcGeVector3d.h"
#include "platform/mfc/CString.h"
#include "platform/mfc/CStringArray.h"

namespace velmora {

class ListingLines {
public:
  explicit ListingLines(CStringArray &lines) : mLines(lines) {}

  template <typename... Args> void add(const wchar_t *format, Args... args) {
    CString line;
    line.Format(format, args...);
    mLines.Add(line);
  }
  // A format with three values takes the coordinates in order.
  void point(const wchar_t *format, const AcGePoint3d &p) { add(format, p.x, p.y, p.z); }
  void vector(const wchar_t *format, const AcGeVector3d &v) { add(format, v.x, v.y, v.z); }
  // The word a listing gives a switch, for a %s.
  static const wchar_t *yesNo(bool value) { return value ? L"yes" : L"no"; }

private:
  CStringArray &mLines;
};

} // namespace velmora
