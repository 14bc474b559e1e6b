// The insulation sleeves over a component's end types, united into its
// insulation solid one connection after the other. A sleeve that does not
// unite is reported and the walk goes on; false when one did not unite.
#pragma once

class AcDb3dSolid;
class PipingCompData;

namespace velmora {

bool uniteEndTypeSleeves(PipingCompData &data, AcDb3dSolid *target, double thickness);

} // namespace velmora
