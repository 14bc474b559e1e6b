// Between the host's geometry values and the kernel's.
#pragma once

#include "platform/ge/AcGeMatrix3d.h"
#include "platform/ge/AcGePoint3d.h"
#include "platform/ge/AcGeVector3d.h"

#include <gp_Dir.hxx>
#include <gp_Pnt.hxx>
#include <gp_Trsf.hxx>
#include <gp_Vec.hxx>

namespace velmora {

inline gp_Pnt toGp(const AcGePoint3d &p) { return gp_Pnt(p.x, p.y, p.z); }
inline gp_Vec toGp(const AcGeVector3d &v) { return gp_Vec(v.x, v.y, v.z); }
inline AcGePoint3d toGe(const gp_Pnt &p) { return AcGePoint3d(p.X(), p.Y(), p.Z()); }
inline AcGeVector3d toGe(const gp_Vec &v) { return AcGeVector3d(v.X(), v.Y(), v.Z()); }
inline AcGeVector3d toGe(const gp_Dir &d) { return AcGeVector3d(d.X(), d.Y(), d.Z()); }

// Values the kernel can work with: finite and well short of the magnitude
// it treats as unbounded (beyond it its arithmetic overflows).
constexpr double kKernelRange = 1.0e99;
bool inKernelRange(double value);
bool inKernelRange(const AcGePoint3d &p);
// Every entry finite.
bool isFinite(const AcGeMatrix3d &m);

// False for a vector too short to have a direction.
bool toDirection(const AcGeVector3d &v, gp_Dir &direction);

// Rigid motions, uniform scalings and mirrors; false for anything else
// (non-uniform scaling, shear, projection, a singular matrix).
bool toRigidTransform(const AcGeMatrix3d &m, gp_Trsf &transform);

} // namespace velmora
