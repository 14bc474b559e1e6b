// Every in-line valve filed into a drawing and read back: its data comes
// back value for value, and the body the entity rebuilds on reading is the
// one it had.
#include "ValveSamples.h"

#include "entity/Velmora_Plant_Component.h"
#include "platform/db/AcDbDatabase.h"
#include "platform/db/DrawingFile.h"
#include "platform/db/ModelSpace.h"
#include "support/BodyMeasures.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace velmora::test;

class ValveRecord : public ValveFixture {};

// D 2, L 10 (the gage: neck 1, square 2, OAL 10, end port 1; the rotary:
// Len 8), buttweld or socket-weld ends.
std::unique_ptr<Velmora_Plant_Component> valveOfType(int type) {
  // A unique_ptr owns the component until the caller files it, while the data pointer taken below
  // is only borrowed from it. The data object is fetched after createNewGeoParam has been given
  // the type, and it is used without a null check.
  auto component = std::make_unique<Velmora_Plant_Component>(17, CString(L"record"));
  component->createNewGeoParam(type, false);
  PipingCompData *data = component->getComDataForWrite();
  std::vector<double> values = {2.0, 2.0, 2.0, 10.0, 1.5, 0.5};
  if (type == 50)
    values = {2.0, 2.0, 1.0, 2.0, 10.0, 1.0, 0.5};
  if (type == 53)
    values = {2.0, 2.0, 0.0, 8.0, 1.5};
  // The ends go on only now because the assignments for types 50 and 53 replace the whole vector.
  // Each end adds 13 values, so the usual head of 6 grows to 32.
  const int end0 = type == 49 ? 14 : 1;
  const int end1 = type == 49 ? 14 : (type == 50 ? 18 : 1);
  appendValveEnd(values, 0, {end0, 0.5});
  appendValveEnd(values, 1, {end1, 0.5});
  AcArray<double> array;
  for (double v : values)
    array.append(v);
  data->setGeoData(array, 2);
  data->setSystemMeasure(2);
  data->setDrawMode(3);
  data->setStartPointToDraw(AcGePoint3d(1, 2, 3));
  data->setDirection(AcGeVector3d::kYAxis);
  data->setNormal(AcGeVector3d::kZAxis);
  bool fallback = false;
  // Asked for last, when the type and the end blocks it depends on are in place. The fallback flag
  // is not looked at here.
  data->setProgramCode(data->getProgramCodeByCompTypeAndEndType(fallback));
  return component;
}

TEST_F(ValveRecord, EveryInlineValveComesBackWithItsBody) {
  for (int type : {40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 53}) {
    SCOPED_TRACE(type);
    AcDbDatabase db;
    auto made = valveOfType(type);
    ASSERT_TRUE(made->updateSolid());
    const double volume = volumeOf(*made);
    EXPECT_GT(volume, 0.0);
    // Values, code and volume are taken while the component is still held, because made is null
    // once release() has handed it to the database.
    AcArray<double> values;
    made->getComDataForRead()->getGeoData(values);
    const int code = made->getComDataForRead()->getProgramCode();
    AcDbObjectId id;
    ASSERT_EQ(velmora::appendToModelSpace(&db, made.release(), &id), Acad::eOk);

    std::string saved, message;
    ASSERT_EQ(velmora::DrawingFile::write(&db, saved, &message), Acad::eOk) << message;
    // Built without the default drawing content, as a database that is about to be filled from a
    // file has to be.
    AcDbDatabase reread(false, true);
    ASSERT_EQ(velmora::DrawingFile::read(saved, &reread, &message), Acad::eOk) << message;
    const std::vector<AcDbObjectId> ids = velmora::modelSpaceEntityIds(&reread);
    ASSERT_EQ(ids.size(), 1u);
    Velmora_Plant_Component *read = nullptr;
    ASSERT_EQ(acdbOpenObject(read, ids[0], AcDb::kForRead), Acad::eOk);
    const PipingCompData *data = read->getComDataForRead();
    ASSERT_NE(data, nullptr);
    AcArray<double> after;
    data->getGeoData(after);
    // The lengths must agree before the loop, which indexes both arrays by the first one's length.
    ASSERT_EQ(after.length(), values.length());
    for (int i = 0; i < values.length(); ++i)
      EXPECT_DOUBLE_EQ(after[i], values[i]) << "index " << i;
    EXPECT_EQ(data->getProgramCode(), code);
    EXPECT_NEAR(volumeOf(*read), volume, 1e-6 * volume);
    // Closed within the pass, before the database that holds the entity goes out of scope.
    read->close();
  }
}

} // namespace
