// Shaded pictures: faces that look at the camera drawn far to near across
// every drawable, faces turned away left out, outlines where a surface turns
// away, and the colours lit by how squarely a face looks at the camera.
#include "platform/gi/AcGiDrawable.h"
#include "platform/gi/EntityDrawLog.h"
#include "platform/gi/PictureFrame.h"
#include "platform/gi/RecordingDraw.h"
#include "platform/gi/ShadedDrawable.h"
#include "platform/gi/ShadedScene.h"
#include "platform/gi/SharedShells.h"
#include "platform/gi/SvgPicture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <regex>
#include <string>
#include <utility>
#include <vector>

using velmora::RecordingDraw;
using velmora::SvgOptions;
using velmora::SvgPicture;
using velmora::ViewProjection;

namespace {

// A closed box from `low` to `high`, its faces outward, as one shell; or
// as six shells, one a side, each with its own copies of its corners, moved
// by `jitter` (well below the rounding that makes them one point) on every
// other side.
class Box : public AcGiDrawable {
public:
  Box(AcGePoint3d low, AcGePoint3d high, int colour, bool sidesApart = false, double jitter = 0.0)
      : mLow(low), mHigh(high), mColour(colour), mSidesApart(sidesApart), mJitter(jitter) {}

protected:
  Adesk::UInt32 subSetAttributes(AcGiDrawableTraits *traits) override {
    traits->setColor(static_cast<Adesk::UInt16>(mColour));
    return kDrawableIsAnEntity;
  }
  Adesk::Boolean subWorldDraw(AcGiWorldDraw *wd) override {
    const AcGePoint3d &a = mLow, &b = mHigh;
    const AcGePoint3d p[8] = {{a.x, a.y, a.z}, {b.x, a.y, a.z}, {b.x, b.y, a.z}, {a.x, b.y, a.z},
                              {a.x, a.y, b.z}, {b.x, a.y, b.z}, {b.x, b.y, b.z}, {a.x, b.y, b.z}};
    const Adesk::Int32 faces[] = {4, 0, 3, 2, 1, 4, 4, 5, 6, 7, 4, 0, 1, 5, 4,
                                  4, 1, 2, 6, 5, 4, 2, 3, 7, 6, 4, 3, 0, 4, 7};
    if (!mSidesApart) {
      wd->geometry().shell(8, p, sizeof faces / sizeof faces[0], faces);
      return Adesk::kTrue;
    }
    for (int side = 0; side < 6; ++side) {
      const double moved = side % 2 == 1 ? mJitter : 0.0;
      AcGePoint3d corners[4];
      for (int k = 0; k < 4; ++k)
        corners[k] = p[faces[5 * side + 1 + k]] + AcGeVector3d(moved, -moved, moved);
      const Adesk::Int32 face[] = {4, 0, 1, 2, 3};
      wd->geometry().shell(4, corners, 5, face);
    }
    return Adesk::kTrue;
  }

private:
  AcGePoint3d mLow, mHigh;
  int mColour;
  bool mSidesApart;
  double mJitter;
};

// Triangles facing up (+z), each a face of its own, at the heights given.
class Triangles : public AcGiDrawable {
public:
  struct Triangle {
    double x, y, z, size;
  };
  Triangles(std::vector<Triangle> triangles, int colour)
      : mTriangles(std::move(triangles)), mColour(colour) {}

protected:
  Adesk::UInt32 subSetAttributes(AcGiDrawableTraits *traits) override {
    traits->setColor(static_cast<Adesk::UInt16>(mColour));
    return kDrawableIsAnEntity;
  }
  Adesk::Boolean subWorldDraw(AcGiWorldDraw *wd) override {
    std::vector<AcGePoint3d> points;
    std::vector<Adesk::Int32> faces;
    for (const Triangle &t : mTriangles) {
      const Adesk::Int32 first = static_cast<Adesk::Int32>(points.size());
      points.push_back({t.x, t.y, t.z});
      points.push_back({t.x + t.size, t.y, t.z});
      points.push_back({t.x, t.y + t.size, t.z});
      for (Adesk::Int32 v : {3, first, first + 1, first + 2})
        faces.push_back(v);
    }
    wd->geometry().shell(static_cast<Adesk::UInt32>(points.size()), points.data(),
                         static_cast<Adesk::UInt32>(faces.size()), faces.data());
    return Adesk::kTrue;
  }

private:
  std::vector<Triangle> mTriangles;
  int mColour;
};

struct Piece {
  std::string kind;
  double depth;
  std::string fill; // faces only
};

// The faces and outlines of a shaded picture in document order.
std::vector<Piece> piecesOf(const std::string &svg) {
  std::vector<Piece> pieces;
  static const std::regex element("<[a-z]+ data-kind=\"(face|outline)\"[^>]*>");
  static const std::regex depth("data-depth=\"([-0-9.]+)\"");
  static const std::regex fill("fill=\"(#[0-9a-f]+)\"");
  for (std::sregex_iterator it(svg.begin(), svg.end(), element), end; it != end; ++it) {
    const std::string tag = (*it)[0];
    std::smatch d, f;
    std::regex_search(tag, d, depth);
    std::regex_search(tag, f, fill);
    pieces.push_back({(*it)[1], d.empty() ? 0.0 : std::stod(d[1]), f.empty() ? "" : f[1].str()});
  }
  return pieces;
}

// Lit green or lit red: the one channel alone.
bool isGreen(const std::string &hex) {
  return hex.size() == 7 && hex.substr(1, 2) == "00" && hex.substr(5, 2) == "00" &&
         hex.substr(3, 2) != "00";
}
bool isRed(const std::string &hex) {
  return hex.size() == 7 && hex.substr(3, 4) == "0000" && hex.substr(1, 2) != "00";
}

// The drawables drawn into a shaded picture in the view, in two passes.
SvgPicture &drawShaded(SvgPicture &picture, const std::vector<AcGiDrawable *> &drawables) {
  RecordingDraw recording;
  recording.setRegenType(kAcGiShadedDisplay);
  for (bool measuring : {true, false}) {
    for (AcGiDrawable *drawable : drawables) {
      recording.drawAsHost(drawable);
      if (measuring)
        picture.measure(recording);
      else
        picture.add(recording);
      recording.clearEntries();
    }
  }
  return picture;
}

SvgOptions shadedIn(ViewProjection::Kind view) {
  SvgOptions options;
  options.view = ViewProjection(view);
  options.shaded = true;
  return options;
}

std::string shadedPicture(ViewProjection::Kind view, std::vector<AcGiDrawable *> boxes) {
  SvgPicture picture(shadedIn(view));
  return drawShaded(picture, boxes).document();
}

TEST(ShadedPicture, NearerBodiesAreDrawnOverFartherOnesWhateverTheirDrawingOrder) {
  // Seen from above, the high box hides part of the low one; it is drawn
  // first all the same.
  Box high({0.5, 0.5, 3}, {1.5, 1.5, 4}, 1), low({0, 0, 0}, {1, 1, 1}, 3);
  const std::vector<Piece> pieces = piecesOf(shadedPicture(ViewProjection::kPlan, {&high, &low}));
  // Each box shows its top only: two triangles and its four outline edges.
  ASSERT_EQ(pieces.size(), 12u);
  for (size_t i = 1; i < pieces.size(); ++i)
    EXPECT_LE(pieces[i - 1].depth, pieces[i].depth) << i;
  for (size_t i = 0; i < 6; ++i) {
    EXPECT_EQ(pieces[i].depth, 1.0);
    EXPECT_EQ(pieces[i + 6].depth, 4.0);
  }
  // The low box is green, the high one red.
  EXPECT_TRUE(isGreen(pieces[0].fill) && isGreen(pieces[1].fill)) << pieces[0].fill;
  EXPECT_TRUE(isRed(pieces[6].fill) && isRed(pieces[7].fill)) << pieces[6].fill;
  // On each top its faces come before the outline that rims them.
  for (size_t base : {0u, 6u}) {
    EXPECT_EQ(pieces[base].kind, "face");
    EXPECT_EQ(pieces[base + 1].kind, "face");
    for (size_t i = base + 2; i < base + 6; ++i)
      EXPECT_EQ(pieces[i].kind, "outline");
  }
}

size_t groupsIn(const std::string &svg) {
  size_t groups = 0;
  for (size_t at = svg.find("<g class=\"entity\""); at != std::string::npos;
       at = svg.find("<g class=\"entity\"", at + 1))
    ++groups;
  return groups;
}

TEST(ShadedPicture, PiecesThatShowOneDepthAndDoNotOverlapAreDrawnADrawableAtATime) {
  // Far to near the two drawables take turns, a thousandth apart: the
  // picture shows all four at one depth, and apart they stay two groups.
  Triangles left({{0, 0, 1.000, 1}, {0, 5, 1.002, 1}}, 1),
      right({{5, 0, 1.001, 1}, {5, 5, 1.003, 1}}, 3);
  const std::string svg = shadedPicture(ViewProjection::kPlan, {&left, &right});
  EXPECT_EQ(groupsIn(svg), 2u);
  const std::vector<Piece> pieces = piecesOf(svg);
  ASSERT_EQ(pieces.size(), 16u); // a face and its three outlines each
  for (size_t i = 1; i < pieces.size(); ++i)
    EXPECT_LE(pieces[i - 1].depth, pieces[i].depth) << i;
}

TEST(ShadedPicture, PiecesThatOverlapKeepTheirOrderFarToNearAtOneShownDepth) {
  // The same, but the nearer right triangle covers the farther left one:
  // the right drawable's first triangle still comes between them.
  Triangles left({{0, 0, 1.000, 4}, {0, 0, 1.002, 4}}, 1), right({{1, 1, 1.001, 1}}, 3);
  const std::string svg = shadedPicture(ViewProjection::kPlan, {&left, &right});
  const std::vector<Piece> pieces = piecesOf(svg);
  ASSERT_EQ(pieces.size(), 12u);
  // Red (left) face, green (right) face, red face, far to near.
  std::vector<std::string> faces;
  for (const Piece &p : pieces)
    if (p.kind == "face")
      faces.push_back(p.fill);
  ASSERT_EQ(faces.size(), 3u);
  EXPECT_TRUE(isRed(faces[0]) && isGreen(faces[1]) && isRed(faces[2]))
      << faces[0] << " " << faces[1] << " " << faces[2];
  EXPECT_EQ(groupsIn(svg), 3u);
}

TEST(ShadedPicture, EveryEdgeOfAMeshWithManyOutlinesIsOutlined) {
  // Many lone triangles in one drawable: each rimmed by its three edges.
  std::vector<Triangles::Triangle> many;
  for (int i = 0; i < 500; ++i)
    many.push_back({2.0 * (i % 25), 2.0 * (i / 25), 1.0, 1});
  Triangles mesh(many, 1);
  const std::vector<Piece> pieces = piecesOf(shadedPicture(ViewProjection::kPlan, {&mesh}));
  size_t faces = 0, outlines = 0;
  for (const Piece &p : pieces)
    ++(p.kind == "face" ? faces : outlines);
  EXPECT_EQ(faces, 500u);
  EXPECT_EQ(outlines, 1500u);
}

TEST(ShadedPicture, FacesTurnedAwayAreLeftOutAndTheSilhouetteOutlined) {
  Box box({0, 0, 0}, {1, 1, 1}, 5);
  const std::string svg = shadedPicture(ViewProjection::kIso, {&box});
  const std::vector<Piece> pieces = piecesOf(svg);
  int faces = 0, outlines = 0;
  for (const Piece &p : pieces)
    (p.kind == "face" ? faces : outlines) += 1;
  // Three sides face the camera (two triangles each); the outline is the
  // hexagon around them.
  EXPECT_EQ(faces, 6);
  EXPECT_EQ(outlines, 6);
  // Three sides lit alike (the camera looks along the cube's diagonal),
  // darker than the colour itself.
  std::smatch found;
  ASSERT_TRUE(
      std::regex_search(svg, found, std::regex("data-kind=\"face\"[^>]*fill=\"(#[0-9a-f]{6})\"")));
  const std::string lit = found[1];
  EXPECT_NE(lit, "#0000ff");
  size_t same = 0;
  for (size_t at = svg.find("fill=\"" + lit + "\""); at != std::string::npos;
       at = svg.find("fill=\"" + lit + "\"", at + 1))
    ++same;
  EXPECT_EQ(same, 6u);
}

TEST(ShadedPicture, ShellsThatMeetAtTheirCornersAreOutlinedAsOneSurface) {
  // Sides drawn apart meet on their edges: only the silhouette is outlined,
  // as for the box drawn as one shell.
  Box whole({0, 0, 0}, {1, 2, 3}, 5);
  Box sides({0, 0, 0}, {1, 2, 3}, 5, true, 1.0e-9);
  const std::string one = shadedPicture(ViewProjection::kIso, {&whole});
  const std::string six = shadedPicture(ViewProjection::kIso, {&sides});
  const std::vector<Piece> ofOne = piecesOf(one), ofSix = piecesOf(six);
  ASSERT_EQ(ofSix.size(), ofOne.size());
  for (size_t i = 0; i < ofOne.size(); ++i) {
    EXPECT_EQ(ofSix[i].kind, ofOne[i].kind) << i;
    EXPECT_EQ(ofSix[i].fill, ofOne[i].fill) << i;
  }
  size_t outlines = 0;
  for (const Piece &p : ofSix)
    outlines += p.kind == "outline" ? 1 : 0;
  EXPECT_EQ(outlines, 6u);
}

TEST(ShadedPicture, APictureWrittenInBlocksIsItsDocument) {
  std::vector<Triangles::Triangle> many;
  for (int i = 0; i < 20000; ++i)
    many.push_back({2.0 * (i % 200), 2.0 * (i / 200), 0.001 * i, 1});
  Triangles mesh(many, 1);
  SvgPicture picture(shadedIn(ViewProjection::kPlan));
  drawShaded(picture, {&mesh});
  std::string written;
  size_t blocks = 0, largest = 0;
  ASSERT_TRUE(picture.write([&](const char *text, size_t size) {
    written.append(text, size);
    ++blocks;
    largest = std::max(largest, size);
    return true;
  }));
  EXPECT_EQ(written, picture.document());
  // Some megabytes in a few large blocks, not an element at a time.
  EXPECT_GT(written.size(), size_t(4) << 20);
  EXPECT_LT(blocks, 20u);
  EXPECT_GE(largest, size_t(1) << 19);
}

TEST(ShadedPicture, ALargePictureIsDrawnFarToNearAndTheSameOnAnyNumberOfThreads) {
  // Drawables whose triangles lie at depths in any order over a wide range,
  // a crowd of them at one depth too, and a few far outside the rest.
  std::vector<std::unique_ptr<Triangles>> drawables;
  std::vector<AcGiDrawable *> drawn;
  size_t triangles = 0;
  unsigned state = 12345;
  const auto next = [&state] { return (state = state * 1103515245u + 12345u) >> 8; };
  for (int d = 0; d < 40; ++d) {
    std::vector<Triangles::Triangle> mine;
    for (int i = 0; i < 1500; ++i) {
      const double z = d % 4 == 1 ? 50.0 : (next() % 400000) * 0.001 - 100.0;
      mine.push_back({2.0 * (i % 40) + d % 3, 2.0 * (i / 40) + d % 5, z, 1});
    }
    if (d == 11)
      mine.push_back({-3, -3, 1000.0, 1});
    if (d == 29)
      mine.push_back({-6, -6, -1000.0, 1});
    triangles += mine.size();
    drawables.push_back(std::make_unique<Triangles>(std::move(mine), 1 + d % 6));
    drawn.push_back(drawables.back().get());
  }
  std::string pictures[2];
  for (int threads : {1, 4}) {
    SvgOptions options = shadedIn(ViewProjection::kPlan);
    options.threads = threads;
    SvgPicture picture(options);
    pictures[threads == 1 ? 0 : 1] = drawShaded(picture, drawn).document();
  }
  EXPECT_TRUE(pictures[0] == pictures[1]);
  const std::vector<Piece> pieces = piecesOf(pictures[0]);
  // Each triangle faces up: itself and its three edges.
  ASSERT_EQ(pieces.size(), 4 * triangles);
  for (size_t i = 1; i < pieces.size(); ++i)
    ASSERT_LE(pieces[i - 1].depth, pieces[i].depth) << i;
  EXPECT_EQ(pieces.front().depth, -1000.0);
  EXPECT_EQ(pieces.back().depth, 1000.0);
}

TEST(ShadedPicture, WritingStopsWhereTheSinkFails) {
  std::vector<Triangles::Triangle> many;
  for (int i = 0; i < 20000; ++i)
    many.push_back({2.0 * (i % 200), 2.0 * (i / 200), 1.0, 1});
  Triangles mesh(many, 1);
  SvgPicture picture(shadedIn(ViewProjection::kPlan));
  drawShaded(picture, {&mesh});
  // A sink that takes the head and one block, then fails: nothing more is
  // handed to it, and the write says it failed.
  int calls = 0;
  EXPECT_FALSE(picture.write([&calls](const char *, size_t) { return ++calls <= 2; }));
  EXPECT_EQ(calls, 3);
}

TEST(ShadedPicture, AWirePictureKeepsTheShellsOwnOutline) {
  Box box({0, 0, 0}, {1, 1, 1}, 5);
  RecordingDraw recording;
  recording.setRegenType(kAcGiShadedDisplay);
  SvgOptions options;
  options.view = ViewProjection(ViewProjection::kIso);
  const std::string svg = velmora::svgOfRecording((recording.drawAsHost(&box), recording), options);
  EXPECT_EQ(svg.find("data-kind=\"face\""), std::string::npos);
  EXPECT_NE(svg.find("data-kind=\"shell\""), std::string::npos);
}

} // namespace

