// Where world points fall in a picture: projected in its view, the frame's
// least u at the left margin and its greatest v at the top, y growing
// downwards. Here, where every point of a large picture's placing can
// inline it.
#pragma once

#include "platform/ge/AcGePoint2d.h"
#include "platform/ge/AcGePoint3d.h"
#include "platform/gi/ViewProjection.h"

#include <cmath>

namespace velmora {

// Points past this (in drawing units) are no place in any drawing: a picture
// holding them would shrink all else to a dot, or overflow to numbers that
// are none. They are left out of pictures.
constexpr double kFarthestInPicture = 1.0e12;

inline bool showable(const AcGePoint2d &p) {
  return std::isfinite(p.x) && std::isfinite(p.y) && std::fabs(p.x) <= kFarthestInPicture &&
         std::fabs(p.y) <= kFarthestInPicture;
}

struct PictureFrame {
  ViewProjection view;
  double margin = 0.0;
  double scale = 1.0;
  double minU = 0.0;
  double maxV = 0.0;

  // False for a point that is no number in the picture.
  bool toPicture(const AcGePoint3d &p, double &x, double &y) const {
    const AcGePoint2d q = view.project(p);
    if (!showable(q))
      return false;
    x = margin + (q.x - minU) * scale;
    y = margin + (maxV - q.y) * scale;
    return std::isfinite(x) && std::isfinite(y);
  }
};

} // namespace velmora
