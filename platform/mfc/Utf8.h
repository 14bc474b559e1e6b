// Conversions between the wide texts held in memory and the UTF-8 of files
// and of the narrow literals in sources.
#pragma once

#include <cstddef>
#include <string>

namespace velmora {

std::string utf8FromWide(const wchar_t *text, std::size_t length);
std::string utf8FromWide(const std::wstring &text);

// A byte that does not start a valid UTF-8 sequence is taken as Latin-1, so
// legacy single-byte texts still come through readable and nothing is lost.
std::wstring wideFromUtf8(const char *text, std::size_t length);
std::wstring wideFromUtf8(const std::string &text);

} // namespace velmora
