// A drawing saved to a command's output, by the rule of OutputFiles.h, and
// the records a command leaves as the drawing it read held them.
#pragma once

#include "platform/rx/AdeskTypes.h"

#include <set>
#include <string>

class AcDbDatabase;

namespace velmora::host {

// False, with the reason told, when the drawing cannot be saved there.
bool saveDrawing(const char *command, AcDbDatabase *db, const std::string &path);

// The same, with the record of each object whose handle is in `asRead`
// written as the drawing file `source` holds it, byte for byte: what a
// command did not mean to change is not changed by reading it and writing
// it again.
bool saveDrawingKeeping(const char *command, AcDbDatabase *db, const std::string &path,
                        const std::string &source, const std::set<Adesk::UInt64> &asRead);

} // namespace velmora::host
