/*
 * Builds the nozzles that the tests share, handing each to the caller as its owner. One builder
 * fills the nozzle widely, the other sets four values and leaves the rest at their defaults.
 */
#include "NozzleSamples.h"

namespace velmora::testing {

std::unique_ptr<Velmora_Generic_Nozzle> makeFilledNozzle() {
  auto nozzle = std::make_unique<Velmora_Generic_Nozzle>();
  nozzle->setAllDataForNozzle(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0), L"Inlet", L"V-101", 6.0,
                              L"300#", 1.5, 7);
  nozzle->setSystemMeasure(2);
  nozzle->setRemoveXdata(true);
  nozzle->setEndType(2);
  // Neighbouring fields of one kind get different values, so two that were swapped in filing show
  // up in a comparison. The quarters are exact in binary and survive %g unchanged.
  nozzle->setIntegerSpareField2(12);
  nozzle->setIntegerSpareField3(13);
  nozzle->setDoubleSpareField1(1.25);
  nozzle->setDoubleSpareField2(2.25);
  nozzle->setDoubleSpareField3(3.25);
  nozzle->setCStringGasketCode(L"G-1");
  nozzle->setCStringBoltCode(L"B-2");
  nozzle->setCStringSpareField3(L"spare");
  nozzle->setPointSpareField1(AcGePoint3d(1, 2, 3));
  nozzle->setPointSpareField2(AcGePoint3d(4, 5, 6));
  nozzle->setPointSpareField3(AcGePoint3d(7, 8, 9));
  return nozzle;
}

// Sets no texts, flange data or neighbour, so those read as on a new nozzle.
std::unique_ptr<Velmora_Generic_Nozzle> makeNozzle(const AcGePoint3d &start, const AcGePoint3d &end,
                                                   double size, int systemMeasure) {
  auto nozzle = std::make_unique<Velmora_Generic_Nozzle>();
  nozzle->setStartPoint(start);
  nozzle->setEndPoint(end);
  nozzle->setNozzleSize(size);
  nozzle->setSystemMeasure(systemMeasure);
  return nozzle;
}

} // namespace velmora::testing
