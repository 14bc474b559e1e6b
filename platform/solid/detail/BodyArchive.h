// The bytes a body is filed as: a small header (magic, payload length,
// checksum) and the kernel's own binary B-rep. The checksum keeps a damaged
// chunk from ever reaching the kernel's reader.
#pragma once

#include <TopoDS_Shape.hxx>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace velmora {

class BodyArchive {
public:
  // An empty shape gives an empty chunk.
  static bool write(const TopoDS_Shape &shape, std::vector<std::uint8_t> &bytes);
  // False (shape untouched) for a damaged, truncated or foreign chunk. An
  // empty chunk reads as an empty shape.
  static bool read(const std::uint8_t *bytes, std::size_t length, TopoDS_Shape &shape);
};

} // namespace velmora
