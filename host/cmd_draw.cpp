// velmora-host draw FILE --view plan|front|side|iso --svg OUT.svg [--png OUT.png]
//                   [--mode single|double|solid|centreline|enhanced]
// Draws the entities of the drawing's model space as the host does (world
// draw, then viewport draw where the entity asks for it; invisible entities
// and entities on layers that are off or frozen are left out) into a
// recording, and writes that as a picture in the chosen view. With --mode
// every component draws in that mode for this picture only; the file is
// not changed.
#include "DrawModeNames.h"
#include "DrawingChecks.h"
#include "HostCommand.h"
#include "ModuleSession.h"
#include "OutputFiles.h"

#include "data/ComponentKinds.h"
#include "platform/db/AcDbDatabase.h"
#include "platform/db/AcDbEntity.h"
#include "platform/db/AcDbLayerTableRecord.h"
#include "platform/db/AcDbLinetypeTableRecord.h"
#include "platform/db/BlockWalkBudget.h"
#include "platform/db/ModelSpace.h"
#include "platform/gi/PngPicture.h"
#include "platform/gi/RecordingDraw.h"
#include "platform/gi/SvgPicture.h"
#include "platform/os/WriteBehind.h"
#include "platform/solid/AcDb3dSolid.h"
#include "platform/solid/SharedMeshes.h"

#include <cstdio>
#include <cstdlib>
#include <cwctype>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace velmora::host {
namespace {

const char kUsage[] = "FILE --view plan|front|side|iso --svg OUT.svg [--png OUT.png] "
                      "[--mode single|double|solid|centreline|enhanced] [--style shaded|wire] "
                      "[--size PIXELS]";

const char kDetails[] =
    "  --view   the side the drawing is looked at from: plan (from above), front, side or iso\n"
    "  --svg    the picture written\n"
    "  --png    also a PNG, painted from the SVG picture as it is written (needs --svg)\n"
    "  --mode   every component drawn in this draw mode, for the picture only (the file is not\n"
    "           changed); single is the single-line mode (iso names it too), double the\n"
    "           double-line one. Default: each component in the mode it was saved in\n"
    "  --style  shaded (the default: solids show their faces) or wire (edges only)\n"
    "  --size   pixels of the picture's longer side, 50 to 20000 (default 800)\n"
    "A solid whose body is left out of the picture (not sound, or its mesh open) is named\n"
    "with the reason. Prints the number of entities drawn and of primitives recorded.\n";

struct DrawArguments {
  std::string input;
  std::string view;
  std::string svg;
  std::string png;
  std::string mode;
  std::string style;
  std::string size;
};

// Sets every model-space component, through the module's hook, to the draw
// mode (0: as saved) and, in a view along an axis (plan and the
// elevations), to the view mode facing the camera, so that a run pointing
// at the camera is drawn end-on; false when the module offers no hook.
bool showComponentsInMode(const ModuleSession &module, AcDbDatabase &database, int mode,
                          const ViewProjection &view) {
  using SetDrawMode = bool (*)(AcDbEntity *, int);
  using FaceView = bool (*)(AcDbEntity *, const AcGeVector3d *);
  auto setDrawMode = reinterpret_cast<SetDrawMode>(module.function("velmora_host_set_draw_mode"));
  auto faceView = reinterpret_cast<FaceView>(module.function("velmora_host_face_view"));
  const bool alongAnAxis = view.kind() == ViewProjection::kPlan ||
                           view.kind() == ViewProjection::kFront ||
                           view.kind() == ViewProjection::kSide;
  if ((mode != 0 && setDrawMode == nullptr) || (alongAnAxis && faceView == nullptr))
    return false;
  for (const AcDbObjectId &id : modelSpaceEntityIds(&database)) {
    AcDbEntity *entity = nullptr;
    if (acdbOpenAcDbEntity(entity, id, AcDb::kForWrite) != Acad::eOk)
      continue;
    if (mode != 0)
      setDrawMode(entity, mode);
    if (alongAnAxis)
      faceView(entity, &view.viewDirection());
    entity->close();
  }
  return true;
}

bool parseArguments(const std::vector<std::string> &args, DrawArguments &parsed) {
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string &arg = args[i];
    std::string *option = arg == "--view"    ? &parsed.view
                          : arg == "--svg"   ? &parsed.svg
                          : arg == "--png"   ? &parsed.png
                          : arg == "--mode"  ? &parsed.mode
                          : arg == "--style" ? &parsed.style
                          : arg == "--size"  ? &parsed.size
                                             : nullptr;
    if (option != nullptr) {
      if (!option->empty()) {
        std::fprintf(stderr, "velmora-host draw: %s is given twice\n", arg.c_str());
        return false;
      }
      if (i + 1 >= args.size() || args[i + 1].empty()) {
        std::fprintf(stderr, "velmora-host draw: %s needs a value\n", arg.c_str());
        return false;
      }
      *option = args[++i];
    } else if (parsed.input.empty() && arg.rfind("--", 0) != 0) {
      parsed.input = arg;
    } else {
      std::fprintf(stderr, "velmora-host draw: unexpected argument '%s'\n", arg.c_str());
      return false;
    }
  }
  const char *missing = parsed.input.empty()  ? "give the drawing to draw"
                        : parsed.view.empty() ? "give --view plan, front, side or iso"
                        : parsed.svg.empty() && !parsed.png.empty()
                            ? "--png needs --svg: the PNG is painted from the SVG picture"
                        : parsed.svg.empty() ? "give --svg OUT.svg, the picture to write"
                                             : nullptr;
  if (missing != nullptr) {
    std::fprintf(stderr, "velmora-host draw: %s (see draw --help)\n", missing);
    return false;
  }
  return true;
}

