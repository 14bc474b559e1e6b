// Runs a piece of modelling work and turns any kernel exception into a plain
// failure: no exception crosses the host interfaces.
#pragma once

#include <Standard_Failure.hxx>

#include <exception>

namespace velmora {

template <typename Work> bool kernelCall(Work &&work) noexcept {
  try {
    return work();
  } catch (const Standard_Failure &) {
    return false;
  } catch (const std::exception &) {
    return false;
  } catch (...) {
    return false;
  }
}

} // namespace velmora
