/*
 * Makes and releases wide texts with new[] and delete[].
 */
#include "platform/rx/AcutStrings.h"

#include <cwchar>

Acad::ErrorStatus acutNewString(const ACHAR *text, ACHAR *&copy) {
  if (text == nullptr) {
    copy = nullptr;
    return Acad::eInvalidInput;
  }
  size_t length = std::wcslen(text);
  copy = new ACHAR[length + 1];
  // The extra one takes the terminator along: L"abc" copies four characters.
  std::wmemcpy(copy, text, length + 1);
  return Acad::eOk;
}

void acutDelString(ACHAR *&text) { acutDelBuffer(text); }
