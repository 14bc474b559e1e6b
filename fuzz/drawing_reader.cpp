// Feeds arbitrary bytes to the drawing reader, once as a file would arrive
// and once past the checksums, so that every object reader meets damaged
// streams too. Whatever opens must save again.
#include "platform/db/AcDbDatabase.h"
#include "platform/db/DrawingFile.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  std::string bytes(reinterpret_cast<const char *>(data), size);
  for (bool verify : {true, false}) {
    AcDbDatabase db(false, true);
    std::string message;
    if (velmora::DrawingFile::read(bytes, &db, &message, nullptr, verify) == Acad::eOk) {
      std::string again;
      velmora::DrawingFile::write(&db, again, &message);
    } else if (message.empty()) {
      __builtin_trap(); // a failure must say why
    }
  }
  return 0;
}
