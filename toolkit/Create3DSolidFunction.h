// The toolkit every component builds its bodies and drawings with: a class
// of static routines, one concern per base (one header and source each), so
// that callers name every routine as Create3DSolidFunction::routine.
//
// Each routine name lives in exactly one concern; a name that two concerns
// overload is brought together below with a using-declaration.
#pragma once

#include "platform/ge/AcGeTol.h"
#include "toolkit/AngleText.h"
#include "toolkit/BlockTools.h"
#include "toolkit/BoltSolids.h"
#include "toolkit/CurveTools.h"
#include "toolkit/ElbowSolids.h"
#include "toolkit/FilledShapes.h"
#include "toolkit/GripGlyphs.h"
#include "toolkit/JigMeshes.h"
#include "toolkit/ReducerSolids.h"
#include "toolkit/SolidPrimitives.h"
#include "toolkit/TeeSolids.h"
#include "toolkit/ToolkitConstants.h"
#include "toolkit/WideArcs.h"

class Create3DSolidFunction : public SolidPrimitives,
                              public ReducerSolids,
                              public ElbowSolids,
                              public TeeSolids,
                              public BoltSolids,
                              public FilledShapes,
                              public GripGlyphs,
                              public JigMeshes,
                              public CurveTools,
                              public AngleText,
                              public BlockTools,
                              public WideArcs {
public:
  using EntityOutput = velmora::EntityOutput;

  Create3DSolidFunction() = default;
  Create3DSolidFunction &operator=(const Create3DSolidFunction &) { return *this; }

  // The names the callers use (reserved spellings kept as aliases).
  static constexpr double _PI = velmora::kPi;
  static constexpr double _CALC_EPSILON = velmora::kCalcEpsilon;
  static constexpr double _COMP_EPSILON = velmora::kCompEpsilon;
  // The host's default until a drawing is loaded, then 0.01 for points and
  // 0.001 for vectors, set again on every drawing load. Nothing else writes it.
  static AcGeTol m_tol;
};
