// Drawings read with the module loaded, as the host's commands read them:
// the component entity, the nozzle, the UCS entity and every data class
// read their records here. The module is taken from beside the fuzzer.
#include "DrawingReaderDriver.h"

#include "platform/os/WindowsModules.h"
#include "platform/rx/AcRx.h"

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
  HMODULE module = LoadLibraryW(L"VelmoraPlant.dbx");
  auto entry = module != nullptr ? reinterpret_cast<AcRx::AppRetCode (*)(AcRx::AppMsgCode, void *)>(
                                       GetProcAddress(module, "acrxEntryPoint"))
                                 : nullptr;
  if (entry == nullptr) {
    std::fprintf(stderr, "fuzz_drawing_module: VelmoraPlant.dbx must be beside the fuzzer\n");
    std::exit(1);
  }
  // Kept loaded for the life of the process, as the host keeps it.
  static int appId = 0;
  velmora::PrintCapture banner;
  entry(AcRx::kInitAppMsg, &appId);
  entry(AcRx::kLoadDwgMsg, &appId);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  velmora::fuzzing::readDrawingEveryWay(data, size);
  return 0;
}
