#include "platform/solid/detail/ShapeExport.h"

#include "platform/gi/OrderedPool.h"
#include "platform/os/WriteBehind.h"
#include "platform/solid/detail/BodyMesh.h"
#include "platform/solid/detail/KernelCall.h"

#include <BRepBuilderAPI_Transform.hxx>
#include <IFSelect_ReturnStatus.hxx>
#include <Interface_Static.hxx>
#include <Message.hxx>
#include <Message_Messenger.hxx>
#include <STEPCAFControl_Writer.hxx>
#include <STEPControl_Writer.hxx>
#include <StepBasic_ApplicationContext.hxx>
#include <StepBasic_Product.hxx>
#include <StepBasic_ProductDefinition.hxx>
#include <StepBasic_ProductDefinitionContext.hxx>
#include <StepBasic_ProductDefinitionFormation.hxx>
#include <StepData_StepModel.hxx>
#include <StepGeom_Axis2Placement3d.hxx>
#include <StepGeom_CartesianPoint.hxx>
#include <StepGeom_Direction.hxx>
#include <StepGeom_GeomRepContextAndGlobUnitAssCtxAndGlobUncertaintyAssCtx.hxx>
#include <StepRepr_CharacterizedDefinition.hxx>
#include <StepRepr_HArray1OfRepresentationItem.hxx>
#include <StepRepr_ItemDefinedTransformation.hxx>
#include <StepRepr_PropertyDefinition.hxx>
#include <StepRepr_Representation.hxx>
#include <StepRepr_RepresentationContext.hxx>
#include <StepRepr_RepresentationRelationshipWithTransformation.hxx>
#include <StepRepr_RepresentedDefinition.hxx>
#include <StepShape_ShapeDefinitionRepresentation.hxx>
#include <TColStd_HArray1OfReal.hxx>
#include <TCollection_ExtendedString.hxx>
#include <TCollection_HAsciiString.hxx>
#include <TDF_Label.hxx>
#include <TDataStd_Name.hxx>
#include <TDocStd_Document.hxx>
#include <TopoDS_TShape.hxx>
#include <TransferBRep.hxx>
#include <TransferBRep_ShapeMapper.hxx>
#include <Transfer_FinderProcess.hxx>
#include <XCAFApp_Application.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>
#include <XSControl_TransferWriter.hxx>
#include <XSControl_WorkSession.hxx>
#include <gp_Ax2.hxx>
#include <gp_Trsf.hxx>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <future>
#include <map>
#include <initializer_list>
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
  // The first of the shapes that are instances of it.
  size_t first = 0;
  // Its product among those written.
  size_t product = 0;
};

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

// The kernel's writer lists one axis placement (an origin) as an item of
// every product's representation, though each is in a context of its own;
// readers that keep a representation's items by their context fail on
// that. Each representation that lists a placement another one lists gets
// a copy of its own, and any placed instance's transformation, which names
// the item of its product's representation, names the copy.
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

// A distinct body's product in the kernel's model, by the numbers its
// entities have in the file: what each instance of it refers to.
struct Product {
  Handle(StepBasic_ProductDefinition) definitionEntity;
  Handle(StepRepr_Representation) representationEntity;
  Handle(StepRepr_RepresentationItem) originEntity;
  Standard_Integer definition = 0;
  Standard_Integer representation = 0;
  // The placement at the origin among the representation's items, which
  // an instance's transformation moves to where the instance stands.
  Standard_Integer origin = 0;
};

bool isUnit(const Handle(StepGeom_Direction) & direction, double x, double y, double z) {
  if (direction.IsNull())
    return true;
  const Handle(TColStd_HArray1OfReal) ratios = direction->DirectionRatios();
  if (ratios.IsNull() || ratios->Length() != 3)
    return false;
  const Standard_Integer low = ratios->Lower();
  return ratios->Value(low) == x && ratios->Value(low + 1) == y && ratios->Value(low + 2) == z;
}

bool isOrigin(const Handle(StepGeom_Axis2Placement3d) & axis) {
  const Handle(StepGeom_CartesianPoint) point = axis->Location();
  if (!point.IsNull()) {
    const Handle(TColStd_HArray1OfReal) coordinates = point->Coordinates();
    if (coordinates.IsNull())
      return false;
    for (Standard_Integer k = coordinates->Lower(); k <= coordinates->Upper(); ++k)
      if (coordinates->Value(k) != 0.0)
        return false;
  }
  return isUnit(axis->HasAxis() ? axis->Axis() : Handle(StepGeom_Direction)(), 0, 0, 1) &&
         isUnit(axis->HasRefDirection() ? axis->RefDirection() : Handle(StepGeom_Direction)(), 1, 0,
                0);
}

