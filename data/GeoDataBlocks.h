// The markers that open and close the blocks of a dimension array (GeoData)
// after a kind's own dimensions, named once; a kind says in its own words
// what it keeps in a block.
#pragma once

namespace velmora {

inline constexpr int kEnhanceBlock = -1000;
inline constexpr int kExtensionBlock = -2000;
inline constexpr int kTopworksBlock = -11000;
inline constexpr int kFlangeTapBlock = -12000;

} // namespace velmora
