// The listing lines of a sanitary fitting.
#include "components/sanitary/SanitaryComponent.h"
#include "toolkit/ListingLines.h"

using namespace velmora::sanitary;

namespace {

// Asks the same test that drawing and insulation use to skip a body, so a "No" here marks a body
// that neither of them builds.
const wchar_t *validity(int type) {
  return SanitaryComponent::validBodyType(type) ? L"Yes" : L"No";
}

} // namespace

void SanitaryComponent::getPrintInfo(CStringArray &lines) const {
  // The caller's array is emptied first, so calling this again replaces the listing instead of
  // adding to it.
  lines.RemoveAll();
  CStringArray base;
  // The base class writes into an array of its own, which is then appended. Whatever it does to
  // its argument, the base lines come first and the fitting's lines follow.
  PipingCompData::getPrintInfo(base);
  lines.Append(base);
  // The slots are the host's non-const virtuals; listing changes nothing.
  auto *self = const_cast<SanitaryComponent *>(this);
  // The writer works on the caller's array, so it must be used only after the base lines are in
  // place for the order to hold.
  velmora::ListingLines out(lines);
  out.add(L"connections number: %d", getNumberConnections());
  out.add(L"main length  : %0.3f", getMainLen());
  // The geometry values are read by slot number: 2 to 7 here and 11 to 13 further down. Nothing
  // ties a label to its slot except these lines, so a change in the slot order has to be repeated
  // here.
  out.add(L"actual length: %0.3f", getGeoDataValueAt(2));
  out.add(L"total length : %0.3f", getTotalLen());
  out.add(L"OD           : %0.3f", getMainSizeOD());
  // This is the stored slot, while the line above prints what the getter answers. Both are listed,
  // so a difference between them can be seen.
  out.add(L"actual OD    : %0.3f", getGeoDataValueAt(3));
  out.add(L"yoke length  : %0.3f", getGeoDataValueAt(4));
  out.add(L"dist centr-centr: %0.3f", getGeoDataValueAt(5));
  out.add(L"dist centr-port : %0.3f", getGeoDataValueAt(6));
  out.add(L"dist centr-stem : %0.3f", getGeoDataValueAt(7));
  out.add(L"bodies number: %d", numOfBody());
  // Bodies are numbered from 1. All three are listed whatever the body count says, so a type set
  // beyond that count still shows.
  const int b1 = bodyTypeOf(1), b2 = bodyTypeOf(2), b3 = bodyTypeOf(3);
  out.add(L"BODY1: %d, is valid? :%s", b1, validity(b1));
  out.add(L"BODY2: %d, is valid? :%s", b2, validity(b2));
  out.add(L"BODY3: %d, is valid? :%s", b3, validity(b3));
  // The call needs an array to fill, but only the returned counts are printed; its contents are
  // not read here.
  AcArray<int> kinds;
  out.add(L"BODY1 connections: %d", getBodyNumConnection(b1, false, kinds));
  out.add(L"BODY2 connections: %d", getBodyNumConnection(b2, false, kinds));
  out.add(L"BODY3 connections: %d", getBodyNumConnection(b3, true, kinds));
  out.add(L"definite No : %0.3f", getDefiniteNo());
  out.add(L"turn length : %0.3f", getTurnLen());
  out.add(L"left length : %0.3f", getLeftLen());
  out.add(L"right length: %0.3f", getRightLen());
  // A U-bend adds five lines and other fittings a single one, so the lines after this block have
  // no fixed position in the listing.
  if (isUBend()) {
    out.point(L"Uben centr pnt (x,y,z): (%0.3f,%0.3f,%0.3f)", getCenUben());
    out.add(L"       first/second OD: %0.3f, %0.3f", getMainSizeOD(), getReduceSizeOD());
    out.add(L"       radius, angle  : %0.3f, %0.3f", getUbenRad(), getUbenAngle());
    out.add(L"       st, et lengths : %0.3f, %0.3f", getUbenStlen(), getUbenEtlen());
    out.add(L"       branch prj     : %0.3f", getUbenBranchPrj());
  } else {
    out.add(L"It is not Uben component");
  }
  out.point(L"end pnt for draw (x,y,z): (%0.3f,%0.3f,%0.3f)", self->getEndPoint());
  out.point(L"end pnt (x,y,z)         : (%0.3f,%0.3f,%0.3f)", self->getEndPoint());
  out.point(L"left pnt1 (x,y,z)       : (%0.3f,%0.3f,%0.3f)", self->getLeftPoint());
  out.point(L"right pnt1 (x,y,z)      : (%0.3f,%0.3f,%0.3f)", self->getRightPoint());
  out.point(L"left pnt2 (x,y,z)       : (%0.3f,%0.3f,%0.3f)", self->getLeft2Point());
  out.point(L"right pnt2 (x,y,z)      : (%0.3f,%0.3f,%0.3f)", self->getRight2Point());
  out.point(L"left pnt3 (x,y,z)       : (%0.3f,%0.3f,%0.3f)", self->getLeft3Point());
  out.point(L"right pnt3 (x,y,z)      : (%0.3f,%0.3f,%0.3f)", self->getRight3Point());
  out.vector(L"end vector (Vx,Vy,Vz)   : (%0.3f,%0.3f,%0.3f)", self->getEndVector());
  out.vector(L"left vector1 (Vx,Vy,Vz) : (%0.3f,%0.3f,%0.3f)", self->getLeftVector());
  out.vector(L"right vector1 (Vx,Vy,Vz): (%0.3f,%0.3f,%0.3f)", self->getRightVector());
  out.vector(L"left vector2 (Vx,Vy,Vz) : (%0.3f,%0.3f,%0.3f)", self->getLeft2Vector());
  out.vector(L"right vector2 (Vx,Vy,Vz): (%0.3f,%0.3f,%0.3f)", self->getRight2Vector());
  out.vector(L"left vector3 (Vx,Vy,Vz) : (%0.3f,%0.3f,%0.3f)", self->getLeft3Vector());
  out.vector(L"right vector3 (Vx,Vy,Vz): (%0.3f,%0.3f,%0.3f)", self->getRight3Vector());
  // Positions run in pairs: 0 and 1 are start and end, then body n has its left port at 2n and its
  // right port at 2n + 1. Body 2, for example, uses 4 and 5. The diameter lines below follow the
  // same numbering.
  out.add(L"start/end sizes   : %0.3f/%0.3f", getSizeAtPost(0), getSizeAtPost(1));
  out.add(L"left1/right1 sizes: %0.3f/%0.3f", getSizeAtPost(2), getSizeAtPost(3));
  out.add(L"left2/right2 sizes: %0.3f/%0.3f", getSizeAtPost(4), getSizeAtPost(5));
  out.add(L"left3/right3 sizes: %0.3f/%0.3f", getSizeAtPost(6), getSizeAtPost(7));
  // The start diameter is taken from the main OD and, on the next line, left1 from the reduced OD;
  // the other positions ask for the actual size by number.
  out.add(L"Dia at start/end connection    : %0.3f/%0.3f", getMainSizeOD(), getActualSizeAtPost(1));
  out.add(L"Dia at left1/right1 connections: %0.3f/%0.3f", getReduceSizeOD(),
          getActualSizeAtPost(3));
  out.add(L"Dia at left2/right2 connections: %0.3f/%0.3f", getActualSizeAtPost(4),
          getActualSizeAtPost(5));
  out.add(L"Dia at left3/right3 connections: %0.3f/%0.3f", getActualSizeAtPost(6),
          getActualSizeAtPost(7));
  out.add(L"Dia enhance at start/end connection    : %0.3f/%0.3f", getEnhaceActualSizeAtPost(0),
          getEnhaceActualSizeAtPost(1));
  out.add(L"Dia enhance at left1/right1 connections: %0.3f/%0.3f", getEnhaceActualSizeAtPost(2),
          getEnhaceActualSizeAtPost(3));
  out.add(L"Dia enhance at left2/right2 connections: %0.3f/%0.3f", getEnhaceActualSizeAtPost(4),
          getEnhaceActualSizeAtPost(5));
  out.add(L"Dia enhance at left3/right3 connections: %0.3f/%0.3f", getEnhaceActualSizeAtPost(6),
          getEnhaceActualSizeAtPost(7));
  out.add(L"sanitary angles (a1, a2, a3): %0.3f, %0.3f, %0.3f", getGeoDataValueAt(11),
          getGeoDataValueAt(12), getGeoDataValueAt(13));
  // These points are printed for valve assemblies as well. They depend on the local frame flag,
  // which this listing does not set.
  out.point(L"straight start pnt (x,y,z): (%0.3f,%0.3f,%0.3f)", getStraightStartPoint());
  out.point(L"straight end pnt (x,y,z): (%0.3f,%0.3f,%0.3f)", getStraightEndPoint());
  out.point(L"center pnt (x,y,z)      : (%0.3f,%0.3f,%0.3f)", centerPoint());
  out.point(L"mid pnt (x,y,z)         : (%0.3f,%0.3f,%0.3f)", midPoint());
}
