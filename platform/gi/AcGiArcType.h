// How a circular arc is closed: open, as a pie sector, or by its chord.
#pragma once

enum AcGiArcType { kAcGiArcSimple = 0, kAcGiArcSector = 1, kAcGiArcChord = 2 };
