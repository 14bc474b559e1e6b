// Fixed-size integer types and the character type of the host's interfaces.
#pragma once

#include <cstddef>
#include <cstdint>

namespace Adesk {
using Int8 = std::int8_t;
using UInt8 = std::uint8_t;
using Int16 = std::int16_t;
using UInt16 = std::uint16_t;
using Int32 = std::int32_t;
using UInt32 = std::uint32_t;
using Int64 = std::int64_t;
using UInt64 = std::uint64_t;
using IntPtr = std::intptr_t;
using UIntPtr = std::uintptr_t;
using LongPtr = std::int64_t;
using ULongPtr = std::uint64_t;
// Graphics markers, selection markers and marker lists share this type.
using GsMarker = std::int64_t;
using Boolean = bool;
constexpr Boolean kFalse = false;
constexpr Boolean kTrue = true;
} // namespace Adesk

// Texts in the host's interfaces are wide.
using ACHAR = wchar_t;
