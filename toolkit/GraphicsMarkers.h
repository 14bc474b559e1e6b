// The shared graphics markers by name (toolkit/GraphicsMarkers.def).
#pragma once

namespace velmora {

enum PieceMarker : int {
#define PIECE_MARKER(Name, number) kMarker##Name = number,
#include "toolkit/GraphicsMarkers.def"
};

// The first marker of the end preparation of connection 0..8: 100, 200 ...
constexpr int firstEndTypeMarker(int connection) { return kMarkerEndTypes * (connection + 1); }

} // namespace velmora
