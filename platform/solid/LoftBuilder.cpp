/*
 * Makes lofted solids in two ways: by skinning through wires and end points, or by carrying wires
 * along a spine. Both refuse fewer than two sections, work inside kernelCall and answer true only
 * if ShapeMeasure::hasSolidVolume accepts the result. The shape is put in out before that last
 * test, so out may already be overwritten when the answer is false.
 */
#include "platform/solid/detail/LoftBuilder.h"

#include "platform/solid/detail/KernelCall.h"
#include "platform/solid/detail/ShapeMeasure.h"
#include "platform/solid/detail/SweepBuilder.h"

#include <BRepOffsetAPI_MakePipeShell.hxx>
#include <BRepOffsetAPI_ThruSections.hxx>
#include <TopoDS.hxx>

namespace velmora {

bool LoftBuilder::throughSections(const std::vector<TopoDS_Shape> &sections, bool ruled,
                                  TopoDS_Shape &out) {
  if (sections.size() < 2)
    return false;
  return kernelCall([&] {
    BRepOffsetAPI_ThruSections loft(Standard_True, ruled ? Standard_True : Standard_False, 1.0e-6);
    for (size_t i = 0; i < sections.size(); ++i) {
      const TopoDS_Shape &section = sections[i];
      if (section.ShapeType() == TopAbs_VERTEX) {
        // A point can only cap the loft: of four sections, a vertex is taken at index 0 or 3 and
        // refused at 1 or 2.
        if (i != 0 && i + 1 != sections.size())
          return false;
        loft.AddVertex(TopoDS::Vertex(section));
      } else if (section.ShapeType() == TopAbs_WIRE) {
        loft.AddWire(TopoDS::Wire(section));
      } else {
        return false;
      }
    }
    loft.Build();
    if (!loft.IsDone())
      return false;
    out = loft.Shape();
    return ShapeMeasure::hasSolidVolume(out);
  });
}

bool LoftBuilder::alongSpine(const std::vector<TopoDS_Wire> &sections, const TopoDS_Wire &spine,
                             TopoDS_Shape &out) {
  if (sections.size() < 2 || spine.IsNull())
    return false;
  return kernelCall([&] {
    const double tolerance = SweepBuilder::sweepTolerance(ShapeMeasure::size(spine));
    BRepOffsetAPI_MakePipeShell make(spine);
    make.SetMode(Standard_False);
    make.SetTolerance(tolerance, tolerance, 1.0e-6);
    // The two false flags leave each section where it stands, neither moved to touch the spine nor
    // turned square to it.
    for (const TopoDS_Wire &section : sections)
      make.Add(section, Standard_False, Standard_False);
    make.Build();
    // The build gives an open shell; MakeSolid closes its ends and needs a finished build, so
    // IsDone is asked first.
    if (!make.IsDone() || !make.MakeSolid())
      return false;
    out = make.Shape();
    return ShapeMeasure::hasSolidVolume(out);
  });
}

} // namespace velmora
