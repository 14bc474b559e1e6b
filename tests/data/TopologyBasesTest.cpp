/*
 * Pins the geometry of each kind of component: where its connections lie, which way they face,
 * which of them reduce, and how stored end preparations move them. The first half runs tables of
 * cases through factories, so each case gets a fresh object behind the base class, first in the
 * default frame and then after a rotation and a mirror. The second half feeds raw geometry data to
 * pipes and checks the connection point, the body's end and the length of the end type against
 * each other. It also requires the combined read of a connection's end to match the single queries
 * exactly.
 */
#include "DataTestComponents.h"

#include "platform/ge/AcGeMatrix3d.h"
#include "platform/ge/AcGePlane.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace velmora::test;

namespace {

// The sine and cosine of 45 degrees: a leg of length 3 at that angle advances 3 * 0.7071, about
// 2.121, on both axes.
const double kHalfRoot2 = std::sqrt(0.5);

void expectPoint(const AcGePoint3d &actual, const AcGePoint3d &expected, const char *what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-9) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-9) << what;
  EXPECT_NEAR(actual.z, expected.z, 1e-9) << what;
}

void expectVector(const AcGeVector3d &actual, const AcGeVector3d &expected, const char *what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-9) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-9) << what;
  EXPECT_NEAR(actual.z, expected.z, 1e-9) << what;
}

// One component with its expected geometry in the default frame. Tests that move the component
// apply the same transform to these values instead of keeping a second table.
struct ConnectionCase {
  const char *name;
  // A factory and not an object, because the tests change what they get: they set the program code
  // and transform it.
  std::function<std::unique_ptr<PipingCompData>()> make;
  int programCode;
  std::vector<AcGePoint3d> points;   // connections 0.. in order
  std::vector<AcGeVector3d> vectors; // outward vectors in the same order
  AcGePoint3d turn;
};

// Returning the base pointer gives every instantiation the same signature, so all of them fit the
// std::function fields and can share one table.
template <typename T> std::unique_ptr<PipingCompData> make() { return std::make_unique<T>(); }

// Lengths: main 10, turn 4, left 3, right 2, wye end 5; the default frame
// has its side vector on +Y.
std::vector<ConnectionCase> defaultFrameCases() {
  const AcGeVector3d x(1, 0, 0), y(0, 1, 0);
  // Vectors point out of the component, so connection 0 faces -x, against the run. Program code 15
  // tilts the tee's branch to 45 degrees, which moves its end from (4, 3, 0) to about (6.121,
  // 2.121, 0).
  return {
      {"cap", make<CapLike>, 0, {{0, 0, 0}}, {-x}, {0, 0, 0}},
      {"pipe", make<PipeLike>, 1, {{0, 0, 0}, {10, 0, 0}}, {-x, x}, {5, 0, 0}},
      {"angle valve", make<AngleValveLike>, 0, {{0, 0, 0}, {10, 3, 0}}, {-x, y}, {10, 0, 0}},
      {"tee", make<TeeLike>, 0, {{0, 0, 0}, {10, 0, 0}, {4, 3, 0}}, {-x, x, y}, {4, 0, 0}},
      {"lateral",
       make<TeeLike>,
       15,
       {{0, 0, 0}, {10, 0, 0}, {4 + 3 * kHalfRoot2, 3 * kHalfRoot2, 0}},
       {-x, x, {kHalfRoot2, kHalfRoot2, 0}},
       {4, 0, 0}},
      {"wye",
       make<WyeLike>,
       0,
       {{0, 0, 0},
        {4 + 5 * kHalfRoot2, 5 * kHalfRoot2, 0},
        {4 + 3 * kHalfRoot2, -3 * kHalfRoot2, 0}},
       {-x, {kHalfRoot2, kHalfRoot2, 0}, {kHalfRoot2, -kHalfRoot2, 0}},
       {4, 0, 0}},
      {"cross",
       make<CrossLike>,
       0,
       {{0, 0, 0}, {10, 0, 0}, {4, 3, 0}, {4, -2, 0}},
       {-x, x, y, -y},
       {4, 0, 0}},
  };
}

