/*
 * Asks the draw's run-time type whether it is also a log.
 */
#include "platform/gi/EntityDrawLog.h"

#include "platform/gi/AcGiCommonDraw.h"

namespace velmora {

EntityDrawLog *entityDrawLog(AcGiCommonDraw *draw) { return dynamic_cast<EntityDrawLog *>(draw); }

} // namespace velmora