namespace {

// A ball of `bands` bands of `around` quadrilaterals (fans at the poles),
// each band a shell of its own sharing the ball's points; drawn told that
// the shells share them, or not, with a line round its equator drawn among
// them.
class Ball : public AcGiDrawable {
public:
  Ball(AcGePoint3d centre, double radius, int bands, int around, int colour)
      : mColour(colour) {
    std::vector<velmora::SharedShells::Shell> shells;
    mPoints.push_back(centre + AcGeVector3d(0, 0, -radius));
    for (int band = 1; band < bands; ++band) {
      const double down = 3.141592653589793 * band / bands;
      for (int k = 0; k < around; ++k) {
        const double turn = 2 * 3.141592653589793 * k / around;
        mPoints.push_back(centre + AcGeVector3d(radius * std::sin(down) * std::cos(turn),
                                                radius * std::sin(down) * std::sin(turn),
                                                -radius * std::cos(down)));
      }
    }
    mPoints.push_back(centre + AcGeVector3d(0, 0, radius));
    const auto ring = [around](int band, int k) { return 1 + (band - 1) * around + k % around; };
    const int top = static_cast<int>(mPoints.size()) - 1;
    for (int band = 0; band < bands; ++band) {
      // The band's faces by the ball's points, then numbered its own.
      std::vector<std::vector<int>> faces;
      for (int k = 0; k < around; ++k) {
        if (band == 0)
          faces.push_back({0, ring(1, k + 1), ring(1, k)});
        else if (band == bands - 1)
          faces.push_back({ring(band, k), ring(band, k + 1), top});
        else
          faces.push_back({ring(band, k), ring(band, k + 1), ring(band + 1, k + 1), ring(band + 1, k)});
      }
      velmora::SharedShells::Shell shell;
      std::map<int, int> own;
      for (const std::vector<int> &face : faces) {
        shell.faces.push_back(static_cast<Adesk::Int32>(face.size()));
        for (int point : face) {
          const auto found = own.emplace(point, static_cast<int>(shell.points.size()));
          if (found.second)
            shell.points.push_back(point);
          shell.faces.push_back(found.first->second);
        }
      }
      shells.push_back(std::move(shell));
    }
    mSet = std::make_shared<velmora::SharedShells>(mPoints.size(), std::move(shells));
  }

