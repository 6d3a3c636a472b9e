#include "KORCommand.h"
#include "KORDialogNotification.h"
#include "KOREventLoop.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// A subscriber whose callbacks log their tag and may act on the publisher's callbacks while dispatched.
class CallbackLogger : public KOREventSubscriber
{
public:
  std::vector<std::string> log;
  KORCallback Subscribe(KOREventSubscriber* iPublisher, const char* iEvent, const char* iTag)
  {
    return AddCallback(iPublisher, iEvent, &CallbackLogger::Logged, const_cast<char*>(iTag));
  }
  void Logged(KORCallbackEvent, void*, KORNotification*, KORCallbackData iData, KORCallback)
  {
    log.push_back(static_cast<const char*>(iData));
  }
};
} // namespace

TEST(KORCallbackManager, CallsInSubscriptionOrderWithTheirDataSenderAndNotification)
{
  KOREventLoop loop;
  KORCommand publisher("publisher");
  CallbackLogger first;
  CallbackLogger second;
  second.Subscribe(&publisher, "Evt", "b1");
  first.Subscribe(&publisher, "Evt", "a1");
  first.Subscribe(&publisher, "Other", "x");
  second.Subscribe(&publisher, "Evt", "b2");
  std::vector<std::string> order;
  void* seenSender = nullptr;
  KORNotification* seenNotification = nullptr;
  first.AddCallbackFunction(&publisher, "Evt",
                            [&](KORCallbackEvent iEvent, void* iSender, KORNotification* iNotification,
                                KORCallbackData, KORCallback) {
                              order.push_back(iEvent);
                              seenSender = iSender;
                              seenNotification = iNotification;
                            },
                            nullptr);
  KORDialogNotification notification("Evt");
  EXPECT_EQ(publisher.GetCallbackManager()->DispatchCallbacks("Evt", &notification, &publisher), 4);
  EXPECT_EQ(first.log, (std::vector<std::string>{"a1"}));
  EXPECT_EQ(second.log, (std::vector<std::string>{"b1", "b2"}));
  EXPECT_EQ(order, (std::vector<std::string>{"Evt"}));
  EXPECT_EQ(seenSender, &publisher);
  EXPECT_EQ(seenNotification, &notification);
  // Calls of several subscribers interleave by subscription: log them in one place.
  std::vector<std::string> all;
  KORCommand ordered("ordered");
  CallbackLogger logger;
  for (const char* tag : {"1", "2", "3", "4"})
    logger.AddCallbackFunction(&ordered, "E", [&all, tag](auto...) { all.push_back(tag); }, nullptr);
  ordered.GetCallbackManager()->DispatchCallbacks("E", nullptr, &ordered);
  EXPECT_EQ(all, (std::vector<std::string>{"1", "2", "3", "4"}));
}

TEST(KORCallbackManager, CallbacksRemovedOrAddedWhileDispatchingFollowTheSnapshotRule)
{
  // Callbacks 0..3 on one event; callback 1 acts, then the dispatch goes on.
  struct Case
  {
    const char* name;
    int removedByOne; // -1: none
    bool addsOne;
    std::vector<int> expected;
  };
  const Case cases[] = {
    {"removes a later one", 2, false, {0, 1, 3}},
    {"removes itself", 1, false, {0, 1, 2, 3}},
    {"removes an earlier one", 0, false, {0, 1, 2, 3}},
    {"adds one: waits for the next dispatch", -1, true, {0, 1, 2, 3}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    KOREventLoop loop;
    KORCommand publisher("publisher");
    KOREventSubscriber subscriber;
    std::vector<int> called;
    std::vector<KORCallback> ids(4);
    bool firstDispatch = true;
    for (int i = 0; i < 4; ++i)
    {
      ids[i] = subscriber.AddCallbackFunction(
        &publisher, "E",
        [&, i](auto...) {
          called.push_back(i);
          if (i != 1 || !firstDispatch)
            return;
          if (c.removedByOne >= 0)
          {
            EXPECT_EQ(subscriber.RemoveCallback(&publisher, ids[c.removedByOne]), 1);
          }
          if (c.addsOne)
            subscriber.AddCallbackFunction(&publisher, "E", [&](auto...) { called.push_back(9); }, nullptr);
        },
        nullptr);
    }
    publisher.GetCallbackManager()->DispatchCallbacks("E", nullptr, &publisher);
    EXPECT_EQ(called, c.expected);
    // The next dispatch sees the removal and the addition.
    firstDispatch = false;
    called.clear();
    publisher.GetCallbackManager()->DispatchCallbacks("E", nullptr, &publisher);
    const int expectedCount = 4 - (c.removedByOne >= 0 ? 1 : 0) + (c.addsOne ? 1 : 0);
    EXPECT_EQ(publisher.GetCallbackManager()->GetCallbackCount(), expectedCount);
    EXPECT_EQ(static_cast<int>(called.size()), expectedCount);
    EXPECT_EQ(c.addsOne, !called.empty() && called.back() == 9);
  }
}

TEST(KORCallbackManager, RemovalsBySubscriberEventAndDataAndTheEndsOfEitherSide)
{
  KOREventLoop loop;
  KORCommand publisher("publisher");
  CallbackLogger kept;
  auto* leaving = new CallbackLogger();
  char one = 1;
  char two = 2;
  kept.AddCallback(&publisher, "E", &CallbackLogger::Logged, const_cast<char*>("kept"));
  leaving->AddCallbackFunction(&publisher, "E", [](auto...) { FAIL() << "called after its subscriber ended"; }, nullptr);
  kept.AddCallbackFunction(&publisher, "F", [](auto...) { FAIL() << "removed by event and data"; }, &one);
  kept.AddCallbackFunction(&publisher, "F", [&kept](auto...) { kept.log.push_back("F2"); }, &two);
  EXPECT_EQ(kept.RemoveCallbacksOn(&publisher, "F", &one), 1);
  delete leaving;
  publisher.GetCallbackManager()->DispatchCallbacks("E", nullptr, &publisher);
  publisher.GetCallbackManager()->DispatchCallbacks("F", nullptr, &publisher);
  EXPECT_EQ(kept.log, (std::vector<std::string>{"kept", "F2"}));
  EXPECT_EQ(kept.RemoveSubscriberCallbacks(&publisher), 2);
  EXPECT_EQ(publisher.GetCallbackManager()->GetCallbackCount(), 0);

  // A publisher ended by one of its own callbacks: the dispatch stops there, and the subscriber, which
  // outlives it, ends cleanly.
  auto* doomed = new KORCommand("doomed");
  CallbackLogger survivor;
  survivor.AddCallbackFunction(doomed, "E", [&doomed](auto...) { delete doomed; }, nullptr);
  survivor.AddCallbackFunction(doomed, "E", [](auto...) { FAIL() << "called after its publisher ended"; }, nullptr);
  EXPECT_EQ(doomed->GetCallbackManager()->DispatchCallbacks("E", nullptr, nullptr), 1);
  // Null names and publishers subscribe nothing.
  EXPECT_EQ(survivor.AddCallbackFunction(nullptr, "E", [](auto...) {}, nullptr), 0u);
  EXPECT_EQ(survivor.AddCallbackFunction(&publisher, nullptr, [](auto...) {}, nullptr), 0u);
  EXPECT_EQ(publisher.GetCallbackManager()->DispatchCallbacks(nullptr, nullptr, nullptr), 0);
}
