// The work that walks through nested block references (draws, measures) may
// do. A drawing of a few hundred objects whose blocks nest with a wide
// fan-out would unfold into billions of entities: each block entered takes
// one unit for itself and one for each entity it holds, and past the budget
// further references are left out. The budget is a small multiple of the
// drawing's objects, so work and memory stay bounded by the file's size.
//
// One budget serves every walk made while a scope lives, typically a whole
// draw of a drawing; a walk outside any scope has a budget of its own.
//
//   velmora::BlockWalkBudget budget(db);
//   for (AcDbObjectId id : velmora::modelSpaceEntityIds(db)) ... draw ...
//   if (budget.leftOut()) ... say that references were left out ...
#pragma once

#include <cstddef>

class AcDbDatabase;

namespace velmora {

class BlockWalkBudget {
public:
  // Units per object of the drawing, and the least a budget holds.
  static constexpr std::size_t kUnitsPerObject = 32;
  static constexpr std::size_t kLeastUnits = 10000;

  // Inside another scope, the outer budget goes on serving.
  explicit BlockWalkBudget(const AcDbDatabase *db);
  ~BlockWalkBudget();
  BlockWalkBudget(const BlockWalkBudget &) = delete;
  BlockWalkBudget &operator=(const BlockWalkBudget &) = delete;

  // Whether any reference was left out for want of units.
  bool leftOut() const;

  static bool isActive();
  // For the walks: takes the units of entering a block; false (and nothing
  // taken) when they are not left. Without an active scope, true.
  static bool take(std::size_t units);

private:
  struct Units {
    std::size_t left = 0;
    bool leftOut = false;
  };
  static Units *sActive; // the outermost scope's

  Units mOwn;
  Units *mUsed;
  bool mOutermost;
};

} // namespace velmora