  // How it tells the recording of its shells.
  bool told = true;
  double apart = 1.0;
  // The shell drawn with its faces turned over (and told it is itself).
  int misdrawn = -1;
  // The shell left out.
  int leftOut = -1;

  const velmora::SharedShells &set() const { return *mSet; }
  std::vector<AcGePoint3d> &points() { return mPoints; }

protected:
  Adesk::UInt32 subSetAttributes(AcGiDrawableTraits *traits) override {
    traits->setColor(static_cast<Adesk::UInt16>(mColour));
    return kDrawableIsAnEntity;
  }
  Adesk::Boolean subWorldDraw(AcGiWorldDraw *wd) override {
    const std::vector<velmora::SharedShells::Shell> &shells = mSet->shells();
    for (size_t s = 0; s < shells.size(); ++s) {
      if (static_cast<int>(s) == leftOut)
        continue;
      std::vector<AcGePoint3d> points;
      for (int at : shells[s].points)
        points.push_back(mPoints[static_cast<size_t>(at)]);
      std::vector<Adesk::Int32> faces = shells[s].faces;
      if (static_cast<int>(s) == misdrawn)
        for (size_t at = 0; at < faces.size(); at += 1 + static_cast<size_t>(faces[at]))
          std::reverse(faces.begin() + static_cast<long>(at) + 1,
                       faces.begin() + static_cast<long>(at) + 1 + faces[at]);
      if (told)
        velmora::entityDrawLog(wd)->logSharedShell({mSet, static_cast<std::uint32_t>(s), apart});
      wd->geometry().shell(static_cast<Adesk::UInt32>(points.size()), points.data(),
                           static_cast<Adesk::UInt32>(faces.size()), faces.data());
      if (s == shells.size() / 2) {
        const AcGePoint3d line[2] = {mPoints[1], mPoints[mPoints.size() / 2]};
        wd->geometry().polyline(2, line);
      }
    }
    return Adesk::kTrue;
  }

private:
  std::vector<AcGePoint3d> mPoints;
  std::shared_ptr<velmora::SharedShells> mSet;
  int mColour;
};

std::string ballPicture(Ball &ball, bool told, ViewProjection::Kind view) {
  ball.told = told;
  return shadedPicture(view, {&ball});
}

TEST(ShadedPicture, ShellsToldToShareTheirPointsGiveThePictureTheyGiveUntold) {
  // Told or not, every case: a sound set (drawn by its own surface), one
  // with two distinct points too near to tell apart, one misdrawn shell
  // and one left out (drawn shell by shell); a ball placed anywhere, in
  // every view.
  struct Case {
    const char *what;
    double apart;
    int misdrawn, leftOut;
    bool nearPoints;
  };
  const Case cases[] = {{"sound", 1.0, -1, -1, false},
                        {"near points", 1.0e-9, -1, -1, true},
                        {"misdrawn", 1.0, 3, -1, false},
                        {"left out", 1.0, -1, 2, false}};
  for (const Case &c : cases) {
    for (const AcGePoint3d &centre : {AcGePoint3d(0, 0, 0), AcGePoint3d(1234.5, -77.25, 9.125)}) {
      Ball ball(centre, 10.0, 9, 16, 3);
      ball.apart = c.apart;
      ball.misdrawn = c.misdrawn;
      ball.leftOut = c.leftOut;
      if (c.nearPoints)
        ball.points()[20] = ball.points()[19] + AcGeVector3d(1.0e-9, 0, 0);
      for (ViewProjection::Kind view :
           {ViewProjection::kIso, ViewProjection::kPlan, ViewProjection::kFront}) {
        const std::string told = ballPicture(ball, true, view);
        const std::string untold = ballPicture(ball, false, view);
        EXPECT_TRUE(told == untold) << c.what << " in view " << view;
        // About half the ball's 256 triangles face the camera, outlined
        // round its rim.
        size_t faces = 0, outlines = 0;
        for (const Piece &p : piecesOf(told))
          ++(p.kind == "face" ? faces : outlines);
        EXPECT_GE(faces, 100u) << c.what;
        EXPECT_LE(faces, 156u) << c.what;
        EXPECT_GE(outlines, 16u) << c.what;
      }
    }
  }
}

TEST(ShadedPicture, ASharedSetIsDrawnByItsSurfaceOnlyWhereThatGivesTheSamePieces) {
  Ball ball(AcGePoint3d(5, 6, 7), 10.0, 9, 16, 3);
  const velmora::PictureFrame frame{ViewProjection(ViewProjection::kIso), 20.0, 2.0, -30.0, 30.0};
  velmora::ShadedDrawable maker(ViewProjection(ViewProjection::kIso).viewDirection());
  // Points far enough apart, each where it is: the surface serves.
  EXPECT_TRUE(maker.beginShared(ball.set(), ball.points(), 1.0, frame));
  maker.closeShared(0);
  // Too near to be sure no two round to one corner, a point that is no
  // number, or a point list of another set: it does not.
  EXPECT_FALSE(maker.beginShared(ball.set(), ball.points(), 1.0e-7, frame));
  std::vector<AcGePoint3d> broken = ball.points();
  broken[7].x = std::numeric_limits<double>::quiet_NaN();
  EXPECT_FALSE(maker.beginShared(ball.set(), broken, 1.0, frame));
  broken = ball.points();
  broken.pop_back();
  EXPECT_FALSE(maker.beginShared(ball.set(), broken, 1.0, frame));
  // A triangle squashed to a line where the ball stands.
  broken = ball.points();
  broken[1] = broken[0];
  EXPECT_FALSE(maker.beginShared(ball.set(), broken, 1.0, frame));
  EXPECT_TRUE(maker.pieces.empty());
}

TEST(ShadedPicture, ARecordingTakesTheSharedSetOfTheShellDrawnNextOnly) {
  Ball ball(AcGePoint3d(0, 0, 0), 1.0, 5, 8, 3);
  ball.misdrawn = 1;
  RecordingDraw recording;
  recording.setRegenType(kAcGiShadedDisplay);
  recording.drawAsHost(&ball);
  std::vector<const velmora::DrawEntry *> shells =
      recording.entriesOfKind(velmora::DrawEntryKind::Shell);
  ASSERT_EQ(shells.size(), 5u);
  for (size_t s = 0; s < shells.size(); ++s) {
    // The misdrawn shell's faces are not its set's: it is taken alone.
    EXPECT_EQ(shells[s]->shared.set != nullptr, s != 1) << s;
    if (shells[s]->shared.set != nullptr) {
      EXPECT_EQ(shells[s]->shared.index, s);
    }
  }
  // What is drawn after a shell told of is no shell of the set.
  velmora::entityDrawLog(recording.asWorldDraw())
      ->logSharedShell({shells[0]->shared.set, 0, 1.0});
  const AcGePoint3d line[2] = {{0, 0, 0}, {1, 1, 1}};
  recording.worldGeometry().polyline(2, line);
  const AcGePoint3d corners[3] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
  const Adesk::Int32 face[] = {3, 0, 1, 2};
  recording.worldGeometry().shell(3, corners, 4, face);
  EXPECT_EQ(recording.entries().back().kind, velmora::DrawEntryKind::Shell);
  EXPECT_EQ(recording.entries().back().shared.set, nullptr);
}

} // namespace

