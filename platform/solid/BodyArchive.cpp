#include "platform/solid/detail/BodyArchive.h"

#include "platform/solid/detail/KernelCall.h"

#include <BRepCheck_Analyzer.hxx>
#include <BRep_Tool.hxx>
#include <BinTools.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>

#include <sstream>
#include <string>

namespace velmora {
namespace {

constexpr std::uint8_t kMagic[4] = {'V', 'B', 'R', 'P'};
constexpr std::size_t kHeaderSize = 12;

std::uint32_t crc32(const std::uint8_t *data, std::size_t length) {
  std::uint32_t crc = 0xFFFFFFFFu;
  for (std::size_t i = 0; i < length; ++i) {
    crc ^= data[i];
    for (int bit = 0; bit < 8; ++bit)
      crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

void putUInt32(std::vector<std::uint8_t> &bytes, std::uint32_t value) {
  for (int i = 0; i < 4; ++i)
    bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

std::uint32_t getUInt32(const std::uint8_t *bytes) {
  std::uint32_t value = 0;
  for (int i = 0; i < 4; ++i)
    value |= static_cast<std::uint32_t>(bytes[i]) << (8 * i);
  return value;
}

// The kernel's checker trusts that every edge has a curve and every face a
// surface; a chunk built to lack them must be turned away before it runs.
bool structurallySound(const TopoDS_Shape &shape) {
  for (TopExp_Explorer faces(shape, TopAbs_FACE); faces.More(); faces.Next()) {
    const TopoDS_Face &face = TopoDS::Face(faces.Current());
    if (BRep_Tool::Surface(face).IsNull())
      return false;
    for (TopExp_Explorer edges(face, TopAbs_EDGE); edges.More(); edges.Next()) {
      const TopoDS_Edge &edge = TopoDS::Edge(edges.Current());
      double first = 0.0, last = 0.0;
      if (BRep_Tool::CurveOnSurface(edge, face, first, last).IsNull())
        return false;
      if (!BRep_Tool::Degenerated(edge) && BRep_Tool::Curve(edge, first, last).IsNull())
        return false;
    }
  }
  for (TopExp_Explorer edges(shape, TopAbs_EDGE); edges.More(); edges.Next()) {
    const TopoDS_Edge &edge = TopoDS::Edge(edges.Current());
    double first = 0.0, last = 0.0;
    if (!BRep_Tool::Degenerated(edge) && BRep_Tool::Curve(edge, first, last).IsNull())
      return false;
  }
  return true;
}

} // namespace

bool BodyArchive::write(const TopoDS_Shape &shape, std::vector<std::uint8_t> &bytes) {
  bytes.clear();
  if (shape.IsNull())
    return true;
  std::string payload;
  const bool ok = kernelCall([&] {
    std::ostringstream stream(std::ios::out | std::ios::binary);
    BinTools::Write(shape, stream, Standard_False, Standard_False, BinTools_FormatVersion_CURRENT);
    if (!stream)
      return false;
    payload = stream.str();
    return true;
  });
  if (!ok || payload.size() > 0xFFFFFFF0u)
    return false;
  const auto *data = reinterpret_cast<const std::uint8_t *>(payload.data());
  bytes.insert(bytes.end(), kMagic, kMagic + 4);
  putUInt32(bytes, static_cast<std::uint32_t>(payload.size()));
  putUInt32(bytes, crc32(data, payload.size()));
  bytes.insert(bytes.end(), data, data + payload.size());
  return true;
}

bool BodyArchive::read(const std::uint8_t *bytes, std::size_t length, TopoDS_Shape &shape) {
  if (length == 0) {
    shape.Nullify();
    return true;
  }
  if (bytes == nullptr || length < kHeaderSize)
    return false;
  for (int i = 0; i < 4; ++i)
    if (bytes[i] != kMagic[i])
      return false;
  const std::uint32_t payloadLength = getUInt32(bytes + 4);
  if (payloadLength != length - kHeaderSize)
    return false;
  const std::uint8_t *payload = bytes + kHeaderSize;
  if (crc32(payload, payloadLength) != getUInt32(bytes + 8))
    return false;
  TopoDS_Shape read;
  const bool ok = kernelCall([&] {
    std::istringstream stream(std::string(reinterpret_cast<const char *>(payload), payloadLength),
                              std::ios::in | std::ios::binary);
    BinTools::Read(read, stream);
    return !read.IsNull() && structurallySound(read) && BRepCheck_Analyzer(read).IsValid();
  });
  if (!ok)
    return false;
  shape = read;
  return true;
}

} // namespace velmora
