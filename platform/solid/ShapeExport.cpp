#include "platform/solid/detail/ShapeExport.h"

#include "platform/gi/OrderedPool.h"
#include "platform/solid/detail/BodyMesh.h"
#include "platform/solid/detail/KernelCall.h"

#include <BRepBuilderAPI_Transform.hxx>
#include <IFSelect_ReturnStatus.hxx>
#include <Interface_Static.hxx>
#include <Message.hxx>
#include <Message_Messenger.hxx>
#include <STEPCAFControl_Writer.hxx>
#include <STEPControl_Writer.hxx>
#include <StepData_StepModel.hxx>
#include <StepGeom_Axis2Placement3d.hxx>
#include <StepGeom_CartesianPoint.hxx>
#include <StepGeom_Direction.hxx>
#include <StepRepr_HArray1OfRepresentationItem.hxx>
#include <StepRepr_ItemDefinedTransformation.hxx>
#include <StepRepr_Representation.hxx>
#include <StepRepr_RepresentationRelationshipWithTransformation.hxx>
#include <TColStd_HArray1OfReal.hxx>
#include <TCollection_ExtendedString.hxx>
#include <TDF_Label.hxx>
#include <TDataStd_Name.hxx>
#include <TDocStd_Document.hxx>
#include <XCAFApp_Application.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>
#include <XSControl_TransferWriter.hxx>
#include <XSControl_WorkSession.hxx>
#include <TopoDS_TShape.hxx>
#include <gp_Trsf.hxx>

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <future>
#include <map>
#include <memory>
#include <tuple>
#include <unordered_map>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace velmora {
namespace {

struct FileCloser {
  void operator()(std::FILE *file) const { std::fclose(file); }
};

// A body once in the file: its geometry, unplaced, in the file's unit.
struct Part {
  TopoDS_Shape shape;
  TDF_Label label;
  // The first of the shapes that are instances of it.
  size_t first = 0;
};

// Which body the kernel's writer refuses, when it refuses the assembly: each
// distinct body alone, in the order of the shapes.
std::string refusedBody(const std::vector<const Part *> &parts,
                        const std::vector<std::string> &names) {
  for (const Part *part : parts) {
    STEPControl_Writer alone;
    if (alone.Transfer(part->shape, STEPControl_AsIs) == IFSelect_RetDone)
      continue;
    std::string why = "the kernel could not translate body " + std::to_string(part->first + 1);
    if (part->first < names.size() && !names[part->first].empty())
      why += " ('" + names[part->first] + "')";
    return why + " into STEP";
  }
  return "the kernel could not translate the bodies into STEP";
}

Handle(TColStd_HArray1OfReal) copyOf(const Handle(TColStd_HArray1OfReal) & values) {
  if (values.IsNull())
    return values;
  Handle(TColStd_HArray1OfReal) copy = new TColStd_HArray1OfReal(values->Lower(), values->Upper());
  copy->ChangeArray1() = values->Array1();
  return copy;
}

Handle(StepGeom_Direction) copyOf(const Handle(StepGeom_Direction) & direction) {
  if (direction.IsNull())
    return direction;
  Handle(StepGeom_Direction) copy = new StepGeom_Direction();
  copy->Init(direction->Name(), copyOf(direction->DirectionRatios()));
  return copy;
}

Handle(StepGeom_Axis2Placement3d) copyOf(const Handle(StepGeom_Axis2Placement3d) & axis) {
  Handle(StepGeom_CartesianPoint) point;
  if (!axis->Location().IsNull()) {
    point = new StepGeom_CartesianPoint();
    point->Init(axis->Location()->Name(), copyOf(axis->Location()->Coordinates()));
  }
  Handle(StepGeom_Axis2Placement3d) copy = new StepGeom_Axis2Placement3d();
  copy->Init(axis->Name(), point, axis->HasAxis(), copyOf(axis->Axis()), axis->HasRefDirection(),
             copyOf(axis->RefDirection()));
  return copy;
}

// The kernel's writer lists one axis placement (the assembly's origin) as
// an item of every product's representation, though each is in a context
// of its own; readers that keep a representation's items by their context
// fail on that. Each representation that lists a placement another one
// lists gets a copy of its own, and the placed instances' transformations,
// which name the item of their product's representation, name the copy.
void giveEachRepresentationItsOwnPlacements(StepData_StepModel &model) {
  std::unordered_map<const Standard_Transient *, const Standard_Transient *> ownerOf;
  std::map<std::pair<const Standard_Transient *, const Standard_Transient *>,
           Handle(StepRepr_RepresentationItem)>
      copies;
  std::vector<Handle(Standard_Transient)> added;
  const Standard_Integer count = model.NbEntities();
  for (Standard_Integer i = 1; i <= count; ++i) {
    Handle(StepRepr_Representation) representation =
        Handle(StepRepr_Representation)::DownCast(model.Value(i));
    if (representation.IsNull() || representation->Items().IsNull())
      continue;
    Handle(StepRepr_HArray1OfRepresentationItem) items = representation->Items();
    for (Standard_Integer k = items->Lower(); k <= items->Upper(); ++k) {
      const Handle(StepRepr_RepresentationItem) &item = items->Value(k);
      if (item.IsNull())
        continue;
      const auto [at, first] = ownerOf.emplace(item.get(), representation.get());
      if (first || at->second == representation.get())
        continue;
      Handle(StepGeom_Axis2Placement3d) axis = Handle(StepGeom_Axis2Placement3d)::DownCast(item);
      if (axis.IsNull())
        continue;
      Handle(StepGeom_Axis2Placement3d) copy = copyOf(axis);
      copies[{representation.get(), item.get()}] = copy;
      items->SetValue(k, copy);
      added.push_back(copy);
    }
  }
  if (copies.empty())
    return;
  const auto replaced = [&copies](const Handle(StepRepr_Representation) & representation,
                                  const Handle(StepRepr_RepresentationItem) & item) {
    const auto found = copies.find({representation.get(), item.get()});
    return found == copies.end() ? item : found->second;
  };
  for (Standard_Integer i = 1; i <= count; ++i) {
    Handle(StepRepr_RepresentationRelationshipWithTransformation) relation =
        Handle(StepRepr_RepresentationRelationshipWithTransformation)::DownCast(model.Value(i));
    if (relation.IsNull())
      continue;
    Handle(StepRepr_ItemDefinedTransformation) transformation =
        relation->TransformationOperator().ItemDefinedTransformation();
    if (transformation.IsNull())
      continue;
    transformation->SetTransformItem1(replaced(relation->Rep1(), transformation->TransformItem1()));
    transformation->SetTransformItem2(replaced(relation->Rep2(), transformation->TransformItem2()));
  }
  for (const Handle(Standard_Transient) & entity : added)
    model.AddWithRefs(entity);
}

// The document the writer reads, closed when done.
struct Document {
  Document() {
    application = XCAFApp_Application::GetApplication();
    application->NewDocument("MDTV-XCAF", document);
  }
  ~Document() { close(); }
  void close() {
    if (!document.IsNull() && document->IsOpened())
      application->Close(document);
  }
  Handle(XCAFApp_Application) application;
  Handle(TDocStd_Document) document;
};

void setName(const TDF_Label &label, const std::string &name) {
  if (!name.empty())
    TDataStd_Name::Set(label, TCollection_ExtendedString(name.c_str(), Standard_True));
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

// A mesh's triangles placed as STL holds them, appended to `out`: each
// normal as gp_Vec makes it from the placed corners, its length worked out
// once for the test and the division alike.
void putTriangles(const BodyMesh &mesh, const gp_Trsf &placement, std::vector<char> &out) {
  constexpr size_t kTriangleBytes = 50;
  BodyMesh::Placed placed;
  placed.placement = placement;
  std::vector<gp_Pnt> nodes;
  const std::vector<gp_Pnt> *placedNodes = &mesh.nodes;
  if (placement.Form() != gp_Identity) {
    nodes.reserve(mesh.nodes.size());
    for (const gp_Pnt &node : mesh.nodes)
      nodes.push_back(placed.place(node));
    placedNodes = &nodes;
  }
  const std::vector<gp_Pnt> &at = *placedNodes;
  const auto cornersOf = [&at](const auto &triangle, const gp_Pnt *(&corners)[3]) {
    for (int i = 0; i < 3; ++i)
      corners[i] = &at[static_cast<size_t>(triangle[i])];
  };
  const auto normalOf = [](const gp_Pnt *const(&corners)[3]) {
    return gp_Vec(*corners[0], *corners[1]).Crossed(gp_Vec(*corners[0], *corners[2]));
  };
  const size_t triangles = mesh.triangles.size();
  size_t used = out.size();
  out.resize(used + triangles * kTriangleBytes);
  size_t t = 0;
#ifdef __SSE2__
  // Two triangles at a time, so that the square roots and divisions of
  // their normals are made two at once, as the processor makes them in the
  // time of one.
  for (; t + 2 <= triangles; t += 2) {
    const gp_Pnt *first[3], *second[3];
    cornersOf(mesh.triangles[t], first);
    cornersOf(mesh.triangles[t + 1], second);
    const gp_Vec one = normalOf(first), two = normalOf(second);
    __m128d x = _mm_set_pd(two.X(), one.X()), y = _mm_set_pd(two.Y(), one.Y()),
            z = _mm_set_pd(two.Z(), one.Z());
    // As gp_Vec::Magnitude and gp_Vec::Divide reckon it, where the length
    // is more than zero.
    const __m128d length =
        _mm_sqrt_pd(_mm_add_pd(_mm_add_pd(_mm_mul_pd(x, x), _mm_mul_pd(y, y)), _mm_mul_pd(z, z)));
    const __m128d positive = _mm_cmpgt_pd(length, _mm_setzero_pd());
    const auto divided = [&positive, &length](__m128d v) {
      return _mm_or_pd(_mm_and_pd(positive, _mm_div_pd(v, length)), _mm_andnot_pd(positive, v));
    };
    const __m128 xs = _mm_cvtpd_ps(divided(x)), ys = _mm_cvtpd_ps(divided(y)),
                 zs = _mm_cvtpd_ps(divided(z));
    putTriangle(out.data() + used, _mm_cvtss_f32(xs), _mm_cvtss_f32(ys), _mm_cvtss_f32(zs), first);
    putTriangle(out.data() + used + kTriangleBytes, _mm_cvtss_f32(_mm_shuffle_ps(xs, xs, 1)),
                _mm_cvtss_f32(_mm_shuffle_ps(ys, ys, 1)), _mm_cvtss_f32(_mm_shuffle_ps(zs, zs, 1)),
                second);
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
    putTriangle(out.data() + used, static_cast<float>(normal.X()), static_cast<float>(normal.Y()),
                static_cast<float>(normal.Z()), corners);
    used += kTriangleBytes;
  }
}

} // namespace

bool ShapeExport::writeStep(const std::vector<TopoDS_Shape> &shapes, const std::string &path,
                            const StepContents &contents, std::string *failure) {
  const auto fail = [failure](std::string why) {
    if (failure != nullptr)
      *failure = std::move(why);
    return false;
  };
  const auto unitOf = [&contents](size_t i) {
    const double unit = i < contents.unitMillimetres.size() ? contents.unitMillimetres[i] : 1.0;
    return unit > 0.0 && std::isfinite(unit) ? unit : 1.0;
  };
  // The file is in the unit of the bodies when they are all in one (the
  // writer declares millimetres and converts as it writes); bodies of a
  // drawing that mixes units are scaled into millimetres first.
  double fileUnit = 0.0;
  for (size_t i = 0; i < shapes.size(); ++i) {
    if (shapes[i].IsNull())
      continue;
    if (fileUnit == 0.0)
      fileUnit = unitOf(i);
    else if (fileUnit != unitOf(i))
      fileUnit = 1.0;
  }
  if (fileUnit == 0.0)
    fileUnit = 1.0;
  // The writer reports its statistics through the default messenger; the
  // host's standard output is its command line, so keep them off it.
  Handle(Message_Messenger) messenger = Message::DefaultMessenger();
  const Message_SequenceOfPrinters printers = messenger->Printers();
  messenger->ChangePrinters().Clear();
  std::string why;
  const bool written = kernelCall([&] {
    // Each distinct body is one product, written once; the drawing is an
    // assembly of its bodies placed as instances of those products.
    XCAFDoc_ShapeTool::SetAutoNaming(Standard_False);
    Document made;
    if (made.document.IsNull()) {
      why = "the kernel could not make a document for the bodies";
      return false;
    }
    Handle(XCAFDoc_ShapeTool) tool = XCAFDoc_DocumentTool::ShapeTool(made.document->Main());
    XCAFDoc_DocumentTool::SetLengthUnit(made.document, fileUnit,
                                        UnitsMethods_LengthUnit_Millimeter);
    const TDF_Label assembly = tool->NewShape();
    setName(assembly, contents.assemblyName);
    std::map<std::tuple<const TopoDS_TShape *, int, double>, Part> parts;
    std::vector<const Part *> inOrder;
    for (size_t i = 0; i < shapes.size(); ++i) {
      const TopoDS_Shape &shape = shapes[i];
      if (shape.IsNull())
        continue;
      const double scale = unitOf(i) / fileUnit;
      Part &part = parts[{shape.TShape().get(), int(shape.Orientation()), scale}];
      if (part.label.IsNull()) {
        part.first = i;
        inOrder.push_back(&part);
        part.shape = shape.Located(TopLoc_Location());
        if (scale != 1.0) {
          gp_Trsf scaling;
          scaling.SetScale(gp::Origin(), scale);
          BRepBuilderAPI_Transform scaled(part.shape, scaling, Standard_True);
          if (!scaled.IsDone()) {
            why = "the kernel could not bring body " + std::to_string(i + 1) + " into millimetres";
            return false;
          }
          part.shape = scaled.Shape();
        }
        part.label = tool->AddShape(part.shape, Standard_False, Standard_False);
        // A product named by its first instance.
        setName(part.label, i < contents.names.size() ? contents.names[i] : std::string());
      }
      gp_Trsf placement = shape.Location().Transformation();
      if (placement.Form() == gp_Identity)
        // The writer takes an identity placement for the product itself
        // and leaves the instance unnamed; a move by nothing is kept.
        placement.SetTranslation(gp_Vec(0.0, 0.0, 0.0));
      else
        placement.SetTranslationPart(placement.TranslationPart() * scale);
      const TDF_Label instance =
          tool->AddComponent(assembly, part.label, TopLoc_Location(placement));
      if (instance.IsNull()) {
        why = "the kernel could not place body " + std::to_string(i + 1);
        return false;
      }
      setName(instance, i < contents.names.size() ? contents.names[i] : std::string());
    }
    tool->UpdateAssemblies();
    STEPCAFControl_Writer writer;
    Interface_Static::SetCVal("write.step.schema", "AP214IS");
    Interface_Static::SetIVal("write.step.assembly", 1);
    writer.SetNameMode(Standard_True);
    // Names only: colours, layers and the checking properties (each
    // body's volume and area worked out again) are not the drawing's.
    writer.SetColorMode(Standard_False);
    writer.SetLayerMode(Standard_False);
    writer.SetPropsMode(Standard_False);
    writer.SetSHUOMode(Standard_False);
    writer.SetDimTolMode(Standard_False);
    writer.SetMaterialMode(Standard_False);
    if (!writer.Transfer(made.document, STEPControl_AsIs)) {
      why = refusedBody(inOrder, contents.names);
      return false;
    }
    Handle(StepData_StepModel) model = writer.ChangeWriter().Model();
    if (!model.IsNull())
      giveEachRepresentationItsOwnPlacements(*model);
    // The model is all the file needs: what led to it (the document and
    // the writer's map of shapes to entities) goes before it is written.
    writer.ChangeWriter().WS()->TransferWriter()->FinderProcess()->Clear();
    made.close();
    errno = 0;
    if (writer.Write(path.c_str()) != IFSelect_RetDone) {
      why = errno != 0 ? std::string("the STEP file could not be written: ") + std::strerror(errno)
                       : std::string("the STEP file could not be written");
      return false;
    }
    return true;
  });
  messenger->ChangePrinters() = printers;
  if (!written)
    return fail(why.empty() ? std::string("the kernel failed while writing STEP") : why);
  return true;
}

bool ShapeExport::writeStl(const std::vector<TopoDS_Shape> &shapes, const std::string &path,
                           const std::function<bool(size_t)> &keep) {
  // Streamed: the bodies' meshes are made and their triangles put in bytes
  // on a few threads, in turn, and written in the order of the shapes; a
  // mesh made for the file goes after the last shape that shares it, and
  // the triangle count is put in its place at the end, so memory stays
  // flat in the number of bodies.
  std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "wb"));
  if (!file)
    return false;
  std::setvbuf(file.get(), nullptr, _IOFBF, size_t(1) << 20);
  char header[84] = {};
  std::snprintf(header, 80, "velmora solids");
  if (std::fwrite(header, 1, sizeof header, file.get()) != sizeof header)
    return false;
  // Each geometry's mesh, made by the first shape that holds it and waited
  // for by the others, with the shapes still to come that need it.
  using Key = std::pair<const TopoDS_TShape *, int>;
  struct Shared {
    std::shared_future<std::shared_ptr<const BodyMesh>> mesh;
    size_t left = 0;
    bool madeHere = false;
  };
  std::map<Key, Shared> meshes;
  const auto keyOf = [](const TopoDS_Shape &shape) {
    return Key(shape.TShape().get(), static_cast<int>(shape.Orientation()));
  };
  for (const TopoDS_Shape &shape : shapes)
    if (!shape.IsNull())
      ++meshes[keyOf(shape)].left;
  std::uint64_t triangleCount = 0;
  bool failed = false;
  {
    // Last, so that its work is over before what it uses goes.
    OrderedPool pool(0);
    for (size_t i = 0; i < shapes.size() && !failed; ++i) {
      const TopoDS_Shape &shape = shapes[i];
      if (shape.IsNull())
        continue;
      Shared &shared = meshes[keyOf(shape)];
      std::shared_ptr<std::promise<std::shared_ptr<const BodyMesh>>> making;
      if (!shared.mesh.valid()) {
        making = std::make_shared<std::promise<std::shared_ptr<const BodyMesh>>>();
        shared.mesh = making->get_future().share();
        shared.madeHere = BodyMesh::sharedIfMade(shape).mesh == nullptr;
      }
      auto bytes = std::make_shared<std::vector<char>>();
      auto mesh = std::make_shared<std::shared_ptr<const BodyMesh>>();
      pool.give(
          [&shape, &shared, making, bytes, mesh] {
            if (making != nullptr) {
              try {
                making->set_value(BodyMesh::shared(shape).mesh);
              } catch (...) {
                making->set_exception(std::current_exception());
                throw;
              }
            }
            *mesh = shared.mesh.get();
            if (*mesh != nullptr)
              putTriangles(**mesh, shape.Location().Transformation(), *bytes);
          },
          [&, i, bytes, mesh] {
            if (failed)
              return;
            const TopoDS_Shape &done = shapes[i];
            if (*mesh == nullptr) {
              failed = true;
              return;
            }
            if (!keep || keep(i)) {
              triangleCount += (*mesh)->triangles.size();
              if (triangleCount > 0xFFFFFFFFu ||
                  std::fwrite(bytes->data(), 1, bytes->size(), file.get()) != bytes->size()) {
                failed = true;
                return;
              }
            }
            mesh->reset();
            Shared &after = meshes[keyOf(done)];
            if (--after.left == 0) {
              if (after.madeHere)
                BodyMesh::forgetSharedMesh(done);
              after.mesh = {};
            }
          });
    }
    if (failed)
      pool.abandon();
    else
      pool.finishAll();
  }
  if (failed)
    return false;
  const std::uint32_t count = static_cast<std::uint32_t>(triangleCount);
  unsigned char countBytes[4];
  for (int i = 0; i < 4; ++i)
    countBytes[i] = static_cast<unsigned char>((count >> (8 * i)) & 0xFF);
  if (std::fflush(file.get()) != 0 || std::fseek(file.get(), 80, SEEK_SET) != 0 ||
      std::fwrite(countBytes, 1, sizeof countBytes, file.get()) != sizeof countBytes)
    return false;
  return std::ferror(file.get()) == 0 && std::fflush(file.get()) == 0;
}

} // namespace velmora
