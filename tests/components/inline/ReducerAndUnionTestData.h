// Reducers and unions with their dimension arrays built from named parts,
// for the tests of both classes.
#pragma once

#include "components/inline/ReducerComponent.h"
#include "components/inline/UnionsComponent.h"

#include <vector>

namespace inlinetest {

// One end-type block: the code, its overall length, the outer diameter of
// the end (flanged ends keep it at 4, others at 6) and the pipe engagement;
// an engagement shorter than the length moves the connection point out by
// the difference. A custom block with the forced-length flag follows when
// asked.
struct EndType {
  int code = 55;
  double length = 0.0;
  double outer = 0.0;
  double engagement = 0.0;
  bool forcedLength = false;
};

inline void appendEndType(std::vector<double> &values, int connection, const EndType &end) {
  const double marker = -3000.0 - 1000.0 * connection;
  const bool engaged = end.engagement > 0.0;
  const double face = end.code == 2 ? end.outer : 0.0;
  const double other = end.code == 2 ? 0.0 : end.outer;
  const std::vector<double> block = {marker,
                                     double(end.code),
                                     0.0,
                                     end.length,
                                     0.0,
                                     face,
                                     0.0,
                                     other,
                                     0.0,
                                     end.engagement,
                                     engaged ? 1.0 : 0.0,
                                     engaged ? 1.0 : 0.0,
                                     marker};
  values.insert(values.end(), block.begin(), block.end());
  if (end.forcedLength) {
    const std::vector<double> custom = {marker, -1.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 1.0, marker};
    values.insert(values.end(), custom.begin(), custom.end());
  }
}

inline AcArray<double> toArray(const std::vector<double> &values) {
  AcArray<double> array;
  for (double v : values)
    array.append(v);
  return array;
}

// The head, the two end preparations, the wall thicknesses when given and
// the end types of connections 0 and 1.
inline AcArray<double> geoData(const std::vector<double> &head, const EndType &start = {},
                               const EndType &end = {}, int startPrep = 0, int endPrep = 0,
                               double mainWall = 0.0, double reducedWall = 0.0) {
  std::vector<double> values = head;
  for (double v : {-2000.0, double(startPrep), double(endPrep), -2000.0})
    values.push_back(v);
  if (mainWall > 0.0 || reducedWall > 0.0)
    for (double v : {-1000.0, mainWall, reducedWall, -1000.0})
      values.push_back(v);
  appendEndType(values, 0, start);
  appendEndType(values, 1, end);
  return toArray(values);
}

// The members the data record fills, set directly.
template <class Component> class Placed : public Component {
public:
  Placed(int type, const AcArray<double> &values, const AcGePoint3d &start = AcGePoint3d::kOrigin,
         const AcGeVector3d &direction = AcGeVector3d::kXAxis,
         const AcGeVector3d &normal = AcGeVector3d::kZAxis) {
    this->set_component_type(type);
    this->setGeoData(values, 1);
    this->setStartPointToDraw(start);
    this->setDirection(direction);
    this->setNormal(normal);
    bool approximated = false;
    this->setProgramCode(this->getProgramCodeByCompTypeAndEndType(approximated));
  }
  void setIncludeEndtype(bool include) { this->includeEndtype = include; }
  void recode() {
    bool approximated = false;
    this->setProgramCode(this->getProgramCodeByCompTypeAndEndType(approximated));
  }
};

using Reducer = Placed<ReducerComponent>;
using Union = Placed<UnionsComponent>;

} // namespace inlinetest
