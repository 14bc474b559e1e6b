#include "platform/solid/detail/ShapeExport.h"

#include "platform/solid/detail/BodyMesh.h"
#include "platform/solid/detail/KernelCall.h"

#include <BRep_Builder.hxx>
#include <IFSelect_ReturnStatus.hxx>
#include <Interface_Static.hxx>
#include <Message.hxx>
#include <Message_Messenger.hxx>
#include <STEPControl_Writer.hxx>
#include <StepBasic_Product.hxx>
#include <StepData_StepModel.hxx>
#include <TCollection_HAsciiString.hxx>
#include <TopoDS_Compound.hxx>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace velmora {
namespace {

struct FileCloser {
  void operator()(std::FILE *file) const { std::fclose(file); }
};

// The one product the last transfer made (entities past `before`) takes the
// name; a transfer that made several (an assembly) keeps the writer's.
void nameNewProduct(StepData_StepModel &model, Standard_Integer before, const std::string &name) {
  Handle(StepBasic_Product) made;
  for (Standard_Integer i = before + 1; i <= model.NbEntities(); ++i) {
    Handle(StepBasic_Product) product = Handle(StepBasic_Product)::DownCast(model.Value(i));
    if (product.IsNull())
      continue;
    if (!made.IsNull())
      return;
    made = product;
  }
  if (made.IsNull())
    return;
  Handle(TCollection_HAsciiString) text = new TCollection_HAsciiString(name.c_str());
  made->SetId(text);
  made->SetName(text);
}

// An STL triangle: the normal, the three corners and a zero attribute
// count, each number stored where it goes (a copy of them from elsewhere
// would wait for the stores).
void putTriangle(char *at, float x, float y, float z, const gp_Pnt *const (&corners)[3]) {
  const auto put = [&at](float value) {
    std::memcpy(at, &value, sizeof value);
    at += sizeof value;
  };
  put(x);
  put(y);
  put(z);
  for (const gp_Pnt *corner : corners) {
    put(static_cast<float>(corner->X()));
    put(static_cast<float>(corner->Y()));
    put(static_cast<float>(corner->Z()));
  }
  at[0] = 0;
  at[1] = 0;
}

} // namespace

bool ShapeExport::writeStep(const std::vector<TopoDS_Shape> &shapes, const std::string &path,
                            const std::vector<std::string> &names) {
  // The writer reports its statistics through the default messenger; the
  // host's standard output is its command line, so keep them off it.
  Handle(Message_Messenger) messenger = Message::DefaultMessenger();
  const Message_SequenceOfPrinters printers = messenger->Printers();
  messenger->ChangePrinters().Clear();
  const bool written = kernelCall([&] {
    STEPControl_Writer writer;
    Interface_Static::SetCVal("write.step.schema", "AP214IS");
    // A body of several lumps (the jaws of a beam clamp) is one product,
    // not an assembly of products the writer would name itself.
    Interface_Static::SetIVal("write.step.assembly", 0);
    bool any = false;
    // The session's graph of the whole model is worked out after the last
    // shape only: after each, it would make the export quadratic.
    size_t last = shapes.size();
    for (size_t i = 0; i < shapes.size(); ++i)
      if (!shapes[i].IsNull())
        last = i;
    for (size_t i = 0; i < shapes.size(); ++i) {
      const TopoDS_Shape &shape = shapes[i];
      if (shape.IsNull())
        continue;
      const Standard_Integer before = writer.Model()->NbEntities();
      if (writer.Transfer(shape, STEPControl_AsIs, i == last) != IFSelect_RetDone)
        return false;
      any = true;
      if (i < names.size() && !names[i].empty())
        nameNewProduct(*writer.Model(), before, names[i]);
    }
    if (!any) {
      // A drawing without solids still gives a valid (empty) file.
      TopoDS_Compound nothing;
      BRep_Builder().MakeCompound(nothing);
      if (writer.Transfer(nothing, STEPControl_AsIs) != IFSelect_RetDone)
        return false;
    }
    return writer.Write(path.c_str()) == IFSelect_RetDone;
  });
  messenger->ChangePrinters() = printers;
  return written;
}

