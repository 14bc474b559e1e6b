/*
 * Checks the Windows module calls on Linux: loading a library from the host folder, finding
 * functions in it, asking for file names and freeing it again. Handles come from a process-wide
 * table that counts loads, and the host folder is process-wide too, so the fixture puts both back
 * after each test. The library loaded is a small fake whose functions record their calls.
 */
#include "platform/os/HostModuleFolder.h"
#include "platform/os/LoadedModuleTable.h"
#include "platform/os/ModuleInstance.h"
#include "platform/os/WindowsModules.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <string>
#include <unistd.h>

// Declared only: the tests pass pointers to it around and never look inside.
class AcRxClass;

namespace {

const wchar_t *const kLibrary = L"AcDimX24.dll";

// Widens byte by byte without decoding UTF-8, so the paths compared through it have to be ASCII.
std::wstring widen(const std::string &text) { return std::wstring(text.begin(), text.end()); }

// With a null buffer realpath allocates the result, which must be freed; a path that can't be
// resolved gives an empty string, and freeing null does nothing.
std::string realFile(const std::string &path) {
  char *resolved = realpath(path.c_str(), nullptr);
  std::string result = resolved != nullptr ? resolved : "";
  std::free(resolved);
  return result;
}

// A returned length equal to the buffer size means the name was cut, so it is answered as empty
// instead of as a wrong path.
std::wstring fileNameOf(HMODULE module) {
  wchar_t buffer[MAX_PATH] = {};
  DWORD length = GetModuleFileNameW(module, buffer, MAX_PATH);
  return std::wstring(buffer, length < MAX_PATH ? length : 0);
}

class WindowsModules : public ::testing::Test {
protected:
  // Some tests end with the library still loaded or stop at a failed assertion, so the table is
  // emptied here. The empty folder name brings back the default folder.
  void TearDown() override {
    velmora::os::LoadedModuleTable::instance().closeAll();
    velmora::os::setHostModuleFolder("");
  }
};

TEST_F(WindowsModules, LoadsTheLibraryByNameAndCallsItsFunctionByName) {
  HMODULE library = LoadLibraryW(kLibrary);
  ASSERT_NE(library, nullptr);

  using ClassCall = void (*)(AcRxClass *);
  using Count = int (*)();
  using LastClass = const AcRxClass *(*)();
  auto enable = reinterpret_cast<ClassCall>(GetProcAddress(library, "acdbEnableDimAssocForEntity"));
  auto calls = reinterpret_cast<Count>(GetProcAddress(library, "fakeDimEnableCalls"));
  auto last = reinterpret_cast<LastClass>(GetProcAddress(library, "fakeDimLastEnabled"));
  ASSERT_NE(enable, nullptr);
  ASSERT_NE(calls, nullptr);
  ASSERT_NE(last, nullptr);
  // The counter lives in the library and may not start at zero if the library stayed in the
  // process, so only the increase is checked.
  int before = calls();
  // A made-up address will do, because the fake stores the pointer without following it.
  auto *someClass = reinterpret_cast<AcRxClass *>(0x1234);
  enable(someClass);
  EXPECT_EQ(calls(), before + 1);
  EXPECT_EQ(last(), someClass);

  EXPECT_EQ(GetProcAddress(library, "noSuchFunction"), nullptr);
  EXPECT_EQ(GetProcAddress(library, nullptr), nullptr);
  EXPECT_EQ(GetProcAddress(nullptr, "acdbEnableDimAssocForEntity"), nullptr);
  EXPECT_NE(FreeLibrary(library), 0);
}

TEST_F(WindowsModules, AnswersTheLibrarysOwnFileName) {
  HMODULE library = LoadLibraryW(kLibrary);
  ASSERT_NE(library, nullptr);
  // Links are resolved first, since the name answered for the module is expected to be the
  // resolved path.
  std::wstring expected = widen(realFile(velmora::os::hostModuleFolder() + "/AcDimX24.dll"));
  ASSERT_FALSE(expected.empty());
  EXPECT_EQ(fileNameOf(library), expected);

  // What the library itself finds from one of its own addresses.
  void *inside = reinterpret_cast<void *>(GetProcAddress(library, "fakeDimEnableCalls"));
  // Any address inside the library's code leads back to its handle, with no name needed.
  HMODULE own = velmora::os::moduleHandleContaining(inside);
  EXPECT_EQ(own, library);
  EXPECT_EQ(fileNameOf(own), expected);
  FreeLibrary(library);
}

TEST_F(WindowsModules, CutsAFileNameShortAndStillTerminatesIt) {
  wchar_t buffer[8];
  // The filler shows how far the call writes: with a size of 5 it stores four characters and the
  // terminator, returns 5, and leaves buffer[5] alone.
  std::fill(std::begin(buffer), std::end(buffer), L'#');
  EXPECT_EQ(GetModuleFileNameW(nullptr, buffer, 5), 5u);
  EXPECT_EQ(std::wstring(buffer), fileNameOf(nullptr).substr(0, 4));
  EXPECT_EQ(buffer[5], L'#');
  EXPECT_EQ(GetModuleFileNameW(nullptr, buffer, 0), 0u);
}

TEST_F(WindowsModules, AnswersTheHostProgramForANullHandle) {
  char path[PATH_MAX];
  // readlink adds no terminator, so the string is built from the returned length.
  ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
  ASSERT_GT(length, 0);
  EXPECT_EQ(fileNameOf(nullptr), widen(std::string(path, static_cast<size_t>(length))));
  EXPECT_EQ(fileNameOf(velmora::os::callerModuleHandle()), fileNameOf(nullptr));
}

TEST_F(WindowsModules, RefusesNamesThatLeaveTheHostFolder) {
  std::wstring absolute = widen(velmora::os::hostModuleFolder()) + L"/AcDimX24.dll";
  // A lone high surrogate can't be encoded in UTF-8, so no file name can be made from it.
  const wchar_t surrogate[] = {L'A', static_cast<wchar_t>(0xD800), L'.', L'd', L'l', L'l', 0};
  struct Case {
    const char *why;
    std::wstring name;
  };
  const Case cases[] = {
      {"parent folder", L"../AcDimX24.dll"},
      {"parent inside", L"x/../AcDimX24.dll"},
      {"absolute path of the real file", absolute},
      {"other separator", L"bin\\AcDimX24.dll"},
      {"dot dot alone", L".."},
      {"empty", L""},
      {"not in the host folder", L"NoSuchLibrary.dll"},
      {"found only along the search path", L"libc.so.6"},
      {"no UTF-8 form", surrogate},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.why);
    EXPECT_EQ(LoadLibraryW(c.name.c_str()), nullptr);
    EXPECT_EQ(GetModuleHandleW(c.name.c_str()), nullptr);
  }
  EXPECT_EQ(LoadLibraryW(nullptr), nullptr);
  // A refused name must not leave an entry behind in the table.
  EXPECT_TRUE(velmora::os::LoadedModuleTable::instance().modules().empty());
}