Handle(StepGeom_Direction) directionOf(double x, double y, double z) {
  Handle(TColStd_HArray1OfReal) ratios = new TColStd_HArray1OfReal(1, 3);
  ratios->SetValue(1, x);
  ratios->SetValue(2, y);
  ratios->SetValue(3, z);
  Handle(StepGeom_Direction) direction = new StepGeom_Direction();
  direction->Init(new TCollection_HAsciiString(""), ratios);
  return direction;
}

// The placement at the origin among a representation's items, one added
// where it has none.
Handle(StepRepr_RepresentationItem)
    originOf(StepData_StepModel &model, const Handle(StepRepr_Representation) & representation) {
  Handle(StepRepr_HArray1OfRepresentationItem) items = representation->Items();
  if (!items.IsNull())
    for (Standard_Integer k = items->Lower(); k <= items->Upper(); ++k) {
      Handle(StepGeom_Axis2Placement3d) axis =
          Handle(StepGeom_Axis2Placement3d)::DownCast(items->Value(k));
      if (!axis.IsNull() && isOrigin(axis))
        return axis;
    }
  Handle(TColStd_HArray1OfReal) zeros = new TColStd_HArray1OfReal(1, 3, 0.0);
  Handle(StepGeom_CartesianPoint) point = new StepGeom_CartesianPoint();
  point->Init(new TCollection_HAsciiString(""), zeros);
  Handle(StepGeom_Axis2Placement3d) axis = new StepGeom_Axis2Placement3d();
  axis->Init(new TCollection_HAsciiString(""), point, Standard_True, directionOf(0, 0, 1),
             Standard_True, directionOf(1, 0, 0));
  const Standard_Integer count = items.IsNull() ? 0 : items->Length();
  Handle(StepRepr_HArray1OfRepresentationItem) more =
      new StepRepr_HArray1OfRepresentationItem(1, count + 1);
  for (Standard_Integer k = 1; k <= count; ++k)
    more->SetValue(k, items->Value(items->Lower() + k - 1));
  more->SetValue(count + 1, axis);
  representation->SetItems(more);
  model.AddWithRefs(axis);
  return axis;
}

// The product the kernel's writer made of a shape it was given (found as
// the writer finds it to name it), its origin placement made sure of.
Product productOf(StepData_StepModel &model, const Handle(Transfer_FinderProcess) & finder,
                  const TopoDS_Shape &shape) {
  Product product;
  Handle(Standard_Transient) found;
  if (!finder->FindTypedTransient(TransferBRep::ShapeMapper(finder, shape),
                                  STANDARD_TYPE(StepShape_ShapeDefinitionRepresentation), found))
    return product;
  Handle(StepShape_ShapeDefinitionRepresentation) definition =
      Handle(StepShape_ShapeDefinitionRepresentation)::DownCast(found);
  const Handle(StepRepr_PropertyDefinition) property =
      definition->Definition().PropertyDefinition();
  if (property.IsNull() || definition->UsedRepresentation().IsNull())
    return product;
  product.definitionEntity = property->Definition().ProductDefinition();
  product.representationEntity = definition->UsedRepresentation();
  if (product.definitionEntity.IsNull())
    return product;
  product.originEntity = originOf(model, product.representationEntity);
  return product;
}

// The assembly's own records that go in the kernel's model: the context of
// its representation (the units of its products', a context of its own,
// as the placements' relationships require of the two representations
// they relate) and the application context its product is of.
struct Assembly {
  Handle(StepRepr_RepresentationContext) context;
  Handle(StepBasic_ApplicationContext) application;
  Standard_Integer contextNumber = 0;
  Standard_Integer applicationNumber = 0;
  // The number of the last of the model's entities in the file.
  Standard_Integer last = 0;

