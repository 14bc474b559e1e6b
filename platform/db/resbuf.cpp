/*
 * resbufValueKind sorts type codes into kinds of storage, and the code that builds, copies and
 * frees items goes by that kind. It therefore decides which member of the value union is live and
 * whether it points to memory the item owns. Text and binary values come from new[] and go with
 * delete[] in acutRelRb, so moving a code to another kind changes ownership as well as reading.
 */
#include "platform/db/resbuf.h"

#include <cstdarg>
#include <cstring>
#include <cwchar>

namespace velmora {

ResbufValueKind resbufValueKind(int restype) {
  switch (restype) {
  case RTREAL:
  case RTANG:
    return ResbufValueKind::Real;
  case RTPOINT:
  case RT3DPOINT:
    return ResbufValueKind::Point;
  case RTSHORT:
    return ResbufValueKind::Short;
  case RTLONG:
    return ResbufValueKind::Long;
  case RTINT64:
    return ResbufValueKind::Int64;
  case RTSTR:
    return ResbufValueKind::Text;
  case RTENAME:
  case RTPICKS:
    return ResbufValueKind::Name;
  case RTNONE:
  case RTVOID:
  case RTLB:
  case RTLE:
    return ResbufValueKind::None;
  default:
    break;
  }
  // Tested before the text ranges, which contain 1004 and 310 to 319; as text, a chunk would be
  // read as a wide string and the wrong union member freed.
  if (restype == 1004 || (restype >= 310 && restype <= 319))
    return ResbufValueKind::Binary;
  if ((restype >= 0 && restype <= 9) || (restype >= 100 && restype <= 109) || (restype >= 300 && restype <= 369) ||
      (restype >= 390 && restype <= 399) || (restype >= 410 && restype <= 419) ||
      (restype >= 1000 && restype <= 1009))
    return ResbufValueKind::Text;
  if ((restype >= 10 && restype <= 17) || (restype >= 1010 && restype <= 1019))
    return ResbufValueKind::Point;
  if ((restype >= 38 && restype <= 59) || (restype >= 140 && restype <= 149) || (restype >= 1040 && restype <= 1042))
    return ResbufValueKind::Real;
  if ((restype >= 60 && restype <= 79) || (restype >= 170 && restype <= 179) || (restype >= 270 && restype <= 289) ||
      (restype >= 370 && restype <= 389) || (restype >= 400 && restype <= 409) || restype == 1070)
    return ResbufValueKind::Short;
  if ((restype >= 90 && restype <= 99) || (restype >= 420 && restype <= 429) || restype == 1071)
    return ResbufValueKind::Long;
  if (restype >= 160 && restype <= 169)
    return ResbufValueKind::Int64;
  if (restype >= 1020 && restype <= 1039)
    return ResbufValueKind::Real; // y and z parts; never built as items here
  return ResbufValueKind::None;
}

// Null becomes an empty string, so the result is never null; the caller owns it.
ACHAR *newResbufText(const ACHAR *text) {
  if (text == nullptr)
    text = L"";
  size_t n = std::wcslen(text);
  ACHAR *copy = new ACHAR[n + 1];
  std::wmemcpy(copy, text, n + 1);
  return copy;
}

resbuf *copyResbufItem(const resbuf *item) {
  resbuf *copy = acutNewRb(item->restype);
  switch (resbufValueKind(item->restype)) {
  case ResbufValueKind::Text:
    copy->resval.rstring = item->resval.rstring != nullptr ? newResbufText(item->resval.rstring) : nullptr;
    break;
  case ResbufValueKind::Binary: {
    // A copied chunk has either a positive length with its own buffer or length 0 with a null
    // buffer, also when the source has a negative length or no bytes.
    short n = item->resval.rbinary.clen > 0 ? item->resval.rbinary.clen : 0;
    copy->resval.rbinary.clen = n;
    copy->resval.rbinary.buf = nullptr;
    if (n > 0 && item->resval.rbinary.buf != nullptr) {
      copy->resval.rbinary.buf = new char[static_cast<size_t>(n)];
      std::memcpy(copy->resval.rbinary.buf, item->resval.rbinary.buf, static_cast<size_t>(n));
    } else {
      copy->resval.rbinary.clen = 0;
    }
    break;
  }
  default:
    // The remaining kinds own no memory, so the whole union can be copied as it is.
    copy->resval = item->resval;
    break;
  }
  return copy;
}

resbuf *copyResbufChain(const resbuf *first, const resbuf *stop) {
  resbuf *head = nullptr;
  resbuf *tail = nullptr;
  // Ends at stop or at the end of the chain, whichever comes first; the result is null when first
  // is null or equals stop.
  for (const resbuf *p = first; p != nullptr && p != stop; p = p->rbnext) {
    resbuf *copy = copyResbufItem(p);
    if (tail == nullptr)
      head = copy;
    else
      tail->rbnext = copy;
    tail = copy;
  }
  return head;
}

} // namespace velmora

