#include "KOR2DIndication.h"
#include "KOR2DManipulator.h"
#include "KOR2DViewer.h"
#include "KORDlgWindow.h"
#include "KOREventLoop.h"
#include "KORRep.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace viewer_test
{
// Records the viewer updates and manipulator notifications it receives.
class Listener : public KORCommand
{
public:
  Listener() : KORCommand("Listener") {}
  void Updated(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback) { ++updates; }
  void Received(KORCallbackEvent iEvent, void* iSender, KORNotification*, KORCallbackData iData, KORCallback)
  {
    events.push_back(iEvent);
    senders.push_back(iSender);
    data.push_back(iData);
  }
  int updates = 0;
  std::vector<std::string> events;
  std::vector<void*> senders;
  std::vector<void*> data;
};
} // namespace viewer_test

TEST(KOR2DViewer, FramesAModelBoxAndKeepsItsRatio)
{
  auto window = std::make_unique<KORDlgWindow>(nullptr, "Window");
  auto* viewer = new KOR2DViewer(window.get(), "Viewer", 400, 200);
  EXPECT_EQ(KOR2DViewer::GetCurrentViewer(), viewer);
  viewer->SetMMInSupportUnit(0.5f); // 200 x 100 mm
  EXPECT_EQ(viewer->ReframeOn(-10.f, 30.f, 5.f, 15.f), 1);
  // 40 model units over 200 mm, 10 over 100 mm: the width decides.
  EXPECT_FLOAT_EQ(viewer->GetMMFromModelRatio(), 0.2f);
  KORMathPoint2Df corner1, corner2;
  viewer->GetMain2DViewpoint()->ComputeWindow(400, 200, 0.5f, viewer->GetRatioWH(), 0, 0, corner1, corner2);
  EXPECT_FLOAT_EQ(corner1.GetX(), -10.f);
  EXPECT_FLOAT_EQ(corner1.GetY(), 5.f);
  EXPECT_FLOAT_EQ(corner2.GetX(), 30.f);
  EXPECT_FLOAT_EQ(corner2.GetY(), 25.f);
  // Boxes that frame nothing change nothing.
  for (const auto& box : {std::vector<float>{1, 0, 0, 1}, {0, 0, 0, 0}, {0, NAN, 0, 1}})
    EXPECT_EQ(viewer->ReframeOn(box[0], box[1], box[2], box[3]), 0);
  EXPECT_EQ(viewer->GetReframeCount(), 1);
  viewer->SetMMFromModelRatio(-1.f);
  viewer->SetMMFromModelRatio(INFINITY);
  EXPECT_FLOAT_EQ(viewer->GetMMFromModelRatio(), 0.2f);
  window.reset();
  EXPECT_EQ(KOR2DViewer::GetCurrentViewer(), nullptr);
}

TEST(KOR2DViewer, DrawRendersItsRepsAtItsRatioAndAnnouncesIt)
{
  auto window = std::make_unique<KORDlgWindow>(nullptr, "Window");
  auto* viewer = new KOR2DViewer(window.get(), "Viewer");
  viewer->SetMMFromModelRatio(4.f);
  KORRep rep;
  viewer->AddRep(&rep);
  viewer->AddRep(&rep);
  viewer->AddRepOverlay(&rep);
  viewer->AddRep(nullptr);
  EXPECT_EQ(viewer->GetReps().size(), 1u);
  EXPECT_TRUE(viewer->GetOverlayReps().empty());
  viewer_test::Listener listener;
  listener.AddCallback(viewer, KOR2DViewer::VIEWER_UPDATE(), &viewer_test::Listener::Updated, nullptr);
  viewer->Draw();
  viewer->Draw();
  EXPECT_EQ(listener.updates, 2);
  EXPECT_EQ(viewer->GetDrawCount(), 2);
  EXPECT_FLOAT_EQ(viewer->GetRender().GetMMFromModelRatio(), 4.f);
  viewer->RemoveRep(&rep);
  EXPECT_FALSE(viewer->HasRep(&rep));
}

TEST(KOR2DManipulator, FiredNotificationsReachTheirSubscribersWithTheClickedPoint)
{
  viewer_test::Listener listener;
  KORRep rep;
  auto* manipulator = new KOR2DManipulator("Manip", &rep, &listener, 2, 0);
  EXPECT_EQ(KOR2DManipulator::FindManipulator(&rep), manipulator);
  listener.AddAnalyseNotificationCB(manipulator, manipulator->GetActivateNotification(),
                                    &viewer_test::Listener::Received, &rep);
  listener.AddAnalyseNotificationCB(manipulator, manipulator->GetManipulateNotification(),
                                    &viewer_test::Listener::Received, nullptr);
  manipulator->Fire(KOR2DManipulator::Activate, KORMathPoint2D(1.5, -2.0));
  manipulator->Fire(KOR2DManipulator::Edit);
  manipulator->FireManipulate(0.25, 1.0);
  ASSERT_EQ(listener.events.size(), 2u);
  EXPECT_EQ(listener.events[0], "KOR2DManipulatorActivate");
  EXPECT_EQ(listener.senders[0], static_cast<KORCommand*>(manipulator));
  EXPECT_EQ(listener.data[0], &rep);
  EXPECT_EQ(listener.events[1], "KOR2DManipulatorManipulate");
  EXPECT_DOUBLE_EQ(manipulator->GetPosition().origin.GetX(), 0.25);
  manipulator->Fire(KOR2DManipulator::Activate, KORMathPoint2D(1.5, -2.0));
  std::unique_ptr<KOR2DIndication> indication(static_cast<KOR2DIndication*>(
    manipulator->SendCommandSpecificObject(KOR2DIndication::ClassName(), nullptr)));
  ASSERT_NE(indication, nullptr);
  EXPECT_DOUBLE_EQ(indication->GetPoint().GetX(), 1.5);
  EXPECT_DOUBLE_EQ(indication->GetPoint().GetY(), -2.0);
  EXPECT_EQ(manipulator->SendCommandSpecificObject("KORActivate", nullptr), nullptr);
  // Destroyed late: no longer found, deleted by the loop.
  KOR2DManipulator::Destroy(manipulator);
  EXPECT_EQ(KOR2DManipulator::FindManipulator(&rep), nullptr);
  KOREventLoop::Current().FlushDelayedDestruction();
}