  bool prepare(StepData_StepModel &model, const Product &first) {
    const Handle(StepBasic_ProductDefinitionContext) frame =
        first.definitionEntity->FrameOfReference();
    if (!frame.IsNull())
      application = frame->FrameOfReference();
    Handle(StepGeom_GeomRepContextAndGlobUnitAssCtxAndGlobUncertaintyAssCtx) of =
        Handle(StepGeom_GeomRepContextAndGlobUnitAssCtxAndGlobUncertaintyAssCtx)::DownCast(
            first.representationEntity->ContextOfItems());
    if (application.IsNull() || of.IsNull())
      return false;
    Handle(StepGeom_GeomRepContextAndGlobUnitAssCtxAndGlobUncertaintyAssCtx) own =
        new StepGeom_GeomRepContextAndGlobUnitAssCtxAndGlobUncertaintyAssCtx();
    own->Init(new TCollection_HAsciiString(of->ContextIdentifier()),
              new TCollection_HAsciiString(of->ContextType()), of->CoordinateSpaceDimension(),
              of->Units(), of->Uncertainty());
    model.AddEntity(own);
    context = own;
    return true;
  }

  // Numbered once the model is complete.
  void number(StepData_StepModel &model, std::vector<Product> &products) {
    contextNumber = model.Number(context);
    applicationNumber = model.Number(application);
    last = model.NbEntities();
    for (Product &product : products) {
      product.definition = model.Number(product.definitionEntity);
      product.representation = model.Number(product.representationEntity);
      product.origin = model.Number(product.originEntity);
    }
  }
};

// A name as the kernel's writer takes it from a label: without the spaces
// around it.
std::string trimmed(const std::string &name) {
  const auto space = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
  size_t from = 0, to = name.size();
  while (from < to && space(name[from]))
    ++from;
  while (to > from && space(name[to - 1]))
    --to;
  return name.substr(from, to - from);
}

// A product named as the kernel's writer names one from its label: by id
// and name, without the spaces around the name; one without a name keeps
// the writer's own.
void nameProduct(const Product &product, const std::string &name) {
  const std::string title = trimmed(name);
  if (title.empty())
    return;
  const Handle(StepBasic_ProductDefinitionFormation) formation =
      product.definitionEntity->Formation();
  if (formation.IsNull() || formation->OfProduct().IsNull())
    return;
  Handle(TCollection_HAsciiString) text = new TCollection_HAsciiString(title.c_str());
  formation->OfProduct()->SetId(text);
  formation->OfProduct()->SetName(text);
}

// A file of no body: the assembly alone, empty, as the kernel's writer
// writes an empty assembly of a document.
bool writeEmptyAssembly(const std::string &path, const std::string &name, std::string &why) {
  XCAFDoc_ShapeTool::SetAutoNaming(Standard_False);
  Document made;
  if (made.document.IsNull()) {
    why = "the kernel could not make a document for the bodies";
    return false;
  }
  Handle(XCAFDoc_ShapeTool) tool = XCAFDoc_DocumentTool::ShapeTool(made.document->Main());
  setName(tool->NewShape(), name);
  STEPCAFControl_Writer writer;
  Interface_Static::SetCVal("write.step.schema", "AP214IS");
  writer.SetNameMode(Standard_True);
  if (!writer.Transfer(made.document, STEPControl_AsIs)) {
    why = "the kernel could not translate the empty assembly into STEP";
    return false;
  }
  made.close();
  errno = 0;
  if (writer.Write(path.c_str()) != IFSelect_RetDone) {
    why = errno != 0 ? std::string("the STEP file could not be written: ") + std::strerror(errno)
                     : std::string("the STEP file could not be written");
    return false;
  }
  return true;
}

// An instance: its product, its placement (millimetres) and its name.
struct Placed {
  const Product *product;
  gp_Trsf placement;
  std::string name;
};