TEST(TopologyBases, ConnectionPointsAndVectorsInTheDefaultFrame) {
  for (const ConnectionCase &c : defaultFrameCases()) {
    SCOPED_TRACE(c.name);
    std::unique_ptr<PipingCompData> data = c.make();
    data->setProgramCode(c.programCode);
    AcArray<int> connections;
    data->getListConnections(connections);
    // Fatal, since the loop below uses the component's own count to index the expected points and
    // vectors.
    ASSERT_EQ(connections.length(), static_cast<int>(c.points.size()));
    ASSERT_EQ(data->getNumberConnections(), connections.length());
    for (int k = 0; k < connections.length(); ++k) {
      EXPECT_EQ(connections[k], k);
      expectPoint(data->getConnectionPoint(k), c.points[k], "connection point");
      expectVector(data->getEndTypeConnectionVector(k), c.vectors[k], "outward vector");
    }
    expectPoint(data->getTurnPoint(), c.turn, "turn point");
  }
}

TEST(TopologyBases, RotatedMirroredFrameCarriesEveryPointAndVector) {
  // The right-hand factor acts first: the component is mirrored in the plane y = 1 and then
  // rotated about a skew axis. The mirror is what flips the side; a rotation alone would keep it.
  AcGeMatrix3d frame =
      AcGeMatrix3d::rotation(0.7, AcGeVector3d(1, 2, 3).normal(), AcGePoint3d(5, -1, 2)) *
      AcGeMatrix3d::mirroring(AcGePlane(AcGePoint3d(1, 1, 0), AcGeVector3d(0, 1, 0)));
  for (const ConnectionCase &c : defaultFrameCases()) {
    SCOPED_TRACE(c.name);
    std::unique_ptr<PipingCompData> moved = c.make();
    moved->setProgramCode(c.programCode);
    moved->transformBy(frame);
    EXPECT_EQ(moved->getTurnLeft(), 1) << "a mirror puts the side on the other hand";
    for (std::size_t k = 0; k < c.points.size(); ++k) {
      const int connection = static_cast<int>(k);
      // The matrix moves points with its translation but turns vectors without it, so the expected
      // directions keep their unit length.
      expectPoint(moved->getConnectionPoint(connection), frame * c.points[k], "connection point");
      expectVector(moved->getEndTypeConnectionVector(connection), frame * c.vectors[k],
                   "outward vector");
    }
    // A cap has no turn point of its own: the origin stays.
    const AcGePoint3d turn = std::string(c.name) == "cap" ? c.turn : frame * c.turn;
    expectPoint(moved->getTurnPoint(), turn, "turn point");
  }
}

TEST(TopologyBases, TurnLeftPutsTheBranchesOnTheOtherSide) {
  CrossLike cross;
  cross.setTurnLeft(1);
  // The branches swap sides across the main run, from y = 3 to -3 and from -2 to 2, while the end
  // on the run stays where it is.
  expectPoint(cross.getLeftPoint(), {4, -3, 0}, "left point");
  expectPoint(cross.getRightPoint(), {4, 2, 0}, "right point");
  expectPoint(cross.getEndPoint(), {10, 0, 0}, "end point");
  WyeLike wye;
  wye.setTurnLeft(1);
  // On a wye the end arm is itself a slanted leg, so it flips along with the left arm.
  expectVector(wye.getEndVector(), {kHalfRoot2, -kHalfRoot2, 0}, "wye end arm");
  expectVector(wye.getLeftVector(), {kHalfRoot2, kHalfRoot2, 0}, "wye left arm");
}

TEST(TopologyBases, ProgramCodeMinusOneLeavesTheTeeWithoutABranchVector) {
  TeeLike tee;
  tee.setProgramCode(-1);
  // The answer is a zero vector and not some default direction, so the result of getLeftVector
  // cannot be assumed to have length 1.
  expectVector(tee.getLeftVector(), {0, 0, 0}, "left vector");
}

TEST(TopologyBases, InlineComponentOfNoLengthHasEverythingAtItsStart) {
  PipeLike pipe;
  pipe.mainLen = 0.0;
  // A start away from the origin tells an answer taken from the start apart from one that is
  // merely the default point.
  pipe.setStartPointToDraw({1, 2, 3});
  expectPoint(pipe.getTurnPoint(), {1, 2, 3}, "turn point");
  expectPoint(pipe.getEndPoint(), {1, 2, 3}, "end point");
}

// One kind of component under one program code, with the connections that take the reduced size.
struct ReducingCase {
  const char *name;
  std::function<std::unique_ptr<PipingCompData>()> make;
  int programCode;
  std::vector<int> reduced; // the reducing connections among 0..3
};

