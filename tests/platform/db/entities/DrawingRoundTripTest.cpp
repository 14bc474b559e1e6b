// Every host entity kind through a drawing file: save, open and save again
// gives the same bytes; damaged records are refused, never half read.
#include "EntityTestSupport.h"

#include "platform/db/AcDbDatabase.h"
#include "platform/db/DrawingFile.h"
#include "platform/db/MemoryFiler.h"
#include "platform/db/ModelSpace.h"
#include "platform/db/entities/AcDb2dPolyline.h"
#include "platform/db/entities/AcDb3dPolyline.h"
#include "platform/db/entities/AcDbArc.h"
#include "platform/db/entities/AcDbCircle.h"
#include "platform/db/entities/AcDbEllipse.h"
#include "platform/db/entities/AcDbHatch.h"
#include "platform/db/entities/AcDbLine.h"
#include "platform/db/entities/AcDbMText.h"
#include "platform/db/entities/AcDbPoint.h"
#include "platform/db/entities/AcDbPolyline.h"
#include "platform/db/entities/AcDbSpline.h"
#include "platform/db/entities/AcDbText.h"
#include "platform/ge/AcGeCircArc2d.h"
#include "platform/ge/AcGeEllipArc2d.h"
#include "platform/ge/AcGeLineSeg2d.h"
#include "platform/rx/AcRxClass.h"
#include "platform/gi/RecordingDraw.h"

#include <cstring>
#include <limits>

#include <functional>
#include <memory>

