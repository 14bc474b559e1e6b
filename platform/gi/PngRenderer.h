// Turns an SVG file into a PNG with rsvg-convert, when it is installed.
#pragma once

#include <string>

namespace velmora {

// The rsvg-convert on PATH; empty when there is none.
std::string findPngRenderer();

// False (with a one-line reason in error) when there is no renderer or it
// fails. The program runs directly, never through a shell.
bool renderSvgToPng(const std::string &svgPath, const std::string &pngPath, std::string &error);

} // namespace velmora
