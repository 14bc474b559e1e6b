// A binary archive over a memory buffer. Numbers are little-endian (double:
// 8-byte IEEE); texts use the host's string layout (see AfxStringLength.h).
//
// Failure: reading past the end, a malformed string length, or an operation
// of the wrong direction (storing into a loading archive or the reverse)
// marks the archive failed. The failure is sticky: every later read yields
// zero (an empty text) and consumes nothing, every later write is dropped.
// IsFailed() tells the caller.
#pragma once

#include "platform/mfc/CString.h"
#include "platform/mfc/MfcTypes.h"

#include <cstddef>
#include <vector>

class CArchive {
public:
  enum Mode { store = 0, load = 1, bNoFlushOnDelete = 2, bNoByteSwap = 4 };

  // A storing archive (or an empty loading one) with a buffer of its own.
  explicit CArchive(UINT mode = store);
  // A loading archive over a copy of the bytes.
  CArchive(const void *data, std::size_t size);
  explicit CArchive(const std::vector<BYTE> &bytes);
  CArchive(const CArchive &) = delete;
  CArchive &operator=(const CArchive &) = delete;

  BOOL IsStoring() const { return mStoring ? TRUE : FALSE; }
  BOOL IsLoading() const { return mStoring ? FALSE : TRUE; }
  // A loading archive whose bytes are all read.
  BOOL IsBufferEmpty() const { return mPosition >= mBytes.size() ? TRUE : FALSE; }
  bool IsFailed() const { return mFailed; }

  // What a storing archive holds so far.
  const std::vector<BYTE> &GetStoredBytes() const { return mBytes; }
  std::size_t GetRemainingBytes() const { return mBytes.size() - mPosition; }

  void Write(const void *data, UINT count);
  // Answers the bytes copied; when fewer than asked are left, the archive
  // fails and the rest of the destination is zeroed.
  UINT Read(void *data, UINT count);
  void Flush() {}
  void Close() {}

  CArchive &operator<<(BYTE value);
  CArchive &operator<<(WORD value);
  CArchive &operator<<(short value);
  CArchive &operator<<(DWORD value);
  CArchive &operator<<(LONG value);
  CArchive &operator<<(LONGLONG value);
  CArchive &operator<<(ULONGLONG value);
  CArchive &operator<<(float value);
  CArchive &operator<<(double value);
  // Always in the wide form: FF FE FF, the length, the UTF-16LE units.
  CArchive &operator<<(const CString &value);

  CArchive &operator>>(BYTE &value);
  CArchive &operator>>(WORD &value);
  CArchive &operator>>(short &value);
  CArchive &operator>>(DWORD &value);
  CArchive &operator>>(LONG &value);
  CArchive &operator>>(LONGLONG &value);
  CArchive &operator>>(ULONGLONG &value);
  CArchive &operator>>(float &value);
  CArchive &operator>>(double &value);
  // Wide or narrow (widened as Latin-1).
  CArchive &operator>>(CString &value);

  // Marks the archive failed; for readers that find a malformed record.
  void SetFailed() { mFailed = true; }

private:
  bool canStore();
  bool canLoad(std::size_t count);
  void storeUnsigned(ULONGLONG value, int byteCount);
  ULONGLONG loadUnsigned(int byteCount);

  std::vector<BYTE> mBytes;
  std::size_t mPosition = 0;
  bool mStoring;
  bool mFailed = false;
};