using velmora::ResbufValueKind;

resbuf *acutNewRb(int restype) {
  resbuf *rb = new resbuf;
  // Zeroing leaves the link and any text or chunk pointer null, so an item that was never filled
  // can still go through acutRelRb.
  std::memset(rb, 0, sizeof(resbuf));
  rb->restype = static_cast<short>(restype);
  return rb;
}

int acutRelRb(resbuf *rb) {
  while (rb != nullptr) {
    resbuf *next = rb->rbnext;
    ResbufValueKind kind = velmora::resbufValueKind(rb->restype);
    if (kind == ResbufValueKind::Text)
      delete[] rb->resval.rstring;
    else if (kind == ResbufValueKind::Binary)
      delete[] rb->resval.rbinary.buf;
    delete rb;
    rb = next;
  }
  return RTNORM;
}

resbuf *acutBuildList(int restype, ...) {
  va_list args;
  va_start(args, restype);
  resbuf *head = nullptr;
  resbuf *tail = nullptr;
  // Values are taken by the kind of the type before them, and the kind None takes no value: (1070,
  // 5, RTLB, 1000, text, 0) gives three items. Type 0 ends the list even though it classifies as
  // text.
  for (int type = restype; type != 0 && type != RTNONE; type = va_arg(args, int)) {
    resbuf *rb = acutNewRb(type);
    switch (velmora::resbufValueKind(type)) {
    case ResbufValueKind::Real:
      rb->resval.rreal = va_arg(args, double);
      break;
    case ResbufValueKind::Point: {
      // Three doubles are read even for RTPOINT, so p must point to three; a null p gives the
      // origin.
      const double *p = va_arg(args, const double *);
      for (int i = 0; i < 3; ++i)
        rb->resval.rpoint[i] = p != nullptr ? p[i] : 0.0;
      break;
    }
    case ResbufValueKind::Short:
      rb->resval.rint = static_cast<short>(va_arg(args, int));
      break;
    case ResbufValueKind::Long:
      rb->resval.rlong = static_cast<Adesk::Int32>(va_arg(args, int));
      break;
    case ResbufValueKind::Int64:
      rb->resval.mnInt64 = va_arg(args, Adesk::Int64);
      break;
    case ResbufValueKind::Text:
      rb->resval.rstring = velmora::newResbufText(va_arg(args, const ACHAR *));
      break;
    case ResbufValueKind::Binary: {
      int n = va_arg(args, int);
      const char *bytes = va_arg(args, const char *);
      // clen is a short, so a length above 32767 gives an empty chunk, not a shortened one. Both
      // arguments have been taken by now, which keeps the following pairs aligned.
      if (n < 0 || n > 32767 || bytes == nullptr)
        n = 0;
      rb->resval.rbinary.clen = static_cast<short>(n);
      rb->resval.rbinary.buf = n > 0 ? new char[static_cast<size_t>(n)] : nullptr;
      if (n > 0)
        std::memcpy(rb->resval.rbinary.buf, bytes, static_cast<size_t>(n));
      break;
    }
    case ResbufValueKind::Name: {
      const Adesk::LongPtr *name = va_arg(args, const Adesk::LongPtr *);
      rb->resval.rlname[0] = name != nullptr ? name[0] : 0;
      rb->resval.rlname[1] = name != nullptr ? name[1] : 0;
      break;
    }
    case ResbufValueKind::None:
      break;
    }
    if (tail == nullptr)
      head = rb;
    else
      tail->rbnext = rb;
    tail = rb;
  }
  va_end(args);
  return head;
}
