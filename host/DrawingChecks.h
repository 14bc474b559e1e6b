// What every command that opens a drawing does alike: the file is checked
// before any work starts (so a missing file is told before the module's
// banner), and what opening it found (records kept as they were saved,
// repairs of owners and their lists) is told on the error stream, one line
// each.
#pragma once

#include "platform/db/DrawingFile.h"
#include "platform/rx/AdeskTypes.h"

class AcDbDatabase;

#include <string>

namespace velmora::host {

// False, with the reason told, when the file cannot be opened as a drawing.
bool checkDrawingFile(const char *command, const std::string &path);
void tellReadNotes(const char *command, const DrawingFile::ReadInfo &info);
// False, with the reason told, when the drawing's model space cannot be
// opened: a command would otherwise find nothing in it and say nothing.
bool checkModelSpace(const char *command, AcDbDatabase *database);
// A solid as the commands name it when they leave it out: by its kind (a
// component's, through the module; "Solid" for any other) and its handle.
std::string solidName(const char *kind, Adesk::UInt64 handle);

} // namespace velmora::host
