// Collects what acutPrintf prints while the capture is alive, instead of
// writing it out. Captures nest; the innermost one gets the text.
#pragma once

#include <string>

namespace velmora {

class PrintCapture {
public:
  PrintCapture();
  ~PrintCapture();
  PrintCapture(const PrintCapture &) = delete;
  PrintCapture &operator=(const PrintCapture &) = delete;

  const std::wstring &text() const { return mText; }
  void clear() { mText.clear(); }

  // Where printed text goes now; null when nothing captures.
  static PrintCapture *active();
  void append(const std::wstring &text) { mText += text; }

  // Detaches every capture (tests only); they stay readable.
  static void detachAll();

private:
  std::wstring mText;
};

} // namespace velmora
