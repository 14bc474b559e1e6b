// The names of the blocks that hold a solid taken from a drawing file,
// derived from the file's path. A name is only ever looked up or given to a
// new block record; it never names a file.
#pragma once

#include "platform/mfc/CString.h"

namespace velmora {

// A user shape's 3D template: the file name without its last four
// characters, "_" and then white space trimmed from both ends.
CString userShapeBlockName(const CString &templatePath);
// A custom support's or topworks' drawing: the file name without its last
// four characters, "_" trimmed from both ends.
CString customDrawingBlockName(const CString &drawingPath);
// Any drawing: the file name up to its first "." (empty without one), "_"
// trimmed from both ends.
CString solidBlockName(const CString &drawingPath);

// Whether a derived name can name a block made for a file: not empty, not a
// layout or anonymous block ("*..."), no external-reference bar and none of
// the characters a block name may not hold. Anything else is refused rather
// than looked up, so that a path cannot reach the drawing's own spaces.
bool isPlainBlockName(const CString &name);

} // namespace velmora
