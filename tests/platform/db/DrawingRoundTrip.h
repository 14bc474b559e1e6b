// Save, open and save again, for round-trip tests of any area:
//   #include "tests/platform/db/DrawingRoundTrip.h"
//   auto trip = velmora::testing::roundTripDrawing(db);
//   EXPECT_EQ(trip.status, Acad::eOk) << trip.message;
//   EXPECT_EQ(trip.first, trip.second);
#pragma once

#include "platform/db/AcDbDatabase.h"
#include "platform/db/DrawingFile.h"

#include <memory>
#include <string>

namespace velmora::testing {

struct DrawingRoundTrip {
  Acad::ErrorStatus status = Acad::eOk;
  std::string message;
  std::string first;  // the drawing as saved
  std::string second; // the reopened drawing as saved again
  std::unique_ptr<AcDbDatabase> reopened;
  DrawingFile::ReadInfo info;
};

inline DrawingRoundTrip roundTripDrawing(AcDbDatabase *db) {
  DrawingRoundTrip trip;
  trip.status = DrawingFile::write(db, trip.first, &trip.message);
  if (trip.status != Acad::eOk)
    return trip;
  trip.reopened = std::make_unique<AcDbDatabase>(false, true);
  trip.status = DrawingFile::read(trip.first, trip.reopened.get(), &trip.message, &trip.info);
  if (trip.status != Acad::eOk)
    return trip;
  trip.status = DrawingFile::write(trip.reopened.get(), trip.second, &trip.message);
  return trip;
}

} // namespace velmora::testing
