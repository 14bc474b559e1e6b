#include "toolkit/BlockNames.h"

#include <cwctype>

namespace velmora {

namespace {

CString fileNameOf(const CString &path) { return path.Mid(path.ReverseFind(L'\\') + 1); }

CString withoutLastFour(const CString &name) {
  return name.GetLength() > 4 ? name.Left(name.GetLength() - 4) : CString();
}

} // namespace

CString userShapeBlockName(const CString &templatePath) {
  CString name = withoutLastFour(fileNameOf(templatePath));
  name.Trim(L'_');
  name.Trim();
  return name;
}

CString customDrawingBlockName(const CString &drawingPath) {
  CString name = withoutLastFour(fileNameOf(drawingPath));
  name.Trim(L'_');
  return name;
}

CString solidBlockName(const CString &drawingPath) {
  const CString file = fileNameOf(drawingPath);
  const int dot = file.Find(L'.');
  CString name = dot < 0 ? CString() : file.Left(dot);
  name.Trim(L'_');
  return name;
}

bool isPlainBlockName(const CString &name) {
  if (name.IsEmpty() || name.GetAt(0) == L'*')
    return false;
  for (int i = 0; i < name.GetLength(); ++i) {
    const wchar_t ch = name.GetAt(i);
    if (std::iswcntrl(static_cast<wint_t>(ch)))
      return false;
    for (const wchar_t *bad = L"<>/\\\":;?*|,=`"; *bad != L'\0'; ++bad)
      if (ch == *bad)
        return false;
  }
  return true;
}

} // namespace velmora
