/*
 * Turns a kernel edge into a newly allocated curve that runs the way the edge is oriented. Lines
 * and circles keep their exact kind; other curves go through a B-spline whose poles, weights and
 * knots are copied over. The result is a raw pointer that nothing here keeps, and it is null for a
 * null or degenerated edge.
 */
#include "platform/solid/detail/SolidEdgeCurve.h"

#include "platform/ge/AcGeCircArc3d.h"
#include "platform/ge/AcGeEllipArc3d.h"
#include "platform/ge/AcGeKnotVector.h"
#include "platform/ge/AcGeLineSeg3d.h"
#include "platform/ge/AcGeNurbCurve3d.h"
#include "platform/solid/detail/GeConversion.h"
#include "platform/solid/detail/KernelCall.h"

#include <BRepAdaptor_Curve.hxx>
#include <BRep_Tool.hxx>
#include <GeomConvert.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_TrimmedCurve.hxx>

namespace velmora {

AcGeCurve3d *curveOfEdge(const TopoDS_Edge &edge) {
  if (edge.IsNull() || BRep_Tool::Degenerated(edge))
    return nullptr;
  AcGeCurve3d *made = nullptr;
  kernelCall([&] {
    BRepAdaptor_Curve curve(edge);
    const double first = curve.FirstParameter();
    const double last = curve.LastParameter();
    const bool reversed = edge.Orientation() == TopAbs_REVERSED;
    switch (curve.GetType()) {
    case GeomAbs_Line: {
      const gp_Pnt a = curve.Value(reversed ? last : first);
      const gp_Pnt b = curve.Value(reversed ? first : last);
      made = new AcGeLineSeg3d(toGe(a), toGe(b));
      return true;
    }
    case GeomAbs_Circle: {
      const gp_Circ circle = curve.Circle();
      gp_Dir normal = circle.Axis().Direction();
      gp_Vec ref = gp_Vec(circle.XAxis().Direction());
      double a0 = first, a1 = last;
      if (reversed) {
        // The same arc seen from the other side runs the edge's way.
        normal.Reverse();
        ref = gp_Vec(circle.XAxis().Direction());
        // Turning the normal over changes the sign of each angle, and swapping the ends keeps a0
        // below a1. An arc from 0 to 90 degrees becomes -90 to 0, which starts at the old end
        // point and finishes at the old start.
        a0 = -last;
        a1 = -first;
      }
      made = new AcGeCircArc3d(toGe(circle.Location()), toGe(normal), toGe(ref), circle.Radius(),
                               a0, a1);
      return true;
    }
    default: {
      Handle(Geom_Curve) geometry = curve.Curve().Curve();
      // The adaptor's inner curve lies in the edge's own coordinates, so the edge's placement is
      // applied here; Transformed gives a copy and leaves the geometry that other edges may share
      // untouched.
      geometry = Handle(Geom_Curve)::DownCast(geometry->Transformed(curve.Trsf()));
      Handle(Geom_BSplineCurve) spline =
          GeomConvert::CurveToBSplineCurve(new Geom_TrimmedCurve(geometry, first, last));
      if (reversed)
        spline->Reverse();
      AcGePoint3dArray poles;
      AcGeDoubleArray weights;
      AcGeDoubleArray knots;
      for (int i = 1; i <= spline->NbPoles(); ++i) {
        poles.append(toGe(spline->Pole(i)));
        weights.append(spline->Weight(i));
      }
      // The kernel holds each distinct knot once with a multiplicity, and the knot vector here
      // repeats it: a cubic of one span with knots 0 and 1, each of multiplicity 4, gives 0 0 0 0
      // 1 1 1 1.
      for (int i = 1; i <= spline->NbKnots(); ++i)
        for (int m = 0; m < spline->Multiplicity(i); ++m)
          knots.append(spline->Knot(i));
      if (spline->IsRational())
        made = new AcGeNurbCurve3d(spline->Degree(), AcGeKnotVector(knots), poles, weights);
      else
        made = new AcGeNurbCurve3d(spline->Degree(), AcGeKnotVector(knots), poles);
      return true;
    }
    }
  });
  return made;
}

} // namespace velmora