TEST(TopologyBases, ReducingConnectionsByProgramCode) {
  // The same code means different things on different kinds: 10 reduces connection 1 of an in-line
  // component but nothing on a cap or an angle valve, and 14 reduces both branches of a cross but
  // not the branch of a tee.
  const std::vector<ReducingCase> cases = {
      {"cap", make<CapLike>, 10, {}},
      {"elbow 4", make<ElbowLike>, 4, {1}},
      {"elbow 145", make<ElbowLike>, 145, {1}},
      {"elbow 1", make<ElbowLike>, 1, {}},
      {"reducer 10", make<PipeLike>, 10, {1}},
      {"reducer 59", make<PipeLike>, 59, {1}},
      {"reducer 118", make<PipeLike>, 118, {1}},
      {"reducer 153", make<PipeLike>, 153, {1}},
      {"in-line 63", make<PipeLike>, 63, {}},
      {"angle valve 80", make<AngleValveLike>, 80, {0}},
      {"angle valve 10", make<AngleValveLike>, 10, {}},
      {"tee 9", make<TeeLike>, 9, {2}},
      {"tee 171", make<TeeLike>, 171, {2}},
      {"wye 148", make<WyeLike>, 148, {2}},
      {"tee 14", make<TeeLike>, 14, {}},
      {"cross 14", make<CrossLike>, 14, {2, 3}},
      {"cross 150", make<CrossLike>, 150, {2, 3}},
      {"cross 9", make<CrossLike>, 9, {}},
  };
  for (const ReducingCase &c : cases) {
    SCOPED_TRACE(c.name);
    std::unique_ptr<PipingCompData> data = c.make();
    data->setProgramCode(c.programCode);
    data->setMainSize(4.0);
    data->setReduceSize(2.0);
    // All four numbers are asked of every kind, so a cap must also answer for connections it does
    // not have: not reducing, and of main size.
    for (int connection = 0; connection < 4; ++connection) {
      bool reduced = false;
      for (int r : c.reduced)
        reduced = reduced || r == connection;
      EXPECT_EQ(data->isReducingConnection(connection), reduced) << "connection " << connection;
      EXPECT_EQ(data->getSizeAtPost(connection), reduced ? 2.0 : 4.0);
      // The actual sizes of 2.0 and 1.0 are the component's own diameters and do not follow the
      // main size 4.0 and reduced size 2.0 set above.
      EXPECT_EQ(data->getActualSizeAtPost(connection), reduced ? 1.0 : 2.0);
    }
  }
}

TEST(TopologyBases, ListsAndMeasurePointsAppendToWhatTheCallerHolds) {
  TeeLike tee;
  AcArray<int> connections;
  connections.append(7);
  tee.getListConnections(connections);
  // The seeded 7 plus three connections. These methods add to the caller's array, unlike
  // getPrintInfo, which replaces it.
  ASSERT_EQ(connections.length(), 4);
  EXPECT_EQ(connections[0], 7);
  EXPECT_EQ(connections[3], 2);

  AcArray<AcGePoint3d> measured;
  measured.append({9, 9, 9});
  tee.getOptionToMeasure(measured);
  // The seed plus three points: the branch end (4, 3, 0) is not offered for measuring.
  ASSERT_EQ(measured.length(), 4);
  expectPoint(measured[1], {4, 0, 0}, "turn point first");
  expectPoint(measured[2], {0, 0, 0}, "then connection 0");
  expectPoint(measured[3], {10, 0, 0}, "then connection 1");

  AngleValveLike valve;
  AcArray<AcGePoint3d> valvePoints;
  valve.getOptionToMeasure(valvePoints);
  ASSERT_EQ(valvePoints.length(), 3);
  expectPoint(valvePoints[1], {10, 0, 0}, "the turn point between the connections");

  WyeLike wye;
  AcArray<AcGePoint3d> wyePoints;
  wye.getOptionToMeasure(wyePoints);
  ASSERT_EQ(wyePoints.length(), 2);
  expectPoint(wyePoints[1], {4, 0, 0}, "the wye offers its turn point last");
}

