/*
 * Keeps one list of pointers to live captures, which it does not own; the last one is active.
 */
#include "platform/rx/PrintCapture.h"

#include <algorithm>
#include <vector>

namespace velmora {
namespace {
std::vector<PrintCapture *> &captures() {
  static std::vector<PrintCapture *> stack;
  return stack;
}
} // namespace

PrintCapture::PrintCapture() { captures().push_back(this); }

PrintCapture::~PrintCapture() {
  auto &stack = captures();
  // Searches by value, so captures may end in any order and a detached one removes nothing.
  stack.erase(std::remove(stack.begin(), stack.end(), this), stack.end());
}

PrintCapture *PrintCapture::active() {
  auto &stack = captures();
  return stack.empty() ? nullptr : stack.back();
}

void PrintCapture::detachAll() { captures().clear(); }

} // namespace velmora