TEST_F(WindowsModules, LooksOnlyInTheHostFolder) {
  // With another folder set, the library must not be found through the earlier one.
  velmora::os::setHostModuleFolder("/tmp");
  EXPECT_EQ(LoadLibraryW(kLibrary), nullptr);
  velmora::os::setHostModuleFolder("");
  EXPECT_NE(LoadLibraryW(kLibrary), nullptr);
}

TEST_F(WindowsModules, ClosesExactlyAsOftenAsItOpened) {
  EXPECT_EQ(GetModuleHandleW(kLibrary), nullptr);
  HMODULE first = LoadLibraryW(kLibrary);
  // The second load returns the same handle and raises the count to two, so the first free below
  // leaves the module loaded and the second one closes it.
  HMODULE second = LoadLibraryW(kLibrary);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(second, first);
  // Asking for the handle counts no load.
  EXPECT_EQ(GetModuleHandleW(L"acdimx24.DLL"), first);
  EXPECT_NE(FreeLibrary(first), 0);
  EXPECT_EQ(GetModuleHandleW(kLibrary), first);
  EXPECT_NE(FreeLibrary(first), 0);
  EXPECT_EQ(GetModuleHandleW(kLibrary), nullptr);
  // A handle given out by nothing is not closed again.
  EXPECT_EQ(FreeLibrary(first), 0);
  EXPECT_EQ(FreeLibrary(nullptr), 0);
}

} // namespace