namespace {

// Checks that entities survive being written and read, both in whole drawing files and as single
// records held in a MemoryFiler. Four of the six tests loop over the factories from everyKind, and
// the other two build their own entities around one particular damaged value. The record tests
// write fields with dwgOutFields, and where damage is tested they harm the bytes or the filer and
// hand them to dwgInFields of another entity. Sound data is compared byte for byte after a second
// write. Harmed data must either be refused or leave an entity that still answers calls, which
// exercise tries out.
constexpr double kPi = 3.14159265358979323846;

// Lets the samples give vertices as brace lists where the entity constructors take an
// AcGePoint3dArray. A local array named points hides this function in exercise and in the absurd
// value test.
AcGePoint3dArray points(std::initializer_list<AcGePoint3d> list) {
  AcGePoint3dArray out;
  for (const AcGePoint3d &p : list)
    out.append(p);
  return out;
}

// One of each host entity kind, with fields away from their defaults.
std::vector<std::function<AcDbEntity *()>> everyKind() {
  // The order matters: the round trip test opens entities by their index here, with 7 the fit
  // point spline, 9 the text, 11 the hatch and 13 the null ellipse. Put new kinds at the end or
  // adjust those indexes. Each call of a factory makes a new object that the caller must own or
  // hand to a database.
  return {
      [] {
        auto *e = new AcDbLine(AcGePoint3d(1, 2, 3), AcGePoint3d(4, 5, 6));
        e->setThickness(0.5);
        e->setColorIndex(1);
        return e;
      },
      [] { return new AcDbCircle(AcGePoint3d(1, 1, 0), AcGeVector3d(0, 1, 1), 2.5); },
      [] { return new AcDbArc(AcGePoint3d(0, 0, 1), AcGeVector3d::kZAxis, 3.0, 0.25, 4.0); },
      [] { return new AcDbEllipse(AcGePoint3d(2, 0, 0), AcGeVector3d::kZAxis, AcGeVector3d(0, 4, 0), 0.3, 1.0, 5.0); },
      [] {
        auto *e = new AcDbPolyline();
        // A bulge is the tangent of a quarter of the arc's included angle, negative for clockwise.
        // So 0.5 gives about 106 degrees and -0.25 about 56 degrees the other way, while the third
        // vertex keeps the default bulge and widths.
        e->addVertexAt(0, AcGePoint2d(0, 0), 0.5, 0.1, 0.2);
        e->addVertexAt(1, AcGePoint2d(3, 0), -0.25);
        e->addVertexAt(2, AcGePoint2d(3, 3));
        e->setClosed(true);
        e->setElevation(2.0);
        // With the normal pointing down, the polyline's own coordinates differ from world ones:
        // elevation 2.0 along this normal lies at world z -2.
        e->setNormal(AcGeVector3d(0, 0, -1));
        return e;
      },
      [] {
        AcGeDoubleArray bulges;
        bulges.append(0.3);
        auto *e = new AcDb2dPolyline(AcDb::k2dFitCurvePoly, points({{0, 0, 0}, {1, 1, 0}, {2, 0, 0}}), 1.5,
                                     Adesk::kFalse, 0.1, 0.2, &bulges);
        return e;
      },
      [] { return new AcDb3dPolyline(AcDb::k3dSimplePoly, points({{0, 0, 0}, {1, 2, 3}, {4, 5, 6}}), Adesk::kTrue); },
      [] { return new AcDbSpline(points({{0, 0, 0}, {1, 1, 0}, {2, 0, 1}, {3, 1, 0}})); },
      [] {
        AcGeDoubleArray knots, weights;
        for (double k : {0.0, 0.0, 0.0, 1.0, 1.0, 1.0})
          knots.append(k);
        for (double w : {1.0, 0.7071067811865476, 1.0})
          weights.append(w);
        // A quarter of the unit circle as a rational quadratic: the middle weight is the cosine of
        // 45 degrees. Three control points and degree 2 need 3 + 2 + 1 = 6 knots. This spline is
        // given by control points, while the one before it is given by fit points.
        return new AcDbSpline(2, Adesk::kTrue, Adesk::kFalse, Adesk::kFalse, points({{1, 0, 0}, {1, 1, 0}, {0, 1, 0}}),
                              knots, weights);
      },
      [] {
        // The last character lies outside ASCII, so the text also tests how wide characters are
        // written and read.
        auto *e = new AcDbText(AcGePoint3d(1, 1, 0), L"NPS 4\" \x00e9", AcDbObjectId::kNull, 2.5, kPi / 4);
        e->setHorizontalMode(AcDb::kTextCenter);
        e->setVerticalMode(AcDb::kTextVertMid);
        e->setAlignmentPoint(AcGePoint3d(2, 2, 0));
        e->setWidthFactor(0.8);
        return e;
      },
      [] {
        auto *e = new AcDbMText();
        e->setLocation(AcGePoint3d(5, 5, 0));
        e->setContents(L"LINE 1\\PLINE 2");
        e->setTextHeight(1.25);
        e->setWidth(10.0);
        e->setAttachment(AcDbMText::kMiddleCenter);
        e->setBackgroundFill(true);
        AcCmColor color;
        color.setColorIndex(3);
        e->setBackgroundFillColor(color);
        return e;
      },
      [] {
        auto *e = new AcDbHatch();
        e->setPattern(AcDbHatch::kPreDefined, L"SOLID");
        e->setElevation(0.5);
        AcGeCircArc2d ring(AcGePoint2d(0, 0), 1.0);
        AcGeEllipArc2d oval(AcGePoint2d(5, 0), AcGeVector2d(1, 0), AcGeVector2d(0, 1), 2.0, 1.0);
        AcGeLineSeg2d side(AcGePoint2d(0, 0), AcGePoint2d(1, 0));
        AcGeVoidPointerArray edges;
        AcGeIntArray types;
        // The edge array holds plain addresses of the locals above, and types runs parallel to it,
        // one entry per edge. Both are emptied together before the second loop so that they stay
        // in step; removing a pointer does not touch the curve.
        edges.append(&ring);
        types.append(AcDbHatch::kCirArc);
        e->appendLoop(AcDbHatch::kDefault, edges, types);
        edges.removeAll();
        types.removeAll();
        edges.append(&oval);
        types.append(AcDbHatch::kEllArc);
        edges.append(&side);
        types.append(AcDbHatch::kLine);
        e->appendLoop(AcDbHatch::kExternal, edges, types);
        AcGePoint2dArray vertices;
        vertices.append(AcGePoint2d(10, 0));
        vertices.append(AcGePoint2d(12, 0));
        vertices.append(AcGePoint2d(12, 2));
        AcGeDoubleArray bulges;
        bulges.append(0.0);
        // Bulge 1.0 is the tangent of 45 degrees, a half circle: the side from (12, 0) to (12, 2)
        // becomes an arc of radius 1. The 0.0 before it keeps the first side straight.
        bulges.append(1.0);
        e->appendLoop(AcDbHatch::kDefault, vertices, bulges);
        return e;
      },
      [] { return new AcDbPoint(AcGePoint3d(7, 8, 9)); },
      // A null ellipse and a null circle are kept as they are.
      [] { return new AcDbEllipse(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, AcGeVector3d(1, 0, 0), 1.2); },
      [] { return new AcDbCircle(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, 0.0); },
  };
}

TEST(DrawingRoundTrip, EveryHostEntityKindSavesOpensAndSavesToTheSameBytes) {
  AcDbDatabase db;
  for (const auto &make : everyKind())
    ASSERT_EQ(velmora::appendToModelSpace(&db, make()), Acad::eOk);
  std::string first, message;
  ASSERT_EQ(velmora::DrawingFile::write(&db, first, &message), Acad::eOk) << message;

  // Passing false leaves out the default contents of a new database, so what it holds comes from
  // the read.
  AcDbDatabase back(false);
  velmora::DrawingFile::ReadInfo info;
  ASSERT_EQ(velmora::DrawingFile::read(first, &back, &message, &info), Acad::eOk) << message;
  // A record kept as a proxy could also be saved again to the same bytes, so the comparison below
  // says something about the real entity classes only when this count is zero.
  EXPECT_EQ(info.proxies, 0);
  const std::vector<AcDbObjectId> ids = velmora::modelSpaceEntityIds(&back);
  // Must stop the test on a mismatch, since the fixed indexes below reach up to 13.
  ASSERT_EQ(ids.size(), everyKind().size());

  std::string second;
  ASSERT_EQ(velmora::DrawingFile::write(&back, second, &message), Acad::eOk) << message;
  // Comparing inside EXPECT_TRUE keeps a mismatch from printing two whole binary files.
  EXPECT_TRUE(first == second);

  // A few fields read back by their meaning.
  AcDbSpline *spline = nullptr;
  ASSERT_EQ(acdbOpenObject(spline, ids[7], AcDb::kForRead), Acad::eOk);
  EXPECT_TRUE(spline->hasFitData());
  EXPECT_EQ(spline->numFitPoints(), 4);
  // An object opened by id stays open until it is closed, so each one is closed before the
  // database goes away.
  spline->close();
  AcDbHatch *hatch = nullptr;
  ASSERT_EQ(acdbOpenObject(hatch, ids[11], AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(hatch->numLoops(), 3);
  EXPECT_TRUE(hatch->isSolidFill());
  hatch->close();
  AcDbText *text = nullptr;
  ASSERT_EQ(acdbOpenObject(text, ids[9], AcDb::kForRead), Acad::eOk);
  EXPECT_STREQ(text->textStringConst(), L"NPS 4\" \x00e9");
  text->close();
  AcDbEllipse *null = nullptr;
  ASSERT_EQ(acdbOpenObject(null, ids[13], AcDb::kForRead), Acad::eOk);
  EXPECT_TRUE(null->isNull());
  null->close();
}

TEST(DrawingRoundTrip, AFailedItemAnywhereInARecordIsRefusedAndChangesNothing) {
  for (const auto &make : everyKind()) {
    std::unique_ptr<AcDbEntity> entity(make());
    velmora::MemoryFiler out(AcDb::kFileFiler);
    ASSERT_EQ(entity->dwgOutFields(&out), Acad::eOk) << entity->isA()->name();
    const int items = out.itemCount();
    // Items are counted from 1, so n runs up to and including itemCount. Target and filers are
    // made anew for each n, so one failure cannot affect the next case.
    for (int n = 1; n <= items; ++n) {
      std::unique_ptr<AcDbEntity> target(make());
      velmora::MemoryFiler before(AcDb::kFileFiler);
      target->dwgOutFields(&before);
      velmora::MemoryFiler in(AcDb::kFileFiler);
      in.setBytes(out.bytes());
      in.failItem(n);
      EXPECT_NE(target->dwgInFields(&in), Acad::eOk) << entity->isA()->name() << " item " << n;
      // The fields of the record's own level stay as they were.
      velmora::MemoryFiler after(AcDb::kFileFiler);
      target->dwgOutFields(&after);
      EXPECT_TRUE(before.bytes() == after.bytes()) << entity->isA()->name() << " item " << n;
    }
  }
}

TEST(DrawingRoundTrip, ClonesCarryEveryField) {
  for (const auto &make : everyKind()) {
    std::unique_ptr<AcDbEntity> entity(make());
    // The cast gives null for an object that is not an entity, which the assertion below catches
    // before the copy is used.
    std::unique_ptr<AcDbEntity> copy(AcDbEntity::cast(entity->clone()));
    ASSERT_NE(copy, nullptr) << entity->isA()->name();
    velmora::MemoryFiler a(AcDb::kFileFiler), b(AcDb::kFileFiler);
    entity->dwgOutFields(&a);
    copy->dwgOutFields(&b);
    // Equality is judged by the written record, so a field that dwgOutFields does not write is not
    // covered here.
    EXPECT_TRUE(a.bytes() == b.bytes()) << entity->isA()->name();
  }
}

// The bytes of a double where a record holds it, replaced by another value.
std::string withDoubleReplaced(std::string bytes, double from, double to) {
  char a[8], b[8];
  std::memcpy(a, &from, 8);
  std::memcpy(b, &to, 8);
  // Finds the first match only, so the value sought must occur once in the record. In the ellipse
  // below 1.25 is only the start angle, whereas 2.0 is both the major axis length and the end
  // angle. Eight bytes replace eight, so the record keeps its length and its item types. If
  // nothing matches, the check fails and the bytes come back unchanged.
  const size_t at = bytes.find(std::string(a, 8));
  EXPECT_NE(at, std::string::npos);
  if (at != std::string::npos)
    bytes.replace(at, 8, std::string(b, 8));
  return bytes;
}

TEST(DrawingRoundTrip, WellTypedButAbsurdValuesReadBackAsNullShapes) {
  // 1e300 is finite, so a check for NaN and infinity alone would let it through. As an angle it
  // means nothing, because neighbouring doubles of that size lie much further apart than a full
  // turn.
  const double unusual[] = {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(), 1e300};
  for (double bad : unusual) {
    AcDbEllipse ellipse(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, AcGeVector3d(2, 0, 0), 0.5, 1.25, 2.0);
    velmora::MemoryFiler out(AcDb::kFileFiler);
    ASSERT_EQ(ellipse.dwgOutFields(&out), Acad::eOk);
    velmora::MemoryFiler in(AcDb::kFileFiler);
    in.setBytes(withDoubleReplaced(out.bytes(), 1.25, bad));
    AcDbEllipse back;
    // The read itself succeeds because the item is still a proper double; the bad value shows only
    // in isNull.
    ASSERT_EQ(back.dwgInFields(&in), Acad::eOk);
    EXPECT_TRUE(back.isNull()) << bad;
    velmora::RecordingDraw rec;
    back.worldDraw(rec.asWorldDraw());
    EXPECT_TRUE(rec.entries().empty());
    AcDbLine line(AcGePoint3d(-5, 0, 0), AcGePoint3d(5, 0, 0));
    AcGePoint3dArray points;
    line.intersectWith(&back, AcDb::kOnBothOperands, points);
    EXPECT_TRUE(points.isEmpty());

    AcDbArc arc(AcGePoint3d(0, 0, 0), 1.0, 1.25, 2.0);
    velmora::MemoryFiler arcOut(AcDb::kFileFiler);
    ASSERT_EQ(arc.dwgOutFields(&arcOut), Acad::eOk);
    velmora::MemoryFiler arcIn(AcDb::kFileFiler);
    arcIn.setBytes(withDoubleReplaced(arcOut.bytes(), 1.25, bad));
    AcDbArc arcBack;
    ASSERT_EQ(arcBack.dwgInFields(&arcIn), Acad::eOk);
    // Whatever the arc makes of it, asking it things stays safe.
    AcDbIntArray ids;
    // Steps through the snap modes as integers, from End to Near inclusive. No result is checked
    // from here on, only that the calls return.
    for (int mode = AcDb::kOsModeEnd; mode <= AcDb::kOsModeNear; ++mode)
      arcBack.getOsnapPoints(static_cast<AcDb::OsnapMode>(mode), 0, AcGePoint3d(0, 2, 0), AcGePoint3d(3, 0, 0),
                             AcGeMatrix3d::kIdentity, points, ids);
    line.intersectWith(&arcBack, AcDb::kExtendBoth, points);
    AcDbExtents extents;
    arcBack.getGeomExtents(extents);
  }
}

// Whatever a damaged record reads back as, the entity answers safely.
void exercise(AcDbEntity &entity) {
  // Calls drawing, extents, snapping, intersection and explode without looking at their results;
  // the test passes if they all return.
  velmora::RecordingDraw rec;
  entity.worldDraw(rec.asWorldDraw());
  AcDbExtents extents;
  entity.getGeomExtents(extents);
  AcGePoint3dArray points;
  AcDbIntArray ids;
  entity.getOsnapPoints(AcDb::kOsModeNear, 0, AcGePoint3d(1, 1, 0), AcGePoint3d(2, 0, 0), AcGeMatrix3d::kIdentity,
                        points, ids);
  entity.getOsnapPoints(AcDb::kOsModeTan, 0, AcGePoint3d(1, 1, 0), AcGePoint3d(2, 0, 0), AcGeMatrix3d::kIdentity,
                        points, ids);
  AcDbLine probe(AcGePoint3d(-10, 0.5, 0), AcGePoint3d(10, 0.5, 0));
  probe.intersectWith(&entity, AcDb::kExtendBoth, points);
  AcDbVoidPtrArray parts;
  // Explode hands over new entities as void pointers that the caller owns. They are cast back
  // before deletion so that the right destructor runs.
  if (entity.explode(parts) == Acad::eOk)
    for (int i = 0; i < parts.length(); ++i)
      delete static_cast<AcDbEntity *>(parts[i]);
}

// The last vertex is where nothing after it would trip the read: an unknown
// vertex kind there must still refuse the whole polyline.
TEST(DrawingRoundTrip, AnUnknownKindOfTheLastVertexRefusesThePolyline) {
  const std::vector<std::function<AcDbEntity *()>> polylines = {
      [] { return new AcDb2dPolyline(AcDb::k2dSimplePoly, points({{0, 0, 0}, {1, 1, 0}, {2, 0, 0}})); },
      [] { return new AcDb3dPolyline(AcDb::k3dSimplePoly, points({{0, 0, 0}, {1, 2, 3}, {4, 5, 6}})); }};
  for (const auto &make : polylines) {
    std::unique_ptr<AcDbEntity> entity(make());
    velmora::MemoryFiler out(AcDb::kFileFiler);
    ASSERT_EQ(entity->dwgOutFields(&out), Acad::eOk);
    // The record ends with two Int32 items: the last vertex's kind and the
    // count of vertex ids.
    const std::vector<velmora::FilerItem> items = out.items();
    // Keeps size() - 2 from wrapping round. The kind checks after it make sure that the byte
    // changed below belongs to the item intended.
    ASSERT_GE(items.size(), 2u);
    ASSERT_EQ(items[items.size() - 2].kind, velmora::FilerItemKind::Int32);
    ASSERT_EQ(items.back().kind, velmora::FilerItemKind::Int32);
    std::string broken = out.bytes();
    // The index fits items stored as one kind byte and four value bytes, low byte first. The last
    // item then fills the final 5 bytes, the one before it starts at size - 10, and its value
    // starts at size - 9, so the vertex kind becomes 99.
    broken[broken.size() - 9] = 99;

    std::unique_ptr<AcDbEntity> target(make());
    AcGePoint3dArray before, after;
    target->getStretchPoints(before);
    velmora::MemoryFiler in(AcDb::kFileFiler);
    in.setBytes(broken);
    // This exact status matters: it asks for the object to be kept as a proxy instead of reporting
    // a broken file.
    EXPECT_EQ(target->dwgInFields(&in), Acad::eMakeMeProxy) << target->isA()->name();
    target->getStretchPoints(after);
    std::vector<AcGePoint3d> expected;
    for (int i = 0; i < before.length(); ++i)
      expected.push_back(before[i]);
    EXPECT_TRUE(entity_test::samePoints(after, expected)) << target->isA()->name();
  }
}

TEST(DrawingRoundTrip, TruncatedOrFlippedRecordsNeverCrash) {
  for (const auto &make : everyKind()) {
    std::unique_ptr<AcDbEntity> entity(make());
    velmora::MemoryFiler out(AcDb::kFileFiler);
    ASSERT_EQ(entity->dwgOutFields(&out), Acad::eOk);
    const std::string bytes = out.bytes();
    // Each position gives two cases: the record cut to its first n bytes, from empty up to one
    // byte short, and the whole record with byte n changed. XOR with 0x5A always changes the byte;
    // 0, for instance, becomes 90.
    for (size_t n = 0; n < bytes.size(); ++n) {
      for (int damage = 0; damage < 2; ++damage) {
        std::string broken = bytes;
        if (damage == 0)
          broken.resize(n);
        else
          broken[n] = static_cast<char>(broken[n] ^ 0x5A);
        std::unique_ptr<AcDbEntity> target(make());
        velmora::MemoryFiler in(AcDb::kFileFiler);
        in.setBytes(broken);
        // A changed byte may still form a valid record with other values, so success is allowed
        // here, and only then is the entity exercised.
        if (target->dwgInFields(&in) == Acad::eOk)
          exercise(*target);
      }
    }
  }
}

} // namespace
