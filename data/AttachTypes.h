// The attach types of a component's attachment records that the module
// tells apart by name: what the attached component is to the one it is on,
// and what the record's value holds.
#pragma once

namespace velmora {

// A drain on a strainer's branch; the value is the connection it takes.
inline constexpr int kAttachDrain = 19;
// A base ball; the value is its number.
inline constexpr int kAttachBaseBall = 20;

} // namespace velmora
