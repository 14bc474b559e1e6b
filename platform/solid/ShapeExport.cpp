#include "platform/solid/detail/ShapeExport.h"

#include "platform/solid/detail/BodyMesh.h"
#include "platform/solid/detail/KernelCall.h"

#include <BRep_Builder.hxx>
#include <IFSelect_ReturnStatus.hxx>
#include <Interface_Static.hxx>
#include <StepBasic_Product.hxx>
#include <StepData_StepModel.hxx>
#include <TCollection_HAsciiString.hxx>
#include <Message.hxx>
#include <Message_Messenger.hxx>
#include <STEPControl_Writer.hxx>
#include <TopoDS_Compound.hxx>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>

namespace velmora {
namespace {

void putFloat(std::FILE *file, double value) {
  const float narrow = static_cast<float>(value);
  unsigned char bytes[4];
  std::memcpy(bytes, &narrow, 4);
  std::fwrite(bytes, 1, 4, file);
}

void putUInt32(std::FILE *file, std::uint32_t value) {
  unsigned char bytes[4];
  for (int i = 0; i < 4; ++i)
    bytes[i] = static_cast<unsigned char>(value >> (8 * i));
  std::fwrite(bytes, 1, 4, file);
}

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
    bool any = false;
    for (size_t i = 0; i < shapes.size(); ++i) {
      const TopoDS_Shape &shape = shapes[i];
      if (shape.IsNull())
        continue;
      const Standard_Integer before = writer.Model()->NbEntities();
      if (writer.Transfer(shape, STEPControl_AsIs) != IFSelect_RetDone)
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
  std::vector<BodyMesh> meshes;
  std::uint64_t triangleCount = 0;
  for (const TopoDS_Shape &shape : shapes) {
    if (shape.IsNull())
      continue;
    BodyMesh mesh;
    if (!BodyMesh::build(shape, BodyMesh::deflectionFor(shape), mesh))
      return false;
    triangleCount += mesh.triangles.size();
    meshes.push_back(std::move(mesh));
  }
  if (triangleCount > 0xFFFFFFFFu)
    return false;
  std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "wb"));
  if (!file)
    return false;
  char header[80] = {};
  std::snprintf(header, sizeof header, "velmora solids");
  std::fwrite(header, 1, sizeof header, file.get());
  putUInt32(file.get(), static_cast<std::uint32_t>(triangleCount));
  for (const BodyMesh &mesh : meshes) {
    for (const auto &triangle : mesh.triangles) {
      const gp_Pnt &a = mesh.nodes[static_cast<size_t>(triangle[0])];
      const gp_Pnt &b = mesh.nodes[static_cast<size_t>(triangle[1])];
      const gp_Pnt &c = mesh.nodes[static_cast<size_t>(triangle[2])];
      gp_Vec normal = gp_Vec(a, b).Crossed(gp_Vec(a, c));
      if (normal.Magnitude() > 0.0)
        normal.Normalize();
      putFloat(file.get(), normal.X());
      putFloat(file.get(), normal.Y());
      putFloat(file.get(), normal.Z());
      for (const gp_Pnt *corner : {&a, &b, &c}) {
        putFloat(file.get(), corner->X());
        putFloat(file.get(), corner->Y());
        putFloat(file.get(), corner->Z());
      }
      const unsigned char attributes[2] = {0, 0};
      std::fwrite(attributes, 1, 2, file.get());
    }
  }
  return std::ferror(file.get()) == 0 && std::fflush(file.get()) == 0;
}

} // namespace velmora
