/*
 * Checks a drawing before a command relies on it and puts complaints on the error stream under the
 * program's and the command's name, leaving the caller to stop on a false result.
 */
#include "DrawingChecks.h"

#include "platform/db/AcDbBlockTableRecord.h"
#include "platform/db/AcDbDatabase.h"

#include <cstdio>

namespace velmora::host {

bool checkDrawingFile(const char *command, const std::string &path) {
  std::string message;
  if (DrawingFile::check(path, &message) == Acad::eOk)
    return true;
  std::fprintf(stderr, "velmora-host %s: %s\n", command, message.c_str());
  return false;
}

void tellReadNotes(const char *command, const DrawingFile::ReadInfo &info) {
  for (const std::string &note : info.notes)
    std::fprintf(stderr, "velmora-host %s: %s\n", command, note.c_str());
}

bool checkModelSpace(const char *command, AcDbDatabase *database) {
  AcDbBlockTableRecord *space = nullptr;
  // A null database is reported like an unreadable model space. The record is opened just to prove
  // that it opens, so it is closed at once.
  if (database != nullptr &&
      acdbOpenObject(space, database->modelSpaceId(), AcDb::kForRead) == Acad::eOk) {
    space->close();
    return true;
  }
  std::fprintf(stderr, "velmora-host %s: the drawing's model space cannot be read\n", command);
  return false;
}

std::string solidName(const char *kind, Adesk::UInt64 handle) {
  char text[32];
  // Upper-case hexadecimal without leading zeros: a null kind with handle 255 gives "Solid FF".
  std::snprintf(text, sizeof text, "%llX", static_cast<unsigned long long>(handle));
  return std::string(kind != nullptr ? kind : "Solid") + " " + text;
}

} // namespace velmora::host
