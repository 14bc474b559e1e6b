#include "DrawingChecks.h"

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

} // namespace velmora::host