bool sameName(const ACHAR *name, const wchar_t *expected) {
  for (; *name && *expected; ++name, ++expected)
    if (std::towlower(*name) != std::towlower(*expected))
      return false;
  return *name == *expected;
}

// What the picture needs to know of layers and linetypes, looked up once.
class DrawingStyles {
public:
  explicit DrawingStyles(AcDbDatabase &database) : mDatabase(database) {}

  int layerColorIndex(const AcDbObjectId &layerId) {
    auto found = mLayerColors.find(layerId);
    if (found != mLayerColors.end())
      return found->second;
    int index = 7;
    AcDbLayerTableRecord *layer = nullptr;
    if (acdbOpenObject(layer, layerId, AcDb::kForRead) == Acad::eOk) {
      index = layer->color().colorIndex();
      layer->close();
    }
    return mLayerColors[layerId] = index;
  }

  bool isContinuous(const AcDbObjectId &lineTypeId, const AcDbObjectId &layerId) {
    AcDbObjectId lineType = lineTypeId;
    if (lineType == mDatabase.byLayerLinetype())
      lineType = layerLinetype(layerId);
    if (lineType.isNull() || lineType == mDatabase.byBlockLinetype())
      return true;
    auto found = mContinuous.find(lineType);
    if (found != mContinuous.end())
      return found->second;
    bool continuous = true;
    AcDbLinetypeTableRecord *record = nullptr;
    if (acdbOpenObject(record, lineType, AcDb::kForRead) == Acad::eOk) {
      const ACHAR *name = nullptr;
      continuous =
          record->getName(name) != Acad::eOk || name == nullptr || sameName(name, L"Continuous");
      record->close();
    }
    return mContinuous[lineType] = continuous;
  }

  bool layerShown(const AcDbObjectId &layerId) {
    AcDbLayerTableRecord *layer = nullptr;
    if (acdbOpenObject(layer, layerId, AcDb::kForRead) != Acad::eOk)
      return true;
    bool shown = !layer->isOff() && !layer->isFrozen();
    layer->close();
    return shown;
  }

private:
  AcDbObjectId layerLinetype(const AcDbObjectId &layerId) {
    AcDbObjectId lineType;
    AcDbLayerTableRecord *layer = nullptr;
    if (acdbOpenObject(layer, layerId, AcDb::kForRead) == Acad::eOk) {
      lineType = layer->linetypeObjectId();
      layer->close();
    }
    return lineType;
  }

  AcDbDatabase &mDatabase;
  std::map<AcDbObjectId, int> mLayerColors;
  std::map<AcDbObjectId, bool> mContinuous;
};

