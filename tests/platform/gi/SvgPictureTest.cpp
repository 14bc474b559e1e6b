/*
 * Turns recorded drawing calls into SVG text and checks that text with plain string searches.
 * Small drawables feed a RecordingDraw, svgOfRecording or SvgPicture writes the document, and the
 * tag helpers cut out the elements and attributes that the tests compare. Where a test needs an
 * outside judge, the text goes to a temporary file and xmllint or the PNG renderer runs on it;
 * without that tool, the rest of the test is skipped.
 */
#include "platform/gi/SvgPicture.h"
#include "platform/gi/AcGiDrawable.h"
#include "platform/gi/PngRenderer.h"
#include "platform/gi/RecordingDraw.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

// POSIX leaves it to the program to declare this variable; run() hands it on so that the child
// gets the same environment.
extern char **environ;

using velmora::RecordingDraw;
using velmora::SvgOptions;
using velmora::ViewProjection;

namespace {

// A filled square and an unfilled circle with a line type, so one group holds both outcomes of
// each trait the tests read back. Traits stay in force until changed, so each must be set before
// the primitive it is meant for.
class TwoShapes : public AcGiDrawable {
protected:
  Adesk::UInt32 subSetAttributes(AcGiDrawableTraits *traits) override {
    traits->setColor(1);
    return kDrawableIsAnEntity;
  }
  Adesk::Boolean subWorldDraw(AcGiWorldDraw *wd) override {
    const AcGePoint3d square[4] = {{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}};
    wd->subEntityTraits().setFillType(kAcGiFillAlways);
    wd->geometry().polygon(4, square);
    wd->subEntityTraits().setFillType(kAcGiFillNever);
    // Set only after the polygon is drawn; any earlier and the square would be expected to carry
    // the dashes too.
    wd->subEntityTraits().setLineType(AcDbObjectId().setFromOldId(0x10));
    wd->geometry().circle(AcGePoint3d(2, 2, 0), 1.0, AcGeVector3d::kZAxis);
    return Adesk::kTrue;
  }
};

class LabelAndMesh : public AcGiDrawable {
protected:
  Adesk::Boolean subWorldDraw(AcGiWorldDraw *wd) override {
    // The escaped quote also ends the hex escape: a plain C straight after \x0001 would be read as
    // another hex digit.
    wd->geometry().text(AcGePoint3d(0, 6, 0), AcGeVector3d::kZAxis, AcGeVector3d::kXAxis, 1.0, 1.0,
                        0.0, L"A<B & \x0001\"C\"");
    // Two rows of two vertices, listed row by row, which enclose a single cell.
    const AcGePoint3d grid[4] = {{5, 0, 0}, {6, 0, 0}, {5, 1, 1}, {6, 1, 1}};
    wd->geometry().mesh(2, 2, grid);
    return Adesk::kTrue;
  }
};

// Each drawAsHost call yields one group in the picture. Both drawables are gone on return, so
// callers rely on the recording alone.
void drawSample(RecordingDraw &rec) {
  TwoShapes shapes;
  LabelAndMesh labelled;
  rec.drawAsHost(&shapes);
  rec.drawAsHost(&labelled);
}

// The opening tags inside each group, in order.
std::vector<std::vector<std::string>> groupContents(const std::string &svg) {
  std::vector<std::vector<std::string>> groups;
  // A flag and not a depth, so the scan expects groups that do not nest: the first closing g ends
  // the group.
  bool inGroup = false;
  for (size_t at = svg.find('<'); at != std::string::npos; at = svg.find('<', at + 1)) {
    bool closing = at + 1 < svg.size() && svg[at + 1] == '/';
    size_t start = at + (closing ? 2 : 1);
    size_t end = start;
    while (end < svg.size() && std::isalnum(static_cast<unsigned char>(svg[end])))
      ++end;
    std::string name = svg.substr(start, end - start);
    if (name == "g") {
      inGroup = !closing;
      if (!closing)
        groups.emplace_back();
    } else if (inGroup && !closing && !name.empty()) {
      groups.back().push_back(name);
    }
  }
  return groups;
}

// The whole tag of the first element of a kind; empty when there is none.
std::string tagOfKind(const std::string &svg, const std::string &kind) {
  // Searches outward from the data-kind attribute to the nearest angle brackets, which relies on
  // no attribute value holding a bare one.
  size_t at = svg.find("data-kind=\"" + kind + "\"");
  if (at == std::string::npos)
    return std::string();
  size_t start = svg.rfind('<', at);
  size_t end = svg.find('>', at);
  return svg.substr(start, end - start + 1);
}

// The value of an attribute in a tag.
std::string attribute(const std::string &tag, const std::string &name) {
  // The leading space keeps a short name from matching the end of a longer one: d does not match
  // inside id="...". A missing attribute and an empty one both come back as an empty string.
  size_t at = tag.find(" " + name + "=\"");
  if (at == std::string::npos)
    return std::string();
  // The 3 covers the space, the equals sign and the opening quote.
  size_t start = at + name.size() + 3;
  return tag.substr(start, tag.find('"', start) - start);
}

std::string writeTemp(const std::string &name, const std::string &content) {
  // The process id keeps test runs that share the temporary directory from overwriting each
  // other's files.
  std::string path = testing::TempDir() + "velmora_gi_" + std::to_string(::getpid()) + "_" + name;
  // The unnamed stream closes at the end of this statement, so the content is on file before
  // another program opens the path.
  std::ofstream(path, std::ios::binary) << content;
  return path;
}

// Runs a program by argument vector; its exit status, -1 when it cannot run.
int run(const std::vector<std::string> &args) {
  std::vector<char *> argv;
  for (const std::string &a : args)
    argv.push_back(const_cast<char *>(a.c_str()));
  // posix_spawnp finds the end of the arguments by this null pointer.
  argv.push_back(nullptr);
  pid_t child;
  if (::posix_spawnp(&child, argv[0], nullptr, nullptr, argv.data(), environ) != 0)
    return -1;
  int status = 0;
  ::waitpid(child, &status, 0);
  // A child ended by a signal has no exit status and also reports -1.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

bool haveXmllint() { return ::access("/usr/bin/xmllint", X_OK) == 0; }

TEST(SvgPicture, HoldsOneGroupPerDrawableAndOneElementPerPrimitive) {
  RecordingDraw rec;
  drawSample(rec);
  std::string svg = velmora::svgOfRecording(rec, SvgOptions());

  std::vector<std::vector<std::string>> groups = groupContents(svg);
  // An assertion that stops the test, because the next lines index both groups.
  ASSERT_EQ(groups.size(), 2u);
  EXPECT_EQ(groups[0], (std::vector<std::string>{"path", "path"}));
  EXPECT_EQ(groups[1], (std::vector<std::string>{"text", "path"}));

  if (!haveXmllint())
    GTEST_SKIP() << "xmllint is not installed";
  std::string path = writeTemp("sample.svg", svg);
  EXPECT_EQ(run({"xmllint", "--noout", path}), 0) << svg;
  std::remove(path.c_str());
}

TEST(SvgPicture, APictureBuiltAnEntityAtATimeEqualsThePictureOfTheWhole) {
  RecordingDraw whole;
  drawSample(whole);
  TwoShapes shapes;
  LabelAndMesh labelled;
  velmora::SvgPicture picture{SvgOptions()};
  RecordingDraw part;
  // Everything is measured in the first pass and added in the second, so each drawable is drawn
  // twice and has to record the same calls both times.
  for (bool measuring : {true, false}) {
    for (AcGiDrawable *drawable :
         {static_cast<AcGiDrawable *>(&shapes), static_cast<AcGiDrawable *>(&labelled)}) {
      part.drawAsHost(drawable);
      if (measuring)
        picture.measure(part);
      else
        picture.add(part);
      // Without this the recorder would pass the first drawable on again together with the second.
      part.clearEntries();
    }
  }
  EXPECT_EQ(picture.document(), velmora::svgOfRecording(whole, SvgOptions()));
}

TEST(SvgPicture, ColoursDashesAndFillsFollowTheTraits) {
  RecordingDraw rec;
  drawSample(rec);
  std::string svg = velmora::svgOfRecording(rec, SvgOptions());
  // Index 1 is red; the square is filled, the dashed circle is not.
  std::string square = tagOfKind(svg, "polygon");
  EXPECT_EQ(attribute(square, "fill"), "#ff0000") << square;
  EXPECT_EQ(attribute(square, "stroke-dasharray"), "") << square;
  std::string circle = tagOfKind(svg, "circle");
  // SVG fills a shape with black when no fill is given, so an open shape has to say none.
  EXPECT_EQ(attribute(circle, "fill"), "none") << circle;
  EXPECT_NE(attribute(circle, "stroke-dasharray"), "") << circle;
  // The text escapes markup and drops what XML cannot carry.
  EXPECT_NE(svg.find("A&lt;B &amp; &quot;C&quot;</text>"), std::string::npos);
}

TEST(SvgPicture, BadGeometryIsLeftOutAndThePictureStaysWellFormed) {
  RecordingDraw rec;
  const AcGePoint3d triangle[3] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
  // A face naming vertex 9 of 3, then a face whose count runs past the list.
  const Adesk::Int32 faces[7] = {3, 0, 1, 9, 5, 0, 1};
  rec.worldGeometry().shell(3, triangle, 7, faces);
  const double nan = std::nan("");
  const AcGePoint3d broken[3] = {{0, 0, 0}, {nan, 1, 0}, {2, 2, 0}};
  rec.worldGeometry().polyline(3, broken);
  // A mesh of 2 by 2 with no vertices.
  rec.worldGeometry().mesh(2, 2, nullptr);

  std::string svg = velmora::svgOfRecording(rec, SvgOptions());
  std::string shell = tagOfKind(svg, "shell");
  // Has to come first: attribute() returns an empty string for a missing element too, which would
  // let the next check pass without any shell.
  ASSERT_FALSE(shell.empty());
  EXPECT_EQ(attribute(shell, "d"), "");
  std::string mesh = tagOfKind(svg, "mesh");
  ASSERT_FALSE(mesh.empty());
  EXPECT_EQ(attribute(mesh, "d"), "");
  std::string path = attribute(tagOfKind(svg, "polyline"), "d");
  // Two of the three points remain, which makes one move and one line.
  EXPECT_EQ(std::count(path.begin(), path.end(), 'L'), 1) << "the NaN point is skipped";
  EXPECT_EQ(svg.find("nan"), std::string::npos);

  if (!haveXmllint())
    GTEST_SKIP() << "xmllint is not installed";
  std::string file = writeTemp("broken.svg", svg);
  EXPECT_EQ(run({"xmllint", "--noout", file}), 0) << svg;
  std::remove(file.c_str());
}

TEST(SvgPicture, TheViewDecidesWhatIsSeen) {
  // A vertical line of length 4 along Z: a point in plan, a full line in
  // front; the picture's height shows it.
  RecordingDraw rec;
  const AcGePoint3d up[2] = {{0, 0, 0}, {0, 0, 4}};
  const AcGePoint3d across[2] = {{0, 0, 0}, {4, 0, 0}};
  rec.worldGeometry().polyline(2, up);
  rec.worldGeometry().polyline(2, across);
  SvgOptions plan;
  SvgOptions front;
  front.view = ViewProjection(ViewProjection::kFront);
  // Reads the height from the opening svg tag; stod throws if the attribute is missing, which
  // fails the test.
  auto pictureHeight = [](const std::string &svg) {
    size_t at = svg.find("<svg ");
    return std::stod(attribute(svg.substr(at, svg.find('>', at) - at), "height"));
  };
  // In plan only the line along X has any extent, so the picture is wide and low. From the front
  // the two lines span 4 by 4, and the height reaches the full 800.
  EXPECT_LT(pictureHeight(velmora::svgOfRecording(rec, plan)), 50.0);
  EXPECT_NEAR(pictureHeight(velmora::svgOfRecording(rec, front)), 800.0, 1e-6);
  ViewProjection parsed;
  EXPECT_TRUE(ViewProjection::fromName("iso", parsed));
  EXPECT_EQ(parsed.kind(), ViewProjection::kIso);
  EXPECT_FALSE(ViewProjection::fromName("top", parsed));
}

TEST(SvgPicture, RendersToPngWhereTheRendererIsInstalled) {
  if (velmora::findPngRenderer().empty())
    GTEST_SKIP() << "rsvg-convert is not installed";
  RecordingDraw rec;
  drawSample(rec);
  std::string svgPath = writeTemp("render.svg", velmora::svgOfRecording(rec, SvgOptions()));
  std::string pngPath = svgPath + ".png";
  std::string error;
  ASSERT_TRUE(velmora::renderSvgToPng(svgPath, pngPath, error)) << error;
  std::ifstream png(pngPath, std::ios::binary);
  char signature[8] = {};
  png.read(signature, 8);
  // The array starts as zeros, so a file shorter than eight bytes fails the comparison as well.
  EXPECT_EQ(std::string(signature, 8), std::string("\x89PNG\r\n\x1a\n", 8));
  std::string missing = svgPath + ".absent.svg";
  EXPECT_FALSE(velmora::renderSvgToPng(missing, pngPath + "2", error));
  std::remove(svgPath.c_str());
  std::remove(pngPath.c_str());
}

} // namespace

namespace {

// Geometry far past any drawing (or no number at all) beside a small square.
class FarAndNear : public AcGiDrawable {
protected:
  Adesk::Boolean subWorldDraw(AcGiWorldDraw *wd) override {
    const AcGePoint3d square[4] = {{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}};
    wd->geometry().polygon(4, square);
    // 1e308 is still a finite double, but the largest is about 1.8e308, so merely doubling it
    // overflows to infinity.
    const AcGePoint3d far[2] = {{0, 0, 0}, {1e308, 0, 0}};
    wd->geometry().polyline(2, far);
    const double nan = std::nan("");
    const AcGePoint3d none[2] = {{0, 0, 0}, {nan, 1, 0}};
    wd->geometry().polyline(2, none);
    // The centre lies inside the square; only the radius is out of range, so looking at the
    // position alone would not catch it. The same goes for the text height below.
    wd->geometry().circle(AcGePoint3d(1, 1, 0), 1e308, AcGeVector3d::kZAxis);
    wd->geometry().text(AcGePoint3d(1, 1, 0), AcGeVector3d::kZAxis, AcGeVector3d::kXAxis, 1e308,
                        1.0, 0.0, L"tall");
    return Adesk::kTrue;
  }
};

TEST(SvgPicture, NumbersPastAnyDrawingNeverReachThePicture) {
  RecordingDraw rec;
  FarAndNear drawable;
  rec.drawAsHost(&drawable);
  SvgOptions options;
  options.view = ViewProjection(ViewProjection::kPlan);
  const std::string svg = velmora::svgOfRecording(rec, options);
  // The search covers the whole document, labels included, so the text drawn above must not
  // contain these letters itself. The last entry catches exponent notation such as 1e+308.
  for (const char *bad : {"nan", "inf", "e+"})
    EXPECT_EQ(svg.find(bad), std::string::npos) << bad << "\n" << svg;
  // The square still fills the picture.
  EXPECT_NE(svg.find("width=\"800.00\""), std::string::npos) << svg;
}

} // namespace
