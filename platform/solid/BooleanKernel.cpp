#include "platform/solid/detail/BooleanKernel.h"

#include "platform/solid/detail/CurveEdgeBuilder.h"
#include "platform/solid/detail/KernelCall.h"
#include "platform/solid/detail/PlacedShapeWork.h"
#include "platform/solid/detail/ShapeMeasure.h"

#include <BRepAlgoAPI_Common.hxx>
#include <BRepAlgoAPI_Cut.hxx>
#include <BRepAlgoAPI_Fuse.hxx>
#include <BRepBuilderAPI_Transform.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_ListOfShape.hxx>

#include <memory>
#include <string>

namespace velmora {
namespace {

bool holdsASolid(const TopoDS_Shape &shape) {
  return !shape.IsNull() && TopExp_Explorer(shape, TopAbs_SOLID).More() &&
         TopExp_Explorer(shape, TopAbs_FACE).More();
}

// The operand's own copy for one run, its placement carried into its
// geometry. The kernel then works on it in place (raising tolerances and
// adding curves on the faces it meets) without touching a shape another
// body shares, which spares the cost of its safe mode, and it reads no
// placement at every ask of a face or an edge. A plane's edges get their
// curves on it stored: the kernel otherwise projects them anew at every
// ask, and a drawn-out polygon's ends are asked thousands of times.
TopoDS_Shape privateCopy(const TopoDS_Shape &shape) {
  const gp_Trsf placement = shape.Location().Transformation();
  const TopoDS_Shape copy =
      BRepBuilderAPI_Transform(shape.Located(TopLoc_Location()), placement, Standard_True).Shape();
  CurveEdgeBuilder::keepPlaneCurves(copy);
  return copy;
}

} // namespace

bool BooleanKernel::run(Operation operation, const TopoDS_Shape &target, const TopoDS_Shape &tool,
                        TopoDS_Shape &out) {
  return run(operation, target, std::vector<TopoDS_Shape>{tool}, out);
}

bool BooleanKernel::run(Operation operation, const TopoDS_Shape &target,
                        const std::vector<TopoDS_Shape> &toolShapes, TopoDS_Shape &out) {
  if (target.IsNull() || toolShapes.empty())
    return false;
  for (const TopoDS_Shape &tool : toolShapes)
    if (tool.IsNull())
      return false;
  // Shared bodies placed alike relative to one another combine alike: the
  // run is made once and its result moved.
  static const char *const kNames[] = {"unite", "intersect", "subtract", "unite-touching"};
  std::string key;
  const bool placed = PlacedShapeWork::keyOf(kNames[operation], target, toolShapes, key);
  if (placed && PlacedShapeWork::find(key, target, out))
    return true;
  const bool ran = kernelCall([&] {
    std::unique_ptr<BRepAlgoAPI_BooleanOperation> algorithm;
    switch (operation) {
    case kUnite:
    case kUniteTouching:
      algorithm = std::make_unique<BRepAlgoAPI_Fuse>();
      break;
    case kIntersect:
      algorithm = std::make_unique<BRepAlgoAPI_Common>();
      break;
    case kSubtract:
      algorithm = std::make_unique<BRepAlgoAPI_Cut>();
      break;
    }
    double size = ShapeMeasure::size(target);
    double smallest = size;
    for (const TopoDS_Shape &tool : toolShapes) {
      const double toolSize = ShapeMeasure::size(tool);
      size = std::max(size, toolSize);
      smallest = std::min(smallest, toolSize);
    }
    // Past this ratio the fuzzy value the largest operand needs swallows
    // the smallest, and the kernel's intersections run without end.
    if (!(smallest >= size * kFinestShare))
      return false;
    TopTools_ListOfShape arguments;
    arguments.Append(privateCopy(target));
    TopTools_ListOfShape tools;
    for (const TopoDS_Shape &tool : toolShapes)
      tools.Append(privateCopy(tool));
    algorithm->SetArguments(arguments);
    algorithm->SetTools(tools);
    algorithm->SetRunParallel(Standard_False);
    algorithm->SetFuzzyValue(1.0e-7 * size);
    if (operation == kUniteTouching)
      algorithm->SetGlue(BOPAlgo_GlueShift);
    algorithm->Build();
    if (!algorithm->IsDone() || algorithm->HasErrors())
      return false;
    const TopoDS_Shape result = algorithm->Shape();
    // The algorithm reports what went wrong on the way (self-interfering
    // arguments, pieces it could not split or classify); a result it made
    // without a warning is taken as it stands, and only a result it warns
    // about is measured and checked in full.
    const bool troubled = algorithm->HasWarnings();
    const bool body = troubled ? ShapeMeasure::hasSolidVolume(result) : holdsASolid(result);
    if (!body) {
      // Nothing left is a true answer of a cut or a common part; two
      // bodies never unite into nothing.
      if (operation == kUnite || operation == kUniteTouching)
        return false;
      out.Nullify();
      return true;
    }
    if (troubled && !BRepCheck_Analyzer(result).IsValid())
      return false;
    out = result;
    return true;
  });
  if (ran && placed)
    PlacedShapeWork::store(key, target, toolShapes, out);
  return ran;
}

} // namespace velmora