// Text of the file's records, written out in large blocks.
class RecordText {
public:
  explicit RecordText(std::FILE *file) : file_(file) { text_.reserve(kBlock + 4096); }
  std::string &text() { return text_; }
  void ref(Standard_Integer number) {
    text_ += '#';
    integer(number);
  }
  // References one after another, parted by commas.
  void refs(std::initializer_list<Standard_Integer> numbers) {
    const char *between = "";
    for (Standard_Integer number : numbers) {
      text_ += between;
      ref(number);
      between = ",";
    }
  }
  void integer(long long value) {
    char digits[24];
    const char *const end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    text_.append(static_cast<const char *>(digits), end);
  }
  // A real as the file holds it: the shortest digits that read back as the
  // same double, with the point the format requires.
  void real(double value) {
    char digits[40];
    const char *const begin = digits;
    const char *const end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    const char *const exponent = std::find(begin, end, 'e');
    text_.append(begin, exponent);
    if (std::find(begin, exponent, '.') == exponent)
      text_ += '.';
    if (exponent != end) {
      text_ += 'E';
      text_.append(exponent + 1, end);
    }
  }
  void triple(double x, double y, double z) {
    text_ += '(';
    real(x);
    text_ += ',';
    real(y);
    text_ += ',';
    real(z);
    text_ += ')';
  }
  // A string, quoted as the kernel's writer quotes one.
  void quoted(const std::string &value) {
    text_ += '\'';
    for (const char c : value) {
      switch (c) {
      case '\'':
        text_ += "''";
        break;
      case '\\':
        text_ += "\\\\";
        break;
      case '\n':
        text_ += "\\N\\";
        break;
      case '\t':
        text_ += "\\T\\";
        break;
      default:
        text_ += c;
      }
    }
    text_ += '\'';
  }
  // The start of entity `number`.
  void entity(Standard_Integer number) {
    if (text_.size() >= kBlock)
      flush();
    ref(number);
    text_ += " = ";
  }
  bool flush() {
    if (!text_.empty() && std::fwrite(text_.data(), 1, text_.size(), file_) != text_.size())
      failed_ = true;
    text_.clear();
    return !failed_;
  }
  bool failed() const { return failed_; }

private:
  static constexpr size_t kBlock = size_t(1) << 20;
  std::FILE *file_;
  std::string text_;
  bool failed_ = false;
};

constexpr char kTrailer[] = "ENDSEC;\nEND-ISO-10303-21;\n";

// An axis placement's point and its two directions, numbered on from `at`.
void putAxisParts(RecordText &out, Standard_Integer at, const gp_Pnt &location, const gp_Dir &z,
                  const gp_Dir &x) {
  std::string &text = out.text();
  out.entity(at);
  text += "CARTESIAN_POINT('',";
  out.triple(location.X(), location.Y(), location.Z());
  text += ");\n";
  out.entity(at + 1);
  text += "DIRECTION('',";
  out.triple(z.X(), z.Y(), z.Z());
  text += ");\n";
  out.entity(at + 2);
  text += "DIRECTION('',";
  out.triple(x.X(), x.Y(), x.Z());
  text += ");\n";
}

// The axis placement numbered `at`, of the parts numbered on from `parts`.
void putAxis(RecordText &out, Standard_Integer at, Standard_Integer parts) {
  std::string &text = out.text();
  out.entity(at);
  text += "AXIS2_PLACEMENT_3D('',";
  out.refs({parts, parts + 1, parts + 2});
  text += ");\n";
}

