// What the isolated children share: how a fork becomes a child that dies
// quietly of its own faults, and the limits it lives within.
#pragma once

#include <cstddef>
#include <sys/resource.h>

namespace velmora::os::child {

// Default fatal signals, nothing masked, standard streams on /dev/null, no
// core file: the child's faults end it and say nothing.
void becomeQuietChild();
// The memory the child may add to what it holds now: its heap and private
// mappings always; its whole address space too, except under
// AddressSanitizer, whose reserved shadow rules that limit out.
void limitAddedMemory(std::size_t added);
// Whole seconds of at least one.
rlim_t wholeSeconds(double seconds);
// Writes all of it, or false.
bool writeAll(int fd, const char *data, std::size_t size);
// Reads exactly size bytes, or false at the end or on an error.
bool readAll(int fd, char *data, std::size_t size);

} // namespace velmora::os::child
