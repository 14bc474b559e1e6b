/*
 * Checks how a block name is derived from a file path, and which names count as plain. The same
 * path goes through three functions that differ in where they cut the extension and what they
 * trim, so each row lists three results. The second test feeds names straight to isPlainBlockName.
 */
#include "toolkit/BlockNames.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Passing the length keeps any NUL inside the string, which a plain pointer would cut off.
std::wstring text(const CString &s) { return std::wstring(s.GetString(), s.GetLength()); }

TEST(BlockNames, DeriveEachKindOfNameFromItsPath) {
  // User shapes and custom drawings lose the last four characters whatever they are, so "Valve"
  // leaves "V". Solids end at the first dot, so "Valve.old.dwg" gives "Valve" and a name with no
  // dot gives nothing.
  const struct {
    const wchar_t *path;
    const wchar_t *userShape, *customDrawing, *solid;
  } cases[] = {
      {L"D:\\shapes\\_Pump_.dwg", L"Pump", L"Pump", L"Pump"},
      {L"abc", L"", L"", L""},
      {L"abcd", L"", L"", L""},
      {L"D:\\blocks\\Valve.old.dwg", L"Valve.old", L"Valve.old", L"Valve"},
      {L"D:\\blocks\\Valve", L"V", L"V", L""},
      {L"Hanger.dwg", L"Hanger", L"Hanger", L"Hanger"},
      {L"", L"", L"", L""},
      // White space is trimmed after the bars, and only for user shapes.
      {L"C:\\x\\ _Pump_ .dwg", L"_Pump_", L" _Pump_ ", L" _Pump_ "},
      {L"C:\\x\\__.dwg", L"", L"", L""},
      {L"C:\\x\\y\\", L"", L"", L""},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(std::wstring(c.path).size());
    EXPECT_EQ(text(velmora::userShapeBlockName(c.path)), c.userShape);
    EXPECT_EQ(text(velmora::customDrawingBlockName(c.path)), c.customDrawing);
    EXPECT_EQ(text(velmora::solidBlockName(c.path)), c.solid);
  }
}

TEST(BlockNames, AcceptOnlyNamesAFileMadeBlockCanCarry) {
  for (const wchar_t *good : {L"Pump", L"My Pump (v2)", L"Ventil-3", L"a.b"})
    EXPECT_TRUE(velmora::isPlainBlockName(good)) << good;
  // The explicit length 10 counts 4 letters, the NUL and 5 more letters; without it the string
  // would end at "Pump" and be accepted.
  const CString withNul(L"Pump\0Model", 10);
  EXPECT_FALSE(velmora::isPlainBlockName(withNul));
  for (const wchar_t *bad : {L"", L"*Model_Space", L"*Paper_Space", L"*U12", L"Site|Pump", L"a/b",
                             L"a\\b", L"x:y", L"x;y", L"what?", L"a*b", L"<b>", L"a\"b", L"a,b",
                             L"a=b", L"a`b", L"tab\there", L"line\nbreak"})
    EXPECT_FALSE(velmora::isPlainBlockName(bad)) << bad;
}

} // namespace