TEST(TopologyBases, EveryBaseListsExactlyTheCommonLines) {
  PipeLike reference;
  CStringArray expected;
  // The qualified call bypasses virtual dispatch, so the expected text is the base class's own
  // listing even if the derived kind overrides the method.
  reference.PipingCompData::getPrintInfo(expected);
  const std::vector<std::function<std::unique_ptr<PipingCompData>()>> makers = {
      make<CapLike>, make<ElbowLike>, make<PipeLike>, make<AngleValveLike>,
      make<TeeLike>, make<WyeLike>,   make<CrossLike>};
  for (const auto &maker : makers) {
    std::unique_ptr<PipingCompData> data = maker();
    CStringArray lines;
    // Each kind must clear the caller's list as the base does; a leftover line would break the
    // count check below.
    lines.Add(L"left over");
    data->getPrintInfo(lines);
    ASSERT_EQ(lines.GetSize(), expected.GetSize());
    for (INT_PTR i = 0; i < lines.GetSize(); ++i)
      EXPECT_EQ(lines[i], expected[i]);
  }
}

TEST(TopologyBases, WyeSizesAreTheMainSize) {
  WyeLike wye;
  wye.setMainSize(6.0);
  // A different reduced size is set so that any end wrongly using it would show 2 instead of 6.
  wye.setReduceSize(2.0);
  EXPECT_EQ(wye.getStartSize(), 6.0);
  EXPECT_EQ(wye.getEndSize(), 6.0);
  EXPECT_EQ(wye.getLeftSize(), 6.0);
  EXPECT_NEAR(wye.getAngle(), std::atan(1.0), 1e-15);
}

// ---- connection points with end preparations ----------------------------

AcArray<double> values(std::initializer_list<double> list) {
  // In the lists passed to this helper, two leading values are followed by blocks that open and
  // close with the same negative marker: -3000 for connection 0 and -4000 for connection 1.
  AcArray<double> array;
  for (double v : list)
    array.append(v);
  return array;
}

TEST(ConnectionPoints, SocketWeldEngagementMovesTheConnectionOutward) {
  PipeLike pipe;
  // Code 14, OAL 1.5, PEL 1.0, D9 and D10 positive at connection 1.
  pipe.setGeoData(values({2, 1, -4000, 14, 0, 1.5, 0, 0, 0, 0, 0, 1.0, 0.5, 0.5, -4000}), 1);
  expectPoint(pipe.getConnectionPoint(1), {10.5, 0, 0}, "moved out by OAL - PEL");
  // This is the bare offset, 1.5 - 1.0, that takes the connection from x = 10 to 10.5.
  EXPECT_DOUBLE_EQ(pipe.getAdjustConnectionPointAt(1), 0.5);
  expectPoint(pipe.getEndTypeConnectionPoint(1), {10, 0, 0}, "socket welds never shorten the body");
  expectPoint(pipe.getConnectionPoint(0), {0, 0, 0}, "connection 0 has no end type");
}

TEST(ConnectionPoints, ButtWeldShortensTheBodyButNotTheConnection) {
  PipeLike pipe;
  pipe.setGeoData(values({2, 1, -3000, 1, 0, 2.0, -3000}), 1);
  expectPoint(pipe.getConnectionPoint(0), {0, 0, 0}, "connection point");
  // The connection stays at x = 0 while the body gives up the stored length 2.0 along the
  // direction, so the two points differ by the whole end type.
  expectPoint(pipe.getEndTypeConnectionPoint(0), {2, 0, 0}, "body starts OAL inward");
}

TEST(ConnectionPoints, UserShapesAreNeverMovedButTheirStartPointIs) {
  PipeLike shape;
  shape.set_component_group(16);
  shape.kindGroup = velmora::kGroupUserShapes;
  shape.setGeoData(values({2, 1, -3000, 14, 0, 1.5, 0, 0, 0, 0, 0, 1.0, 0.5, 0.5, -3000}), 1);
  // The same data moves a plain pipe's connection 0 out to x = -0.5; a user shape reports its
  // start unchanged.
  expectPoint(shape.getConnectionPoint(0), {0, 0, 0}, "user shape connection");
  shape.setStartConnectionPoint({0, 0, 0});
  expectPoint(shape.getStartPointToDraw(), {0.5, 0, 0}, "start point moved in");

  PipeLike pipe;
  pipe.setGeoData(values({2, 1, -3000, 14, 0, 1.5, 0, 0, 0, 0, 0, 1.0, 0.5, 0.5, -3000}), 1);
  pipe.setStartPointToDraw({3, 4, 5});
  // Setting the start connection undoes the engagement: the connection is read at (2.5, 4, 5), and
  // storing it moves the start back in by 0.5 to (3, 4, 5).
  pipe.setStartConnectionPoint(pipe.getConnectionPoint(0));
  expectPoint(pipe.getStartPointToDraw(), {3, 4, 5}, "round trip");
}