// The bodies of the solids that will be drawn, checked, measured and meshed
// on a few threads first, each distinct one once, so that drawing finds
// them so.
void meshShownSolidsAhead(const std::vector<AcDbObjectId> &ids, DrawingStyles &styles,
                          const ModuleSession &module) {
  // A component's insulation and topworks, which it draws beside its body,
  // through the module's copies of them: they share the geometry, and so
  // the meshes.
  const SeparateSolids separate(module);
  std::vector<AcDbEntity *> opened;
  std::vector<std::unique_ptr<AcDb3dSolid>> copies;
  std::vector<const AcDb3dSolid *> solids;
  for (const AcDbObjectId &id : ids) {
    AcDbEntity *entity = nullptr;
    if (acdbOpenAcDbEntity(entity, id, AcDb::kForRead) != Acad::eOk)
      continue;
    opened.push_back(entity);
    if (entity->visibility() != AcDb::kVisible || !styles.layerShown(entity->layerId()))
      continue;
    solids.push_back(AcDb3dSolid::cast(entity));
    for (size_t k = 0; k < SeparateSolids::kKinds; ++k)
      if (AcDb3dSolid *copy = separate.copyOf(k, entity)) {
        copies.emplace_back(copy);
        solids.push_back(copy);
      }
  }
  meshSolidsAhead(solids, 0);
  for (AcDbEntity *entity : opened)
    entity->close();
}