namespace {

// The number as the general conversion writes a float with two decimals,
// never "-0.00".
std::string generally(float value) {
  char text[400];
  const auto result =
      std::to_chars(text, text + sizeof text, double(value), std::chars_format::fixed, 2);
  const std::string written(text, result.ptr);
  return written == "-0.00" ? "0.00" : written;
}

// The pieces' elements, each group opened as "<g>", at a stroke width of one.
std::string elementsOf(std::vector<velmora::ShadedPiece> &pieces) {
  velmora::ShadedScene scene;
  scene.take(pieces);
  const std::string opening = "<g>";
  return scene.elements([&opening](std::uint32_t) -> const std::string & { return opening; },
                        "</g>", 1.0);
}

TEST(ShadedPicture, FaceNumbersReadAsTheGeneralConversionWritesThem) {
  // Halves either side of every digit count, signs, ties, numbers past ten
  // thousand and past any picture, and many anywhere.
  std::vector<float> values = {0.0f,      -0.0f,     0.004f,    -0.004f,   0.005f,   0.015f,
                               0.125f,    -0.125f,   9.995f,    9.994f,    99.995f,  999.995f,
                               9999.994f, 9999.995f, 10000.0f,  -9999.99f, 12345.67f, 123456.78f,
                               1.0e7f,    -3.5e9f,   1.0e15f,   1.0e20f,   -2.5e30f,  799.999f};
  unsigned state = 4242;
  const auto next = [&state] { return (state = state * 1103515245u + 12345u) >> 8; };
  for (int i = 0; i < 3000; ++i)
    values.push_back(((next() % 4000000) - 2000000.0f) / 97.0f);
  std::vector<velmora::ShadedPiece> pieces;
  for (size_t i = 0; i < values.size(); ++i) {
    velmora::ShadedPiece piece{};
    // Each number as a corner and as the depth, the faces spread far enough
    // apart to be drawn in the order taken.
    piece.x[0] = piece.y[1] = piece.x[2] = values[i];
    piece.y[0] = piece.x[1] = piece.y[2] = float(i);
    piece.depth = values[i];
    piece.rgb = 0x336699;
    piece.face = true;
    pieces.push_back(piece);
  }
  const std::string svg = elementsOf(pieces);
  static const std::regex face(
      "data-depth=\"([^\"]*)\" points=\"([^,]*),([^ ]*) ([^,]*),([^ ]*) ([^,]*),([^\"]*)\"");
  std::vector<char> found(values.size(), 0);
  for (std::sregex_iterator it(svg.begin(), svg.end(), face), end; it != end; ++it) {
    // Which face it is, by the number that is its place.
    const size_t i = static_cast<size_t>(std::stoul((*it)[3].str()));
    ASSERT_LT(i, values.size());
    EXPECT_EQ((*it)[3].str(), std::to_string(i) + ".00");
    found[i] = 1;
    const std::string expected = generally(values[i]);
    EXPECT_EQ((*it)[1].str(), expected) << values[i];
    EXPECT_EQ((*it)[2].str(), expected) << values[i];
    EXPECT_EQ((*it)[5].str(), expected) << values[i];
    EXPECT_EQ((*it)[6].str(), expected) << values[i];
  }
  EXPECT_TRUE(std::all_of(found.begin(), found.end(), [](char f) { return f != 0; }));
}

TEST(ShadedPicture, OutlineNumbersReadAsTheGeneralConversionWritesThem) {
  // Each number at both ends of an outline, as x at one and y at the other,
  // and every outline drawn twice, so that each end is written again just
  // after it was first written; numbers of any length.
  std::vector<float> values = {0.0f,      -0.0f,     0.005f,    -0.125f, 9.995f,  999.995f,
                               9999.995f, -9999.99f, 12345.67f, 1.0e7f,  -3.5e9f, 1.0e15f,
                               1.0e20f,   -2.5e30f,  3.0e38f,   799.999f};
  unsigned state = 777;
  const auto next = [&state] { return (state = state * 1103515245u + 12345u) >> 8; };
  for (int i = 0; i < 2000; ++i)
    values.push_back(((next() % 4000000) - 2000000.0f) / 97.0f);
  std::vector<velmora::ShadedPiece> pieces;
  for (int copy = 0; copy < 2; ++copy)
    for (size_t i = 0; i < values.size(); ++i) {
      velmora::ShadedPiece piece{};
      piece.x[0] = piece.y[1] = values[i];
      piece.y[0] = piece.x[1] = float(i);
      piece.depth = float(i);
      piece.rgb = 0x336699;
      piece.face = false;
      pieces.push_back(piece);
    }
  const std::string svg = elementsOf(pieces);
  static const std::regex line("<line data-kind=\"outline\" data-depth=\"([^\"]*)\" "
                               "x1=\"([^\"]*)\" y1=\"([^\"]*)\" x2=\"([^\"]*)\" "
                               "y2=\"([^\"]*)\" stroke=\"#[0-9a-f]{6}\" stroke-width=\"1.00\" "
                               "stroke-linecap=\"round\"/>\n");
  std::vector<int> found(values.size(), 0);
  for (std::sregex_iterator it(svg.begin(), svg.end(), line), end; it != end; ++it) {
    const size_t i = static_cast<size_t>(std::stoul((*it)[1].str()));
    ASSERT_LT(i, values.size());
    ++found[i];
    const std::string place = std::to_string(i) + ".00";
    EXPECT_EQ((*it)[3].str(), place);
    EXPECT_EQ((*it)[4].str(), place);
    const std::string expected = generally(values[i]);
    EXPECT_EQ((*it)[2].str(), expected) << values[i];
    EXPECT_EQ((*it)[5].str(), expected) << values[i];
  }
  EXPECT_TRUE(std::all_of(found.begin(), found.end(), [](int f) { return f == 2; }));
}

} // namespace