// A pipe whose end types are as long as it says, not as stored.
class OwnLengthPipe : public PipeLike {
public:
  double getActualLengthOfEndType(const int &connection) const override {
    // The length differs from connection to connection and from every stored value, so a query
    // that used the wrong connection or the raw data would show up.
    return 0.25 + connection;
  }
};

// Compares without tolerance, so the combined read has to reach its values by equivalent
// arithmetic; even a last-digit rounding difference fails. Zeros of opposite sign still compare
// equal.
void expectSameBits(const AcGePoint3d &a, const AcGePoint3d &b, const char *what) {
  EXPECT_EQ(a.x, b.x) << what;
  EXPECT_EQ(a.y, b.y) << what;
  EXPECT_EQ(a.z, b.z) << what;
}

// One read of a connection's end answers exactly as the queries one by one:
// engagement moving the connection out, an OAL shortening the body, the
// forced flag of a custom block, a kind with its own end-type lengths, a
// user shape, and connections past the ones the raw points serve.
TEST(ConnectionPoints, OneReadOfAnEndAnswersAsTheQueriesOneByOne) {
  const AcArray<double> engaged =
      values({2, 1, -3000, 1, 0, 2.0, -3000, -4000, 14, 0, 1.5, 0, 0, 0, 0, 0, 1.0, 0.5, 0.5,
              -4000});
  // Connection 0's custom block (its third marker, closed nine on) with
  // flag 8 set: the end type is held within the component length.
  const AcArray<double> forced = values({2, 1, -3000, 1, 0, 2.0, -3000, -3000, 0, 0, 0, 0, 0, 0,
                                         0, 1, -3000, -4000, 2, 0, 0.75, -4000});
  PipeLike pipe, forcedPipe, shape;
  OwnLengthPipe own;
  pipe.setGeoData(engaged, 1);
  forcedPipe.setGeoData(forced, 1);
  own.setGeoData(forced, 1);
  shape.set_component_group(16);
  shape.kindGroup = velmora::kGroupUserShapes;
  shape.setGeoData(engaged, 1);
  // Without the flag this case would silently test the ordinary path, so the test stops if the
  // data fails to set it.
  ASSERT_TRUE(forcedPipe.IsForceEndTypeLengthWithinComponentLength(0));
  // The element type is spelled out because the pointers differ in type: one is an OwnLengthPipe,
  // and a bare braced list would not deduce a common type.
  for (PipeLike *data : std::initializer_list<PipeLike *>{&pipe, &forcedPipe, &own, &shape}) {
    // No coordinate of the start is zero, so a point left at the origin cannot pass for a computed
    // one.
    data->setStartPointToDraw({1, 2, 3});
    // 0 and 1 are the pipe's own connections, 101 asks for the midpoint, and the rest are numbers
    // a pipe does not have.
    for (int k : {0, 1, 2, 3, 4, 8, 101}) {
      SCOPED_TRACE(k);
      const PipingCompData::ConnectionEnd end = data->getConnectionEnd(k);
      expectSameBits(end.point, data->getConnectionPoint(k), "connection point");
      expectSameBits(end.endTypePoint, data->getEndTypeConnectionPoint(k), "end-type point");
      const AcGeVector3d outward = data->getEndTypeConnectionVector(k);
      EXPECT_EQ(end.outward.x, outward.x);
      EXPECT_EQ(end.outward.y, outward.y);
      EXPECT_EQ(end.outward.z, outward.z);
      EXPECT_EQ(end.actualLength, data->getActualLengthOfEndType(k));
      EXPECT_EQ(end.drawnLength, data->getEndTypeLength(k));
      EXPECT_EQ(end.forced, data->IsForceEndTypeLengthWithinComponentLength(k));
      // Negative starting values reveal an output that the call leaves unwritten.
      double actual = -1.0, drawn = -1.0;
      data->getEndTypeLengths(k, actual, drawn);
      EXPECT_EQ(actual, data->getActualLengthOfEndType(k));
      EXPECT_EQ(drawn, data->getEndTypeLength(k));
    }
  }
  EXPECT_EQ(own.getConnectionEnd(0).actualLength, 0.25);
  // The start x of 1 plus the override's 0.25 gives 1.25; the stored length 2.0 would have given
  // 3.
  expectPoint(own.getConnectionEnd(0).endTypePoint, {1.25, 2, 3}, "forced: the kind's own length");
}

