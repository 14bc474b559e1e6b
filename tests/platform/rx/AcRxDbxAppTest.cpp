/*
 * Checks how AcRxDbxApp hands a numbered message to its handler. A recording subclass overrides
 * the handlers, notes which one ran and with what packet, and answers a code of its own, so a
 * wrong route, a lost answer or a changed packet shows. The plain class is then sent the same
 * range of messages to check its default answers.
 */
#include "platform/rx/AcRxDbxApp.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Answers each message with a code of its own, so the test sees which
// handler ran and that its answer came back.
class RecordingApp : public AcRxDbxApp {
public:
  // A list rather than a single code, so that a message reaching two handlers is noticed.
  std::vector<int> handled;
  void *lastPacket = nullptr;

// Writes one override per message. On_kSaveMsg with code 9, for example, appends 9 to handled and
// returns 109, so the answer alone tells which handler produced it.
#define RECORD_HANDLER(NAME, CODE)                                                              \
  AcRx::AppRetCode NAME(void *packet) override {                                                \
    handled.push_back(CODE);                                                                    \
    lastPacket = packet;                                                                        \
    return static_cast<AcRx::AppRetCode>(100 + CODE);                                           \
  }
  RECORD_HANDLER(On_kNullMsg, 0)
  RECORD_HANDLER(On_kInitAppMsg, 1)
  RECORD_HANDLER(On_kUnloadAppMsg, 2)
  RECORD_HANDLER(On_kLoadDwgMsg, 3)
  RECORD_HANDLER(On_kUnloadDwgMsg, 4)
  RECORD_HANDLER(On_kInvkSubrMsg, 5)
  RECORD_HANDLER(On_kCfgMsg, 6)
  RECORD_HANDLER(On_kEndMsg, 7)
  RECORD_HANDLER(On_kQuitMsg, 8)
  RECORD_HANDLER(On_kSaveMsg, 9)
  RECORD_HANDLER(On_kDependencyMsg, 10)
  RECORD_HANDLER(On_kNoDependencyMsg, 11)
  RECORD_HANDLER(On_kOleUnloadAppMsg, 12)
  RECORD_HANDLER(On_kPreQuitMsg, 13)
  RECORD_HANDLER(On_kInitDialogMsg, 14)
  RECORD_HANDLER(On_kEndDialogMsg, 15)
#undef RECORD_HANDLER
};

TEST(AcRxDbxApp, SendsEachMessageToItsOwnHandler) {
  struct Case {
    int message;
    // Messages 16, 1000 and -1 lie outside the handled range 0 to 15 and must get kRetOK without
    // any handler running.
    int handler; // -1: none
  };
  const Case cases[] = {{0, 0},   {1, 1},   {2, 2},   {3, 3},   {4, 4},   {5, 5},
                        {6, 6},   {7, 7},   {8, 8},   {9, 9},   {10, 10}, {11, 11},
                        {12, 12}, {13, 13}, {14, 14}, {15, 15}, {16, -1}, {1000, -1},
                        {-1, -1}};
  int packet = 0;
  for (const Case &c : cases) {
    SCOPED_TRACE(c.message);
    // A new app for each case, so handled holds the calls of this message alone.
    RecordingApp app;
    AcRx::AppRetCode answer = app.dispatchMessage(static_cast<AcRx::AppMsgCode>(c.message), &packet);
    if (c.handler < 0) {
      EXPECT_EQ(answer, AcRx::kRetOK);
      EXPECT_TRUE(app.handled.empty());
    } else {
      EXPECT_EQ(answer, 100 + c.handler);
      EXPECT_EQ(app.handled, std::vector<int>{c.handler});
      // Compares addresses: the packet must be passed on as it came.
      EXPECT_EQ(app.lastPacket, &packet);
    }
  }
}

TEST(AcRxDbxApp, DefaultHandlersAnswerSuccess) {
  AcRxDbxApp app;
  // Runs one past the last handler, so the answer to an unknown message is covered too.
  for (int message = 0; message <= 16; ++message) {
    SCOPED_TRACE(message);
    EXPECT_EQ(app.dispatchMessage(static_cast<AcRx::AppMsgCode>(message), nullptr), AcRx::kRetOK);
  }
  // The init message was among those sent, but with a null packet, so there is still no module
  // instance.
  EXPECT_EQ(app.moduleInstance(), nullptr);
}

} // namespace
