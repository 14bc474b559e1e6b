// Result buffers: the host's linked lists of typed values, used for
// extended data. Strings and binary chunks in a chain are owned by it and
// freed with it by acutRelRb.
#pragma once

#include "platform/rx/AcadErrorStatus.h"
#include "platform/rx/AdeskTypes.h"

using ads_real = double;
using ads_point = ads_real[3];
using ads_name = Adesk::LongPtr[2];

struct ads_binary {
  short clen;
  char *buf;
};

union ads_u_val {
  ads_real rreal;
  ads_real rpoint[3];
  short rint;
  ACHAR *rstring;
  Adesk::LongPtr rlname[2];
  Adesk::LongPtr mnLongPtr;
  Adesk::Int64 mnInt64;
  Adesk::Int32 rlong;
  ads_binary rbinary;
  unsigned char ihandle[8];
};

struct resbuf {
  resbuf *rbnext;
  short restype;
  ads_u_val resval;
};

// Value types of the host's C interface.
constexpr int RTNONE = 5000;
constexpr int RTREAL = 5001;
constexpr int RTPOINT = 5002;
constexpr int RTSHORT = 5003;
constexpr int RTANG = 5004;
constexpr int RTSTR = 5005;
constexpr int RTENAME = 5006;
constexpr int RTPICKS = 5007;
constexpr int RTORINT = 5008;
constexpr int RT3DPOINT = 5009;
constexpr int RTLONG = 5010;
constexpr int RTVOID = 5014;
constexpr int RTLB = 5016;
constexpr int RTLE = 5017;
constexpr int RTDXF0 = 5020;
constexpr int RTINT64 = 5031;

// A new item of the given type with a zero value.
resbuf *acutNewRb(int restype);
// Frees the whole chain from rb on, with the texts and chunks it holds.
int acutRelRb(resbuf *rb);
// A chain from (type, value) pairs ended by 0 or RTNONE. Texts are copied;
// a 1004 item takes (int length, const char* bytes). Points are const
// double*; 1070 and RTSHORT take int, 1071 and RTLONG take Adesk::Int32.
resbuf *acutBuildList(int restype, ...);

namespace velmora {

// How the value of an item of a restype is held.
enum class ResbufValueKind { None, Real, Point, Short, Long, Int64, Text, Binary, Name };

ResbufValueKind resbufValueKind(int restype);
// A deep copy of one item (its link left null).
resbuf *copyResbufItem(const resbuf *item);
// A deep copy of the chain from first up to (not including) stop.
resbuf *copyResbufChain(const resbuf *first, const resbuf *stop = nullptr);
// Wide text copied onto the heap that acutRelRb frees from.
ACHAR *newResbufText(const ACHAR *text);

} // namespace velmora