bool ShapeExport::writeStl(const std::vector<TopoDS_Shape> &shapes, const std::string &path) {
  // Streamed: one body's mesh at a time, written in large blocks, and the
  // triangle count put in its place at the end, so memory stays flat in the
  // number of bodies.
  std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "wb"));
  if (!file)
    return false;
  char header[84] = {};
  std::snprintf(header, 80, "velmora solids");
  if (std::fwrite(header, 1, sizeof header, file.get()) != sizeof header)
    return false;
  constexpr size_t kTriangleBytes = 50;
  constexpr size_t kBlockBytes = kTriangleBytes << 15;
  std::vector<char> block(kBlockBytes);
  size_t used = 0;
  auto flush = [&] {
    const bool written = std::fwrite(block.data(), 1, used, file.get()) == used;
    used = 0;
    return written;
  };
  std::uint64_t triangleCount = 0;
  std::vector<gp_Pnt> nodes;
  for (const TopoDS_Shape &shape : shapes) {
    if (shape.IsNull())
      continue;
    // Bodies that share their geometry share its mesh, placed for each.
    const BodyMesh::Placed placed = BodyMesh::shared(shape);
    if (placed.mesh == nullptr)
      return false;
    const BodyMesh &mesh = *placed.mesh;
    triangleCount += mesh.triangles.size();
    if (triangleCount > 0xFFFFFFFFu)
      return false;
    const bool moved = placed.placement.Form() != gp_Identity;
    const std::vector<gp_Pnt> *placedNodes = &mesh.nodes;
    if (moved) {
      nodes.clear();
      for (const gp_Pnt &node : mesh.nodes)
        nodes.push_back(placed.place(node));
      placedNodes = &nodes;
    }
    const std::vector<gp_Pnt> &at = *placedNodes;
    const auto cornersOf = [&at](const auto &triangle, const gp_Pnt *(&corners)[3]) {
      for (int i = 0; i < 3; ++i)
        corners[i] = &at[static_cast<size_t>(triangle[i])];
    };
    // The normal as gp_Vec makes it, its length worked out once for the
    // test and the division alike.
    const auto normalOf = [](const gp_Pnt *const (&corners)[3]) {
      return gp_Vec(*corners[0], *corners[1]).Crossed(gp_Vec(*corners[0], *corners[2]));
    };
    const size_t triangles = mesh.triangles.size();
    size_t t = 0;
#ifdef __SSE2__
    // Two triangles at a time, so that the square roots and divisions of
    // their normals are made two at once, as the processor makes them in
    // the time of one.
    for (; t + 2 <= triangles; t += 2) {
      const gp_Pnt *first[3], *second[3];
      cornersOf(mesh.triangles[t], first);
      cornersOf(mesh.triangles[t + 1], second);
      const gp_Vec one = normalOf(first), two = normalOf(second);
      __m128d x = _mm_set_pd(two.X(), one.X()), y = _mm_set_pd(two.Y(), one.Y()),
              z = _mm_set_pd(two.Z(), one.Z());
      // As gp_Vec::Magnitude and gp_Vec::Divide reckon it, where the
      // length is more than zero.
      const __m128d length =
          _mm_sqrt_pd(_mm_add_pd(_mm_add_pd(_mm_mul_pd(x, x), _mm_mul_pd(y, y)), _mm_mul_pd(z, z)));
      const __m128d positive = _mm_cmpgt_pd(length, _mm_setzero_pd());
      const auto divided = [&positive, &length](__m128d v) {
        return _mm_or_pd(_mm_and_pd(positive, _mm_div_pd(v, length)), _mm_andnot_pd(positive, v));
      };
      const __m128 xs = _mm_cvtpd_ps(divided(x)), ys = _mm_cvtpd_ps(divided(y)),
                   zs = _mm_cvtpd_ps(divided(z));
      if (used + 2 * kTriangleBytes > block.size() && !flush())
        return false;
      putTriangle(block.data() + used, _mm_cvtss_f32(xs), _mm_cvtss_f32(ys), _mm_cvtss_f32(zs),
                  first);
      putTriangle(block.data() + used + kTriangleBytes,
                  _mm_cvtss_f32(_mm_shuffle_ps(xs, xs, 1)), _mm_cvtss_f32(_mm_shuffle_ps(ys, ys, 1)),
                  _mm_cvtss_f32(_mm_shuffle_ps(zs, zs, 1)), second);
      used += 2 * kTriangleBytes;
    }
#endif
    for (; t < triangles; ++t) {
      const gp_Pnt *corners[3];
      cornersOf(mesh.triangles[t], corners);
      gp_Vec normal = normalOf(corners);
      const double length = normal.Magnitude();
      if (length > 0.0)
        normal.Divide(length);
      if (used + kTriangleBytes > block.size() && !flush())
        return false;
      putTriangle(block.data() + used, static_cast<float>(normal.X()),
                  static_cast<float>(normal.Y()), static_cast<float>(normal.Z()), corners);
      used += kTriangleBytes;
    }
  }
  if (!flush())
    return false;
  const std::uint32_t count = static_cast<std::uint32_t>(triangleCount);
  unsigned char countBytes[4];
  for (int i = 0; i < 4; ++i)
    countBytes[i] = static_cast<unsigned char>((count >> (8 * i)) & 0xFF);
  if (std::fseek(file.get(), 80, SEEK_SET) != 0 ||
      std::fwrite(countBytes, 1, sizeof countBytes, file.get()) != sizeof countBytes)
    return false;
  return std::ferror(file.get()) == 0 && std::fflush(file.get()) == 0;
}

} // namespace velmora
