// A recording as an SVG picture in one of the standard views: one group per
// drawable drawn at the top, one element per primitive in it, coloured by
// the colour index (index 7 black on the white ground, light colours a shade
// darker so that they read on it), dashed where the linetype is not
// continuous, filled where the fill type asks for it. Lines are one pixel
// wide in a picture 800 pixels across, and as much wider as the picture is.
#pragma once

#include "platform/db/AcDbObjectId.h"
#include "platform/gi/OrderedPool.h"
#include "platform/gi/RecordingDraw.h"
#include "platform/gi/ShadedScene.h"
#include "platform/gi/ViewProjection.h"

#include <functional>
#include <limits>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace velmora {

struct SvgOptions {
  ViewProjection view;
  // Width of the picture's longer side in pixels.
  double size = 800.0;
  double margin = 20.0;
  // Colour index of a layer, for geometry coloured by layer; unset, index 7.
  std::function<int(const AcDbObjectId &)> layerColorIndex;
  // Whether a linetype (with the layer, for linetypes by layer) draws solid
  // lines; unset, only a null linetype counts as continuous.
  std::function<bool(const AcDbObjectId &lineType, const AcDbObjectId &layer)> isContinuousLinetype;
  // Drawables that draw shells (solids in a shaded regen) are drawn shaded,
  // their faces and edges sorted far to near with every other's
  // (ShadedScene); the rest of the picture is drawn over them.
  bool shaded = false;
  // Threads that make a shaded picture (0: as many as the machine has, up
  // to a few); the picture is the same for any number.
  int threads = 0;
};

// A picture built from one or more recordings, so that a large drawing can
// be drawn an entity at a time: measure every recording first (the frame is
// fixed by the first add), then add them in the same order.
//
//   SvgPicture picture(options);
//   for each part: draw it, picture.measure(rec), rec.clearEntries();
//   for each part: draw it, picture.add(rec), rec.clearEntries();
//   std::string svg = picture.document();  // or picture.write(sink)
class SvgPicture {
public:
  explicit SvgPicture(SvgOptions options);
  ~SvgPicture();

  // Widens the frame to hold what the recording drew; ignored once the
  // frame is fixed.
  void measure(const RecordingDraw &recording);
  // The recording's groups, placed in the frame.
  void add(const RecordingDraw &recording);
  std::string document();
  // The same document handed to `sink` in large blocks, so that a large
  // picture need not be held whole; false as soon as the sink fails.
  bool write(const std::function<bool(const char *, size_t)> &sink);

private:
  struct ShadedWork;

  void widen(double u, double v);
  // The drawable's pieces made (on the pool) and added to the scene in turn.
  void makePieces(const std::shared_ptr<ShadedWork> &work);
  void fixFrame();

  SvgOptions mOptions;
  double mMinU = std::numeric_limits<double>::infinity();
  double mMinV = std::numeric_limits<double>::infinity();
  double mMaxU = -std::numeric_limits<double>::infinity();
  double mMaxV = -std::numeric_limits<double>::infinity();
  bool mFrameFixed = false;
  // Faces and lines the shaded drawables' shells may give, counted while
  // measuring.
  size_t mShellPieces = 0;
  // The depths (towards the camera) of what it draws, likewise.
  double mNearest = -std::numeric_limits<double>::infinity();
  double mFarthest = std::numeric_limits<double>::infinity();
  // Which points of the shell being measured its faces name.
  std::vector<char> mShellCorners;
  double mScale = 1.0;
  double mWidth = 0.0;
  double mHeight = 0.0;
  std::string mBody;
  ShadedScene mScene;
  // Makers of the drawables' pieces, each taken by one piece of work at a
  // time and given back after it.
  std::mutex mMakersLock;
  std::vector<std::unique_ptr<ShadedDrawable>> mMakers;
  // Last, so that its work is over before anything it uses goes.
  OrderedPool mPool;
  // The class and id of each drawable drawn into the scene.
  struct SceneGroup {
    std::string className;
    Adesk::LongPtr id;
    Adesk::UInt64 handle;
  };
  std::vector<SceneGroup> mSceneGroups;
};

// The picture of one recording.
std::string svgOfRecording(const RecordingDraw &recording, const SvgOptions &options);

} // namespace velmora
