// The light meshes drawn while a component is dragged. One concern of the toolkit; callers reach
// it through Create3DSolidFunction.
//
// Tubes drawn straight through the host's geometry, as shaded meshes of 16
// facets around (the mesh flag) or as the outlines seen along the view
// direction; no solid, no entity. A surface mask picks the surfaces of a
// mesh: 1 outside, 2 bore, 4 face at the first end, 8 face at the second.
// Tubes of no length or diameter, or of values that are not numbers, draw
// nothing and answer false.
#pragma once

#include "platform/ge/AcGePoint3d.h"
#include "platform/ge/AcGeVector3d.h"
#include "platform/mfc/AcArray.h"

class AcGiGeometry;
class AcGiViewportDraw;
class AcGiWorldDraw;

class JigMeshes {
public:
  // A straight tube from p1 to p2, diameter d1 at p1 and d2 at p2 (d1 when
  // d2 is about zero), bore d3. True when meshes were drawn; the outlines
  // (end circles and two silhouette lines of diameter d1) answer false.
  static bool drawCylinderMeshStraight(AcGiGeometry *geometry, const bool &mesh,
                                       const AcGeVector3d &viewDirection, const AcGePoint3d &p1,
                                       const AcGePoint3d &p2, const double &d1, const double &d2,
                                       const double &d3, const int &mask);
  // A tube along the arc about centre from start through mid to end:
  // meshes of 16 rings along a bend of more than 2.5 degrees, tapering from
  // dA to dB when dB is given, bore dC (outside and bore only); or the
  // silhouette of diameter dA in 19 segments, for any bend.
  static bool drawCylinderMeshCurve(AcGiGeometry *geometry, const bool &mesh,
                                    const AcGeVector3d &viewDirection, const AcGePoint3d &centre,
                                    const AcGePoint3d &start, const AcGePoint3d &mid,
                                    const AcGePoint3d &end, const double &angle, const double &dA,
                                    const double &dB, const double &dC, const int &mask);
  // A straight prism of n sides (corner diameters as for the tube), drawn
  // as shells; no outline form.
  static bool drawPolygonMeshStraight(AcGiGeometry *geometry, const AcGePoint3d &p1,
                                      const AcGePoint3d &p2, const double &d1, const int &n,
                                      const double &d2, const double &d3, const int &mask);
  // An elbow: the tangents first end to bend start and bend end to second
  // end as tubes where longer than 0.001 (and the bend above 2.5 degrees),
  // and the bend's outside. The viewport form tapers the bend to `last`.
  static void drawEllbow(AcGiWorldDraw *worldDraw, const bool &mesh,
                         const AcGeVector3d &viewDirection, const AcGePoint3d &centre,
                         const AcGePoint3d &firstEnd, const AcGePoint3d &bendStart,
                         const AcGePoint3d &bendMiddle, const AcGePoint3d &secondEnd,
                         const AcGePoint3d &bendEnd, const double &angle, const double &d,
                         const double &last);
  static void drawEllbow(AcGiViewportDraw *viewportDraw, const bool &mesh,
                         const AcGeVector3d &viewDirection, const AcGePoint3d &centre,
                         const AcGePoint3d &firstEnd, const AcGePoint3d &bendStart,
                         const AcGePoint3d &bendMiddle, const AcGePoint3d &secondEnd,
                         const AcGePoint3d &bendEnd, const double &angle, const double &d,
                         const double &last);
  // A straight pipe of diameter d and bore, every surface.
  static void drawMeshPipe(AcGiWorldDraw *worldDraw, const bool &mesh,
                           const AcGeVector3d &viewDirection, const AcGePoint3d &p1,
                           const AcGePoint3d &p2, const double &d, const double &bore);
  static void drawMeshPipe(AcGiViewportDraw *viewportDraw, const bool &mesh,
                           const AcGeVector3d &viewDirection, const AcGePoint3d &p1,
                           const AcGePoint3d &p2, const double &d, const double &bore);
  // The quadrilaterals between ring 0..n-1 and ring n..2n-1 of a prism side:
  // 4, i, n + i, n + i + 1, i + 1 and, closing, 4, n - 1, 2n - 1, n, 0.
  static void constructFaceList(AcArray<int> &faces, const unsigned int &n);

  // Draws nothing; answers true.
  bool drawCylinderMeshCurve2DWireFrame(AcGiGeometry *geometry, const AcGePoint3d &centre,
                                        const AcGePoint3d &start, const AcGePoint3d &end,
                                        const double &radius, const double &angle,
                                        const double &diameter, const double &bore,
                                        const int &mask);
};
