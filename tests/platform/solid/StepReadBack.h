// Reads a STEP file back through the modelling kernel's reader with names
// and placements, as another program would: the assembly at its root, each
// placed instance with its name, its product's name, its placement, its
// placed extents (millimetres), its volume and centre, and on request how
// many of its solids the kernel's shape check finds sound; and the
// representation items
// that representations of different contexts share (none in a sound file).
// Only the kernel is needed, so that the host's checks can use it too.
#pragma once

#include <BRepBndLib.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRepGProp.hxx>
#include <Bnd_Box.hxx>
#include <GProp_GProps.hxx>
#include <IFSelect_ReturnStatus.hxx>
#include <Interface_EntityIterator.hxx>
#include <Interface_Graph.hxx>
#include <STEPCAFControl_Reader.hxx>
#include <StepData_StepModel.hxx>
#include <StepRepr_HArray1OfRepresentationItem.hxx>
#include <StepRepr_Representation.hxx>
#include <StepRepr_RepresentationContext.hxx>
#include <TCollection_AsciiString.hxx>
#include <TDF_Label.hxx>
#include <TDF_LabelSequence.hxx>
#include <TDataStd_Name.hxx>
#include <TDocStd_Document.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS_Shape.hxx>
#include <XCAFApp_Application.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>
#include <gp_Trsf.hxx>

#include <array>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

namespace steptest {

struct Instance {
  std::string name;
  std::string product;
  gp_Trsf placement;
  // Extents of the placed body along x, y and z.
  std::array<double, 3> extents{};
  std::array<double, 3> low{};
  double volume = 0.0;
  std::array<double, 3> centre{};
  // Its solids, and those the kernel's shape check finds sound (counted
  // only when asked for).
  int solids = 0;
  int soundSolids = 0;
};

struct ReadBack {
  bool read = false;
  // Top-level shapes: one, the assembly, in a file of ours.
  int roots = 0;
  std::string assembly;
  std::vector<Instance> instances;
  std::set<std::string> products;
  // Entities reached from the items of representations of two contexts.
  int sharedAcrossContexts = 0;
};

inline std::string nameOf(const TDF_Label &label) {
  Handle(TDataStd_Name) name;
  if (!label.FindAttribute(TDataStd_Name::GetID(), name))
    return std::string();
  return TCollection_AsciiString(name->Get()).ToCString();
}

// The entities reached from the items of representations of two contexts
// (each entity kept by the context of the first representation that
// reached it).
inline int sharedAcrossContexts(const Handle(StepData_StepModel) & model) {
  if (model.IsNull())
    return 0;
  const Interface_Graph graph(model);
  std::unordered_map<const Standard_Transient *, const Standard_Transient *> contextOf;
  std::set<const Standard_Transient *> shared;
  for (Standard_Integer i = 1; i <= model->NbEntities(); ++i) {
    Handle(StepRepr_Representation) representation =
        Handle(StepRepr_Representation)::DownCast(model->Value(i));
    if (representation.IsNull() || representation->Items().IsNull())
      continue;
    const Standard_Transient *context = representation->ContextOfItems().get();
    std::vector<Handle(Standard_Transient)> open;
    std::set<const Standard_Transient *> seen;
    for (Standard_Integer k = 1; k <= representation->NbItems(); ++k)
      open.push_back(representation->ItemsValue(k));
    while (!open.empty()) {
      Handle(Standard_Transient) entity = open.back();
      open.pop_back();
      // A representation reached from an item (a curve's parameter-space
      // definition) is checked as a representation of its own.
      if (entity.IsNull() || !seen.insert(entity.get()).second ||
          entity->IsKind(STANDARD_TYPE(StepRepr_Representation)) ||
          entity->IsKind(STANDARD_TYPE(StepRepr_RepresentationContext)))
        continue;
      const auto [at, first] = contextOf.emplace(entity.get(), context);
      if (!first && at->second != context)
        shared.insert(entity.get());
      for (Interface_EntityIterator it = graph.Shareds(entity); it.More(); it.Next())
        open.push_back(it.Value());
    }
  }
  return static_cast<int>(shared.size());
}

inline ReadBack readBack(const std::string &path, bool checkSolids = false) {
  ReadBack back;
  STEPCAFControl_Reader reader;
  reader.SetNameMode(Standard_True);
  if (reader.ReadFile(path.c_str()) != IFSelect_RetDone)
    return back;
  Handle(XCAFApp_Application) application = XCAFApp_Application::GetApplication();
  Handle(TDocStd_Document) document;
  application->NewDocument("MDTV-XCAF", document);
  if (!reader.Transfer(document)) {
    application->Close(document);
    return back;
  }
  back.read = true;
  back.sharedAcrossContexts = sharedAcrossContexts(reader.ChangeReader().StepModel());
  Handle(XCAFDoc_ShapeTool) tool = XCAFDoc_DocumentTool::ShapeTool(document->Main());
  TDF_LabelSequence roots;
  tool->GetFreeShapes(roots);
  back.roots = roots.Length();
  if (roots.Length() == 1) {
    back.assembly = nameOf(roots.Value(1));
    TDF_LabelSequence components;
    tool->GetComponents(roots.Value(1), components);
    for (Standard_Integer i = 1; i <= components.Length(); ++i) {
      const TDF_Label &label = components.Value(i);
      Instance instance;
      instance.name = nameOf(label);
      TDF_Label referred;
      if (tool->GetReferredShape(label, referred))
        instance.product = nameOf(referred);
      instance.placement = XCAFDoc_ShapeTool::GetLocation(label).Transformation();
      const TopoDS_Shape shape = XCAFDoc_ShapeTool::GetShape(label);
      if (!shape.IsNull()) {
        Bnd_Box box;
        BRepBndLib::AddOptimal(shape, box, Standard_False, Standard_False);
        double x0, y0, z0, x1, y1, z1;
        if (!box.IsVoid()) {
          box.Get(x0, y0, z0, x1, y1, z1);
          instance.low = {x0, y0, z0};
          instance.extents = {x1 - x0, y1 - y0, z1 - z0};
        }
        GProp_GProps props;
        BRepGProp::VolumeProperties(shape, props);
        instance.volume = props.Mass();
        const gp_Pnt centre = props.CentreOfMass();
        instance.centre = {centre.X(), centre.Y(), centre.Z()};
        if (checkSolids)
          for (TopExp_Explorer it(shape, TopAbs_SOLID); it.More(); it.Next()) {
            ++instance.solids;
            if (BRepCheck_Analyzer(it.Current()).IsValid())
              ++instance.soundSolids;
          }
      }
      back.products.insert(instance.product);
      back.instances.push_back(instance);
    }
  }
  application->Close(document);
  return back;
}

} // namespace steptest
