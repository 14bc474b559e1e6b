// Marks a function the host or the design application finds in the module
// by its plain name.
#pragma once

#define VELMORA_EXPORT extern "C" __attribute__((visibility("default")))
