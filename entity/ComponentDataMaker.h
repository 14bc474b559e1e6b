// Where a test or a benchmark puts data classes of its own in place of the
// built-in ones, so that components it writes are read back through the
// whole record with bodies it controls. Unset, the group's own class is
// made.
#pragma once

class PipingCompData;

namespace velmora {

// Answers a new data object for the group and type, or null for the
// built-in class.
using ComponentDataMaker = PipingCompData *(*)(int group, int type);

void setComponentDataMakerForTests(ComponentDataMaker maker);

} // namespace velmora
