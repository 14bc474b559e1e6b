// A solid of revolution kept as its half profile. Along the axis, the
// section at every station t is one annulus in <= r <= out (in 0 for a full
// core), in and out linear over each slab. Unions, subtractions and common
// parts of two such bodies on one axis are worked out on their profiles and
// the B-rep is made by one revolve, only when someone needs it: the cheap
// way to the same solid that a chain of kernel booleans would give.
#pragma once

#include <TopoDS_Face.hxx>
#include <TopoDS_Shape.hxx>
#include <gp_Ax1.hxx>
#include <gp_Ax3.hxx>
#include <gp_Pnt.hxx>
#include <gp_Trsf.hxx>
#include <gp_Vec.hxx>

#include <memory>
#include <vector>

namespace velmora {

struct RevolutionSlab {
  double t0, t1;     // stations, t0 < t1
  double in0, in1;   // inner radius at t0 and t1 (0: the core is full)
  double out0, out1; // outer radius at t0 and t1
};

class RevolutionProfile {
public:
  explicit RevolutionProfile(std::vector<RevolutionSlab> slabs);

  // Sorted by station, not overlapping; gaps hold no material.
  const std::vector<RevolutionSlab> &slabs() const { return mSlabs; }
  bool isEmpty() const { return mSlabs.empty(); }
  // Largest station or radius: the scale the tolerances follow.
  double size() const;
  // The body, made once and shared by every placement of this profile, and
  // the frame it was made on (madeOn; its Z the axis, stations measured
  // from its origin): the frame asked with when first made for one slab,
  // the world's (the profile in the XZ plane, x = r, z = t) otherwise.
  const TopoDS_Shape &sharedShape(const gp_Ax3 &frame, gp_Ax3 &madeOn) const;

private:
  std::vector<RevolutionSlab> mSlabs;
  mutable TopoDS_Shape mShape;
  mutable gp_Ax3 mMadeOn;
  mutable bool mShapeMade = false;
};

class RevolutionBody {
public:
  enum Operation { kUnite, kIntersect, kSubtract };

  RevolutionBody() = default;
  RevolutionBody(std::shared_ptr<const RevolutionProfile> profile, const gp_Ax3 &frame);

  const std::shared_ptr<const RevolutionProfile> &profile() const { return mProfile; }
  // Right-handed; its Z axis is the axis, stations are measured from its
  // origin.
  const gp_Ax3 &frame() const { return mFrame; }
  bool isValid() const { return mProfile != nullptr; }

  // A frustum about Z from -height/2 (radius r0) to +height/2 (radius r1),
  // of the world's frame or the one given.
  static bool frustum(double height, double r0, double r1, RevolutionBody &out);
  static bool frustum(double height, double r0, double r1, const gp_Ax3 &frame,
                      RevolutionBody &out);
  // A planar face bounded by straight edges turned a full turn about an
  // axis in its plane; false for any other profile (arcs, sections that
  // would be two rings).
  static bool revolvedFace(const TopoDS_Face &profile, const gp_Ax1 &axis, RevolutionBody &out);
  // A disc carried straight along its own normal: a cylinder.
  static bool circlePrism(const TopoDS_Face &profile, const gp_Vec &travel, RevolutionBody &out);

  // Rigid motions, uniform scalings and mirrors (a mirrored solid of
  // revolution is the same solid about the mirrored axis).
  RevolutionBody transformed(const gp_Trsf &transform) const;

  // False when the operation is not worked out on the profiles: axes that
  // differ, or a result whose section somewhere would be two rings. A
  // result without material is a success with empty set.
  static bool combine(Operation operation, const RevolutionBody &a, const RevolutionBody &b,
                      RevolutionBody &out, bool &empty);

  // The tight box, worked out from the profile: a solid of revolution
  // reaches furthest at the rims of its slabs' ends.
  bool box(gp_Pnt &low, gp_Pnt &high) const;

  // The B-rep: the profile's shared body placed on the frame (geometry
  // shared, not copied). Null when the kernel cannot make it.
  TopoDS_Shape shape() const;

private:
  std::shared_ptr<const RevolutionProfile> mProfile;
  gp_Ax3 mFrame;
};

} // namespace velmora
