#include "platform/mfc/AfxStringLength.h"
#include "platform/mfc/CArchive.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Bytes = std::vector<BYTE>;

Bytes storedString(const CString &s) {
  CArchive ar(CArchive::store);
  ar << s;
  return ar.GetStoredBytes();
}

// The marker and the length forms of a wide text of n units.
Bytes widePrefix(UINT n) {
  Bytes b = {0xFF, 0xFE, 0xFF};
  if (n < 0xFF) {
    b.push_back(static_cast<BYTE>(n));
  } else if (n < 0xFFFE) {
    b.insert(b.end(), {0xFF, static_cast<BYTE>(n), static_cast<BYTE>(n >> 8)});
  } else {
    b.insert(b.end(), {0xFF, 0xFF, 0xFF, static_cast<BYTE>(n), static_cast<BYTE>(n >> 8),
                       static_cast<BYTE>(n >> 16), static_cast<BYTE>(n >> 24)});
  }
  return b;
}

TEST(CArchiveTest, NumbersAreLittleEndian) {
  CArchive ar(CArchive::store);
  ar << 1.0 << static_cast<LONG>(-2) << static_cast<WORD>(0x1234) << static_cast<BYTE>(7) << 0.5f;
  EXPECT_EQ(ar.GetStoredBytes(), (Bytes{0, 0, 0, 0, 0, 0, 0xF0, 0x3F, 0xFE, 0xFF, 0xFF, 0xFF, 0x34, 0x12, 7, 0, 0,
                                        0, 0x3F}));
  CArchive in(ar.GetStoredBytes());
  double d = 0;
  LONG i = 0;
  WORD w = 0;
  BYTE b = 0;
  float f = 0;
  in >> d >> i >> w >> b >> f;
  EXPECT_EQ(d, 1.0);
  EXPECT_EQ(i, -2);
  EXPECT_EQ(w, 0x1234);
  EXPECT_EQ(b, 7);
  EXPECT_EQ(f, 0.5f);
  EXPECT_FALSE(in.IsFailed());
  EXPECT_TRUE(in.IsBufferEmpty());
}

TEST(CArchiveTest, WideStringsHaveTheHostLayout) {
  for (UINT n : {0u, 5u, 254u, 255u, 300u, 0xFFFDu, 0xFFFEu, 70000u}) {
    CString s;
    for (UINT k = 0; k < n; ++k)
      s += static_cast<wchar_t>(k % 3 == 0 ? L'\0' : L'a' + static_cast<wchar_t>(k % 26));
    Bytes expected = widePrefix(n);
    for (wchar_t c : s.str()) {
      expected.push_back(static_cast<BYTE>(c));
      expected.push_back(static_cast<BYTE>(c >> 8));
    }
    Bytes stored = storedString(s);
    ASSERT_EQ(stored, expected) << n;
    CArchive in(stored);
    CString back;
    in >> back;
    EXPECT_FALSE(in.IsFailed()) << n;
    EXPECT_EQ(back, s) << n;
    EXPECT_EQ(back.GetLength(), static_cast<int>(n));
  }
}

TEST(CArchiveTest, ExpressionTextKeepsItsTwoNuls) {
  Bytes stored = storedString(CString(L"x+1\0\0", 5));
  EXPECT_EQ(stored, (Bytes{0xFF, 0xFE, 0xFF, 5, 'x', 0, '+', 0, '1', 0, 0, 0, 0, 0}));
}

TEST(CArchiveTest, CharactersBeyondTheBasicPlaneUseSurrogates) {
  CString s(L"\U0001F600");
  Bytes stored = storedString(s);
  EXPECT_EQ(stored, (Bytes{0xFF, 0xFE, 0xFF, 2, 0x3D, 0xD8, 0x00, 0xDE}));
  CArchive in(stored);
  CString back;
  in >> back;
  EXPECT_EQ(back, s);
}

TEST(CArchiveTest, NarrowStringsAreWidenedAsLatin1) {
  Bytes shortForm = {3, 'a', 0xE9, 'b'};
  Bytes longForm = {0xFF, 0x2C, 0x01};
  longForm.insert(longForm.end(), 300, 'z');
  CArchive in(shortForm);
  CString s;
  in >> s;
  EXPECT_EQ(s, L"a\x00e9" L"b");
  CArchive inLong(longForm);
  inLong >> s;
  EXPECT_FALSE(inLong.IsFailed());
  EXPECT_EQ(s, CString(L'z', 300));
  int charSize = 0;
  CArchive lengthOnly(Bytes{0xFF, 0xFE, 0xFF, 0xFF, 0x00, 0x01});
  EXPECT_EQ(AfxReadStringLength(lengthOnly, charSize), 256u);
  EXPECT_EQ(charSize, 2);
}

TEST(CArchiveTest, TruncatedDataFailsCleanly) {
  Bytes full = storedString(CString(L"hello"));
  for (size_t cut = 0; cut < full.size(); ++cut) {
    CArchive in(Bytes(full.begin(), full.begin() + static_cast<long>(cut)));
    CString s(L"old");
    double d = 9;
    in >> s >> d;
    EXPECT_TRUE(in.IsFailed()) << cut;
    EXPECT_TRUE(s.IsEmpty()) << cut;
    EXPECT_EQ(d, 0.0) << cut;
  }
  // A length far beyond the data allocates nothing and fails.
  CArchive huge(Bytes{0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xF0, 0xFF, 0xFF, 0xFF, 'a', 0});
  CString s;
  huge >> s;
  EXPECT_TRUE(huge.IsFailed());
  EXPECT_TRUE(s.IsEmpty());
  BYTE buffer[4] = {1, 2, 3, 4};
  CArchive shortRead(Bytes{9});
  EXPECT_EQ(shortRead.Read(buffer, 4), 1u);
  EXPECT_TRUE(shortRead.IsFailed());
  EXPECT_EQ(Bytes(buffer, buffer + 4), (Bytes{9, 0, 0, 0}));
}

TEST(CArchiveTest, WrongDirectionFails) {
  CArchive in(Bytes{1, 2, 3, 4});
  in << 5;
  EXPECT_TRUE(in.IsFailed());
  CArchive out(CArchive::store);
  LONG v = 3;
  out >> v;
  EXPECT_TRUE(out.IsFailed());
  EXPECT_EQ(v, 0);
}

} // namespace
