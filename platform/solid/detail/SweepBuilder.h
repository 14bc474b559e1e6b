// Bodies made by moving a planar profile: prisms, drafted prisms, revolutions
// and sweeps along a spine.
#pragma once

#include "platform/db/entities/CurvePath.h"

#include <TopoDS_Face.hxx>
#include <TopoDS_Shape.hxx>
#include <TopoDS_Wire.hxx>
#include <gp_Ax1.hxx>
#include <gp_Vec.hxx>

namespace velmora {

class SweepBuilder {
public:
  static bool prism(const TopoDS_Face &profile, const gp_Vec &travel, TopoDS_Shape &out);
  // The profile's sides drafted inwards by the taper angle as it travels
  // (a positive taper narrows it); false when it closes up before the end.
  static bool taperedPrism(const TopoDS_Face &profile, const gp_Vec &travel, double taper,
                           TopoDS_Shape &out);
  // True when the whole profile lies on one side of the axis, touching it at
  // most; an axis along the profile's normal never qualifies.
  static bool profileBesideAxis(const TopoDS_Face &profile, const gp_Ax1 &axis);
  static bool revolve(const TopoDS_Face &profile, const gp_Ax1 &axis, double angle,
                      TopoDS_Shape &out);
  // Swept from where it stands, carried by the spine's corrected Frenet frame;
  // corners of the spine are mitred, and the profile's holes run through
  // (swept with the profile at once along a spine without corners, where
  // the kernel makes that body of exact faces; else wire by wire).
  // The sweep is made about that place, moved near the origin, and the body
  // moved back, so that where it is built does not change it; a profile
  // standing in its plane on the spine's start (else its end) is held there
  // on the spine's first (last) edge, a closed spine's start on its first.
  // Without measure the caller knows the body folds nowhere and its volume
  // is not checked. An expected volume above 0 is what the body must hold:
  // one that misses it is swept again placed by the kernel, and refused
  // when it misses it still. A profile less than a ten-millionth of the
  // spine's size across is refused (here and in scaledPipe): the kernel's
  // sweep may crash on it, and its body would be far past the proportions
  // a body may have.
  static bool pipe(const TopoDS_Face &profile, const TopoDS_Wire &spine, TopoDS_Shape &out,
                   bool measure = true, double expectedVolume = 0.0);
  // The volume pipe must sweep, where it is known from the profile and the
  // path alone: a plane profile square to the path where it stands on its
  // start or end, a path of lines and circular arcs, and either the path in
  // one plane (each point of the profile keeping its offset across it, the
  // mitred corners adding or losing the centroid's offset on either side)
  // or the centroid on a path without corners. The area times the length
  // the centroid travels; false where that is not known, or the centroid
  // would pass an arc's centre.
  static bool sweptVolume(const TopoDS_Face &profile, const CurvePath &path, double &volume);
  // True when the volume is the expected one within the relative slack
  // the kernel's sweeps leave.
  static bool holdsVolume(double volume, double expected);
  // True when pipe carries the profile along the path into a body that
  // folds nowhere and holds a volume well clear of nothing, so that it
  // needs no measuring: a plane profile square to the path at one end and
  // standing on it there, a path of lines and circular arcs each turning
  // into the next without a corner (closing, if it closes, without one
  // too), and every arc wider than the profile reaches towards its centre.
  // A disc centred on the path reaches its radius whichever way the path
  // turns; any other profile needs the path in one plane, where the sweep
  // keeps each of its points at one offset across the path. Anything else,
  // or a profile edge whose reach is not exact, is false.
  static bool foldsNowhere(const TopoDS_Face &profile, const CurvePath &path);
  // As pipe, the profile scaled about the spine by a factor running linearly
  // from 1 at the start to endScale at the end; the body measured for a
  // volume when asked.
  static bool scaledPipe(const TopoDS_Face &profile, const TopoDS_Wire &spine, double endScale,
                         TopoDS_Shape &out, bool measure = true);
  // Radius of the circle with the profile's area: the radius a taper acts on.
  static double equivalentRadius(const TopoDS_Face &profile);
  // Kernel tolerance for approximated sweeps of a body of that size.
  static double sweepTolerance(double size);
};

} // namespace velmora
