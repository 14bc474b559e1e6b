// Texts and buffers that the host hands out and the caller releases (a
// string read from a filer, for one). They are made with new[], so any
// buffer given to acutDelString or acutDelBuffer must come from new[] too:
// acutNewString and acutNewBuffer make them.
#pragma once

#include "platform/rx/AcadErrorStatus.h"
#include "platform/rx/AdeskTypes.h"

#include <cstddef>

// A copy of the text; eInvalidInput and a null copy for a null text.
Acad::ErrorStatus acutNewString(const ACHAR *text, ACHAR *&copy);

// Releases the text and clears the pointer.
void acutDelString(ACHAR *&text);

template <typename T> void acutNewBuffer(T *&buffer, std::size_t count) {
  buffer = new T[count == 0 ? 1 : count]();
}

template <typename T> void acutDelBuffer(T *&buffer) {
  delete[] buffer;
  buffer = nullptr;
}