int runDraw(const std::vector<std::string> &args) {
  DrawArguments parsed;
  if (!parseArguments(args, parsed))
    return 2;
  ViewProjection view;
  if (!ViewProjection::fromName(parsed.view, view)) {
    std::fprintf(stderr, "velmora-host draw: unknown view '%s' (plan, front, side or iso)\n",
                 parsed.view.c_str());
    return 2;
  }

  const int mode = parsed.mode.empty() ? 0 : drawModeNamed(parsed.mode);
  if (!parsed.mode.empty() && mode == 0) {
    std::fprintf(stderr, "velmora-host draw: unknown mode '%s' (%s)\n", parsed.mode.c_str(),
                 kDrawModeWords);
    return 2;
  }
  if (!parsed.style.empty() && parsed.style != "shaded" && parsed.style != "wire") {
    std::fprintf(stderr, "velmora-host draw: unknown style '%s' (shaded or wire)\n",
                 parsed.style.c_str());
    return 2;
  }
  const bool shaded = parsed.style != "wire";
  double size = 800.0;
  if (!parsed.size.empty()) {
    char *end = nullptr;
    size = std::strtod(parsed.size.c_str(), &end);
    // Large enough to see, small enough for a renderer's memory.
    if (end == parsed.size.c_str() || *end != '\0' || !(size >= 50.0 && size <= 20000.0)) {
      std::fprintf(stderr, "velmora-host draw: --size takes pixels from 50 to 20000\n");
      return 2;
    }
  }
  if (!checkDrawingFile("draw", parsed.input))
    return 1;
  std::vector<std::string> outputs = {parsed.svg};
  if (!parsed.png.empty())
    outputs.push_back(parsed.png);
  if (!checkOutputs("draw", {parsed.input}, outputs))
    return 2;

  // The drawing and the module are closed at the end of the block below
  // while the picture's file goes to the disk.
  OutputFile svgOutput(parsed.svg);
  std::unique_ptr<CommitInBackground> committing;
  std::unique_ptr<PngPicture> png;
  int drawn = 0;
  size_t primitives = 0;
  std::string why;
  {
    // Components draw themselves only when the module that defines them is
    // there: without it the picture would silently leave them out.
    ModuleSession module;
    std::string message;
    if (!module.load(message)) {
      std::fprintf(stderr, "velmora-host draw: %s\n", message.c_str());
      return 1;
    }
    AcDbDatabase database(false, true);
    DrawingFile::ReadInfo info;
    if (DrawingFile::load(parsed.input, &database, &message, &info) != Acad::eOk) {
      std::fprintf(stderr, "velmora-host draw: %s\n", message.c_str());
      return 1;
    }
    tellReadNotes("draw", info);
    if (!checkModelSpace("draw", &database))
      return 1;
    WorkingDatabaseScope working(&database);
    if (!showComponentsInMode(module, database, mode, view)) {
      std::fprintf(stderr, "velmora-host draw: the module cannot change draw or view modes\n");
      return 1;
    }
    DrawingStyles styles(database);

    SvgOptions options;
    options.view = view;
    options.size = size;
    options.shaded = shaded;
    options.layerColorIndex = [&styles](const AcDbObjectId &id) {
      return styles.layerColorIndex(id);
    };
    options.isContinuousLinetype = [&styles](const AcDbObjectId &lineType,
                                             const AcDbObjectId &layer) {
      return styles.isContinuous(lineType, layer);
    };
    SvgPicture picture(options);

    RecordingDraw recording;
    recording.setDatabase(&database);
    recording.setViewDirection(view.viewDirection());
    // Shaded: solids give their faces as well as their edges.
    if (shaded) {
      recording.setRegenType(kAcGiShadedDisplay);
      recording.setVisualStyle(AcGiVisualStyle::kConceptual);
    } else {
      recording.setVisualStyle(view.kind() == ViewProjection::kPlan
                                   ? AcGiVisualStyle::k2DWireframe
                                   : AcGiVisualStyle::k3DWireframe);
    }
    recording.setLayerVisibility(
        [&styles](const AcDbObjectId &id) { return styles.layerShown(id); });
    // A solid whose body is not shown is named with the reason, as export
    // names those it leaves out: by its kind (a component's, through the
    // module) and handle.
    using KindOf = const char *(*)(const AcDbEntity *);
    const auto kindOf = reinterpret_cast<KindOf>(module.function("velmora_host_component_kind"));
    const auto tellLeftOut = [&](const AcDbEntity *entity) {
      const AcDb3dSolid *solid = AcDb3dSolid::cast(entity);
      if (solid == nullptr || solid->isNull())
        return;
      const char *kind = kindOf != nullptr ? kindOf(entity) : nullptr;
      // In a line mode a component draws no body, whatever it still holds.
      if (kind != nullptr && mode != 0 && !isSolidDrawMode(mode))
        return;
      if (const char *why = solid->whyNotShown())
        std::fprintf(stderr, "velmora-host draw: %s left out: %s\n",
                     solidName(kind, entity->objectId().handle().value()).c_str(), why);
    };
    // Two passes, one entity at a time, so that only one entity's recording
    // is held: the first sizes the picture, the second fills it (and says
    // what it leaves out, once).
    const std::vector<AcDbObjectId> ids = modelSpaceEntityIds(&database);
    meshShownSolidsAhead(ids, styles, module);
    for (bool measuring : {true, false}) {
      // One budget of nested blocks for the whole pass, the same for both.
      BlockWalkBudget budget(&database);
      for (const AcDbObjectId &id : ids) {
        AcDbEntity *entity = nullptr;
        if (acdbOpenAcDbEntity(entity, id, AcDb::kForRead) != Acad::eOk)
          continue;
        // As on the host's screen: invisible entities and those on layers
        // that are off or frozen are not drawn.
        if (entity->visibility() != AcDb::kVisible || !styles.layerShown(entity->layerId())) {
          entity->close();
          continue;
        }
        recording.drawAsHost(entity);
        if (!measuring)
          tellLeftOut(entity);
        entity->close();
        if (measuring) {
          picture.measure(recording);
        } else {
          picture.add(recording);
          ++drawn;
          primitives += recording.primitives().size();
        }
        recording.clearEntries();
      }
      if (!measuring && budget.leftOut())
        std::fprintf(stderr, "velmora-host draw: block references nested past what the drawing's "
                             "size allows were left out\n");
    }
    // Streamed to the file: a picture of a large drawing is never held whole.
    // The PNG is painted from the same elements as they pass.
    if (!parsed.png.empty())
      png = std::make_unique<PngPicture>();
    bool painted = true;
    const auto write = [&](const std::string &path) {
      std::FILE *out = std::fopen(path.c_str(), "wb");
      if (out == nullptr)
        return false;
      os::WriteBehind behind(out);
      const bool all = picture.write([&](const char *text, size_t size) {
        if (png != nullptr && painted)
          painted = png->take(text, size);
        return std::fwrite(text, 1, size, out) == size && behind.wrote(size);
      });
      return std::fclose(out) == 0 && all;
    };
    if (!svgOutput.open(why) || !write(svgOutput.path())) {
      tellCannotWrite("draw", parsed.svg, why);
      return 1;
    }
    committing = std::make_unique<CommitInBackground>(svgOutput);
  }
  if (!committing->finish(why)) {
    tellCannotWrite("draw", parsed.svg, why);
    return 1;
  }
  std::printf("%d entities drawn, %zu primitives\n", drawn, primitives);
  if (!parsed.png.empty()) {
    std::string error;
    const bool rendered = writeOutput(
        parsed.png, [&](const std::string &path) { return png->save(path, error); }, error);
    if (!rendered) {
      std::fprintf(stderr, "velmora-host draw: no PNG written: %s\n", error.c_str());
      return 1;
    }
  }
  return 0;
}

const HostCommandRegistrar registrar(HostCommand{"draw", kUsage,
                                                 "draw model space into an SVG (and PNG) picture",
                                                 &runDraw, ModuleUse::kLoads, kDetails});

} // namespace
} // namespace velmora::host