TEST(ConnectionPoints, MidpointAndUnknownConnections) {
  PipeLike pipe;
  pipe.setStartPointToDraw({2, 0, 0});
  // The start is at x = 2 and the end at 12, so halfway is 7.
  expectPoint(pipe.getConnectionPoint(101), {7, 0, 0}, "midpoint of start and end");
  expectPoint(pipe.getConnectionPoint(42), {2, 0, 0}, "an unknown number is the start");
  // The end-type query falls back to the origin here, whereas getConnectionPoint above falls back
  // to the start at x = 2.
  expectPoint(pipe.getEndTypeConnectionPoint(4), {0, 0, 0}, "connection 4 of a pipe");
  expectVector(pipe.getEndTypeConnectionVector(9), {0, 0, 0}, "no vector beyond 8");
}

TEST(ConnectionPoints, BoltHoleStartAngle) {
  PipeLike flange;
  const double pi = std::acos(-1.0);
  double length = 0, circle = 0, angle = -1;
  flange.setBHOFMode(0);
  flange.getFlangedBoltHoleData(0, length, circle, angle, 8);
  // Eight holes are pi / 4 apart, and mode 0 starts half a spacing round.
  EXPECT_NEAR(angle, pi / 8, 1e-12);
  EXPECT_DOUBLE_EQ(circle, 2.0) << "no bolt circle given: the outer diameter";
  flange.setBHOFMode(2);
  flange.setBHOFAng(30);
  flange.getFlangedBoltHoleData(0, length, circle, angle, 8);
  EXPECT_NEAR(angle, pi / 6, 1e-12);
  // With no holes the angle becomes 0 even though mode 2 and its 30 degrees are still set.
  flange.getFlangedBoltHoleData(0, length, circle, angle, 0);
  EXPECT_EQ(angle, 0.0);
}

TEST(ConnectionPoints, FrameMatrixAtTheStart) {
  PipeLike pipe;
  pipe.setStartPointToDraw({1, 2, 3});
  const AcGeMatrix3d frame = pipe.getTransMatrix(0);
  expectPoint(frame * AcGePoint3d(0, 0, 0), {1, 2, 3}, "origin to the start");
  // The direction X crossed with the normal Z is -Y, so the matrix's Y axis points away from the
  // default side vector, which is +Y.
  expectVector(frame * AcGeVector3d(0, 1, 0), {0, -1, 0}, "Y to direction x normal");
  EXPECT_TRUE(pipe.getTransMatrix(3).isEqualTo(AcGeMatrix3d::kIdentity));
}

TEST(ConnectionPoints, MovesAlongADirection) {
  PipeLike pipe;
  AcGeMatrix3d move;
  pipe.moveAlongDirection({0, 0, 0}, {5, 5, 0}, {1, 0, 0}, 3.0, false, 0.0, move);
  // The step (5, 5, 0) is first projected onto the direction, giving 5, and then cut to the
  // forward limit of 3.
  expectVector(move.translation(), {3, 0, 0}, "forward limited");
  pipe.moveAlongDirection({0, 0, 0}, {-5, 5, 0}, {1, 0, 0}, 100.0, true, 2.0, move);
  // The same matrix is passed again and must be overwritten: if moves added up, the result would
  // be 1 and not -2.
  expectVector(move.translation(), {-2, 0, 0}, "backward limited");
  pipe.moveAlongDirection({0, 0, 0}, {-5, 5, 0}, {1, 0, 0}, 100.0, false, 2.0, move);
  // With the flag false the backward limit of 2 is ignored and the whole projected step of -5
  // remains.
  expectVector(move.translation(), {-5, 0, 0}, "backward free");
  expectVector(pipe.transformAlongVector({0, 1, 0}, {0, 0, 0}, {3, 4, 0}), {0, 4, 0}, "projection");
}

TEST(ConnectionPoints, PointOnSegment) {
  PipeLike pipe;
  EXPECT_TRUE(pipe.isPointOnLine({5, 0, 0}, {0, 0, 0}, {10, 0, 0}));
  // The segment's end belongs to it; the last check, one unit further along the same line, does
  // not.
  EXPECT_TRUE(pipe.isPointOnLine({10, 0, 0}, {0, 0, 0}, {10, 0, 0}));
  EXPECT_FALSE(pipe.isPointOnLine({5, 0.1, 0}, {0, 0, 0}, {10, 0, 0}));
  EXPECT_FALSE(pipe.isPointOnLine({11, 0, 0}, {0, 0, 0}, {10, 0, 0}));
}

} // namespace