// The assembly of the placed instances appended to the file the kernel's
// writer wrote of their products, numbered on from its last entity: the
// assembly's product and representation, and for each instance an axis
// placement among the assembly's items, the transformation from its
// product's origin to it, the relationship of the two representations by
// it, and the usage of the product in the assembly that it represents.
bool appendAssembly(const std::string &path, const Assembly &assembly, const std::string &name,
                    const std::vector<Placed> &placed, std::string &why) {
  std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "r+b"));
  if (!file || std::fseek(file.get(), 0, SEEK_END) != 0) {
    why = "the STEP file could not be completed: " + std::string(std::strerror(errno));
    return false;
  }
  const long size = std::ftell(file.get());
  const long trailer = static_cast<long>(sizeof kTrailer - 1);
  // The end of the kernel's file, to be sure that its last entity is the
  // model's last and that its data section ends there.
  std::string tail(static_cast<size_t>(std::min(size, 4096L)), '\0');
  if (size < trailer ||
      std::fseek(file.get(), size - static_cast<long>(tail.size()), SEEK_SET) != 0 ||
      std::fread(tail.data(), 1, tail.size(), file.get()) != tail.size() ||
      tail.compare(tail.size() - static_cast<size_t>(trailer), std::string::npos, kTrailer) != 0) {
    why = "the STEP file the kernel wrote does not end as expected";
    return false;
  }
  const size_t lastEntity = tail.rfind("\n#");
  if (lastEntity == std::string::npos ||
      std::atol(tail.c_str() + lastEntity + 2) != static_cast<long>(assembly.last)) {
    why = "the STEP file the kernel wrote is not numbered as its model";
    return false;
  }
  if (std::fseek(file.get(), size - trailer, SEEK_SET) != 0) {
    why = "the STEP file could not be completed: " + std::string(std::strerror(errno));
    return false;
  }
  std::setvbuf(file.get(), nullptr, _IOFBF, size_t(1) << 20);
  RecordText out(file.get());
  std::string &text = out.text();
  const Standard_Integer app = assembly.applicationNumber;
  const Standard_Integer productContext = assembly.last + 1, product = productContext + 1,
                         formation = product + 1, definitionContext = formation + 1,
                         definition = definitionContext + 1, definitionShape = definition + 1,
                         shapeDefinition = definitionShape + 1,
                         representation = shapeDefinition + 1, origin = representation + 1,
                         category = origin + 4, firstInstance = category + 1;
  constexpr Standard_Integer kPerInstance = 9, kAxis = 3;
  const std::string title = trimmed(name);
  out.entity(productContext);
  text += "PRODUCT_CONTEXT('',";
  out.ref(app);
  text += ",'mechanical');\n";
  out.entity(product);
  text += "PRODUCT(";
  out.quoted(title);
  text += ',';
  out.quoted(title);
  text += ",'',(";
  out.ref(productContext);
  text += "));\n";
  out.entity(formation);
  text += "PRODUCT_DEFINITION_FORMATION('','',";
  out.ref(product);
  text += ");\n";
  out.entity(definitionContext);
  text += "PRODUCT_DEFINITION_CONTEXT('part definition',";
  out.ref(app);
  text += ",'design');\n";
  out.entity(definition);
  text += "PRODUCT_DEFINITION('design','',";
  out.refs({formation, definitionContext});
  text += ");\n";
  out.entity(definitionShape);
  text += "PRODUCT_DEFINITION_SHAPE('','',";
  out.ref(definition);
  text += ");\n";
  out.entity(shapeDefinition);
  text += "SHAPE_DEFINITION_REPRESENTATION(";
  out.refs({definitionShape, representation});
  text += ");\n";
  // The assembly's representation: its origin and every instance's
  // placement.
  out.entity(representation);
  text += "SHAPE_REPRESENTATION('',(";
  out.ref(origin);
  for (size_t k = 0; k < placed.size(); ++k) {
    text += k % 8 == 7 ? ",\n  " : ",";
    out.ref(firstInstance + static_cast<Standard_Integer>(k) * kPerInstance + kAxis);
    if (text.size() >= (size_t(1) << 20) && !out.flush())
      break;
  }
  text += "),";
  out.ref(assembly.contextNumber);
  text += ");\n";
  putAxis(out, origin, origin + 1);
  putAxisParts(out, origin + 1, gp::Origin(), gp::DZ(), gp::DX());
  out.entity(category);
  text += "PRODUCT_RELATED_PRODUCT_CATEGORY('part',$,(";
  out.ref(product);
  text += "));\n";
  Standard_Integer at = firstInstance;
  for (size_t k = 0; k < placed.size() && !out.failed(); ++k, at += kPerInstance) {
    const Placed &instance = placed[k];
    gp_Ax2 axis(gp::Origin(), gp::DZ(), gp::DX());
    axis.Transform(instance.placement);
    putAxisParts(out, at, axis.Location(), axis.Direction(), axis.XDirection());
    putAxis(out, at + kAxis, at);
    out.entity(at + 4);
    text += "ITEM_DEFINED_TRANSFORMATION('','',";
    out.refs({instance.product->origin, at + kAxis});
    text += ");\n";
    out.entity(at + 5);
    text += "( REPRESENTATION_RELATIONSHIP('','',";
    out.refs({instance.product->representation, representation});
    text += ")\nREPRESENTATION_RELATIONSHIP_WITH_TRANSFORMATION(";
    out.ref(at + 4);
    text += ")\nSHAPE_REPRESENTATION_RELATIONSHIP() );\n";
    out.entity(at + 6);
    text += "NEXT_ASSEMBLY_USAGE_OCCURRENCE('";
    out.integer(static_cast<long long>(k) + 1);
    text += "',";
    out.quoted(trimmed(instance.name));
    text += ",'',";
    out.refs({definition, instance.product->definition});
    text += ",$);\n";
    out.entity(at + 7);
    text += "PRODUCT_DEFINITION_SHAPE('Placement','Placement of an item',";
    out.ref(at + 6);
    text += ");\n";
    out.entity(at + 8);
    text += "CONTEXT_DEPENDENT_SHAPE_REPRESENTATION(";
    out.refs({at + 5, at + 7});
    text += ");\n";
  }
  text += kTrailer;
  errno = 0;
  if (!out.flush() || std::fflush(file.get()) != 0 || std::ferror(file.get()) != 0) {
    why = errno != 0 ? std::string("the STEP file could not be written: ") + std::strerror(errno)
                     : std::string("the STEP file could not be written");
    return false;
  }
  return true;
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
  const auto nameOf = [&contents](size_t i) {
    return i < contents.names.size() ? contents.names[i] : std::string();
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
    // Each distinct body is one product, which the kernel's writer writes
    // once; the drawing is an assembly of its bodies placed as instances of
    // those products, written here, since the kernel's transfer of an
    // instance costs as much as many of its records written out.
    std::map<std::tuple<const TopoDS_TShape *, int, double>, Part> parts;
    std::vector<Part *> inOrder;
    // Each shape's part, in the order of the shapes (null where it has none).
    std::vector<const Part *> partOf(shapes.size(), nullptr);
    for (size_t i = 0; i < shapes.size(); ++i) {
      const TopoDS_Shape &shape = shapes[i];
      if (shape.IsNull())
        continue;
      const double scale = unitOf(i) / fileUnit;
      Part &part = parts[{shape.TShape().get(), int(shape.Orientation()), scale}];
      partOf[i] = &part;
      if (!part.shape.IsNull())
        continue;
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
    }
    if (inOrder.empty())
      return writeEmptyAssembly(path, contents.assemblyName, why);
    STEPControl_Writer writer;
    Interface_Static::SetCVal("write.step.schema", "AP214IS");
    // A body of several lumps is one product.
    Interface_Static::SetIVal("write.step.assembly", 0);
    // The bodies are in the file's unit; the writer declares millimetres
    // and converts as it writes.
    Handle(StepData_StepModel) model = writer.Model(Standard_True);
    model->SetLocalLengthUnit(fileUnit);
    for (size_t k = 0; k < inOrder.size(); ++k) {
      // The model's graph is worked out after the last body only.
      if (writer.Transfer(inOrder[k]->shape, STEPControl_AsIs, k + 1 == inOrder.size()) !=
          IFSelect_RetDone) {
        const size_t first = inOrder[k]->first;
        why = "the kernel could not translate body " + std::to_string(first + 1);
        if (!nameOf(first).empty())
          why += " ('" + nameOf(first) + "')";
        why += " into STEP";
        return false;
      }
    }
    model = writer.Model();
    if (model.IsNull()) {
      why = "the kernel could not translate the bodies into STEP";
      return false;
    }
    giveEachRepresentationItsOwnPlacements(*model);
    std::vector<Product> products;
    const Handle(Transfer_FinderProcess) finder = writer.WS()->TransferWriter()->FinderProcess();
    for (Part *part : inOrder) {
      part->product = products.size();
      products.push_back(productOf(*model, finder, part->shape));
      if (products.back().definitionEntity.IsNull()) {
        why =
            "the kernel could not translate body " + std::to_string(part->first + 1) + " into STEP";
        return false;
      }
      // A product named by its first instance.
      nameProduct(products.back(), nameOf(part->first));
    }
    // The model is all the file needs: what led to it (the writer's map of
    // shapes to entities) goes before it is written.
    finder->Clear();
    Assembly assembly;
    if (!assembly.prepare(*model, products.front())) {
      why = "the kernel's STEP model of the bodies lacks the context of their products";
      return false;
    }
    assembly.number(*model, products);
    errno = 0;
    if (writer.Write(path.c_str()) != IFSelect_RetDone) {
      why = errno != 0 ? std::string("the STEP file could not be written: ") + std::strerror(errno)
                       : std::string("the STEP file could not be written");
      return false;
    }
    std::vector<Placed> placed;
    placed.reserve(shapes.size());
    for (size_t i = 0; i < shapes.size(); ++i) {
      if (partOf[i] == nullptr)
        continue;
      // Placed in millimetres: the part is in the file's unit, which the
      // writer converts into millimetres.
      gp_Trsf placement = shapes[i].Location().Transformation();
      placement.SetTranslationPart(placement.TranslationPart() * unitOf(i));
      placed.push_back({&products[partOf[i]->product], placement, nameOf(i)});
    }
    if (!appendAssembly(path, assembly, contents.assemblyName, placed, why))
      return false;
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
  os::WriteBehind behind(file.get());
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
                  std::fwrite(bytes->data(), 1, bytes->size(), file.get()) != bytes->size() ||
                  !behind.wrote(bytes->size())) {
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
