#include "KOR3DCompass.h"
#include "KORApplicationFrame.h"
#include "KORFrmEditor.h"
#include "KORFrmLayout.h"
#include "KORMathConstants.h"
#include "KORMathLine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// Counts the compass's events and, when asked, lets go of its reference on the destroyed event.
class CompassEventsProbe : public KOREventSubscriber
{
public:
  CompassEventsProbe(KOR3DCompass* iCompass, bool iReleaseOnDestroyed)
    : _compass(iCompass), _releaseOnDestroyed(iReleaseOnDestroyed)
  {
    _compass->AddRef();
    AddCallback(_compass->GetEventPublisher(), _compass->GetModifiedEventName(), &CompassEventsProbe::Modified,
                nullptr);
    AddCallback(_compass->GetEventPublisher(), _compass->GetDestroyedEventName(), &CompassEventsProbe::Destroyed,
                nullptr);
  }
  ~CompassEventsProbe() override
  {
    if (_compass)
      _compass->Release();
  }
  void Modified(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback) { ++modified; }
  void Destroyed(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback)
  {
    ++destroyed;
    if (!_releaseOnDestroyed || !_compass)
      return;
    RemoveSubscriberCallbacks(_compass->GetEventPublisher());
    _compass->Release();
    _compass = nullptr;
  }

  int modified = 0;
  int destroyed = 0;

private:
  KOR3DCompass* _compass;
  bool _releaseOnDestroyed;
};

template <class Actual, class Expected>
void ExpectSamePoint(const Actual& iActual, const Expected& iExpected)
{
  EXPECT_NEAR(iActual.GetX(), iExpected.GetX(), 1e-12);
  EXPECT_NEAR(iActual.GetY(), iExpected.GetY(), 1e-12);
  EXPECT_NEAR(iActual.GetZ(), iExpected.GetZ(), 1e-12);
}
} // namespace

TEST(KOR3DCompass, MovesOnlyByTheTransformationsGivenAndLogsThem)
{
  // A compass off the origin, turned 90 deg about Z about its own origin, then moved along its new X.
  auto* compass = new KOR3DCompass(KORMathAxis(KORMathPoint(1., 2., 3.), KORMathI, KORMathJ, KORMathK));
  CompassEventsProbe probe(compass, false);
  const KORMathTransformation turn(KORPI / 2., KORMathLine(KORMathPoint(1., 2., 3.), KORMathK));
  compass->Move(turn);
  compass->Move(KORMathTransformation(KORMathVector(0., 10., 0.)));

  ASSERT_EQ(compass->GetMoves().size(), 2u);
  EXPECT_EQ(compass->GetMoves()[0], turn);
  KORMathAxis axis;
  compass->GetAxisSystem(axis);
  ExpectSamePoint(axis.GetOrigin(), KORMathPoint(1., 12., 3.));
  ExpectSamePoint(axis.GetFirstDirection(), KORMathVector(0., 1., 0.));
  ExpectSamePoint(axis.GetSecondDirection(), KORMathVector(-1., 0., 0.));
  ExpectSamePoint(axis.GetThirdDirection(), KORMathVector(0., 0., 1.));
  // A state change is published like a move; placing it is not logged as a move.
  compass->SetState(1);
  compass->SetAxis(KORMathOIJK);
  EXPECT_EQ(probe.modified, 4);
  EXPECT_EQ(compass->GetMoves().size(), 2u);
  EXPECT_EQ(compass->GetState(), 1);
  compass->EndPilot();
  EXPECT_EQ(compass->GetEndPilotCount(), 1);
  EXPECT_EQ(compass->GetRefCount(), 2u);
  compass->Release();
}

TEST(KOR3DCompass, AnEditorDroppingItsCompassSendsTheDestroyedEventOnce)
{
  KORApplicationFrame frame;
  KORFrmEditor* editor = frame.CreateEditor(nullptr);
  EXPECT_EQ(editor->GetCompass(1), nullptr);

  auto* compass = new KOR3DCompass;
  editor->SetCompass(compass);
  compass->Release();
  ASSERT_EQ(editor->GetCompass(1), compass);
  {
    // A holder letting go of its reference from the destroyed event leaves the compass to the editor's
    // own reference until the editor has sent the event.
    CompassEventsProbe releasing(compass, true);
    CompassEventsProbe watching(compass, false);
    EXPECT_EQ(compass->GetRefCount(), 3u);
    editor->SetCompass(nullptr);
    EXPECT_EQ(releasing.destroyed, 1);
    EXPECT_EQ(watching.destroyed, 1);
    EXPECT_EQ(compass->GetRefCount(), 1u);
    editor->SetCompass(nullptr);
    EXPECT_EQ(watching.destroyed, 1);
  }
  EXPECT_EQ(editor->GetCompass(1), nullptr);

  // The one an editor holds when it ends goes the same way.
  auto* second = new KOR3DCompass;
  editor->SetCompass(second);
  CompassEventsProbe last(second, false);
  second->Release();
  frame.DeleteEditor(editor);
  EXPECT_EQ(last.destroyed, 1);
}

TEST(KOR3DCompass, ALocalAxisSystemChangeIsPublishedOnTheCurrentLayout)
{
  KORApplicationFrame frame;
  KORFrmEditor* editor = frame.CreateEditor(nullptr);
  EXPECT_EQ(editor->GetCurrentLocalAxisSystem().GetOrigin(), KORMathPoint());
  std::vector<void*> senders;
  KOREventSubscriber listener;
  listener.AddCallbackFunction(
    KORFrmLayout::GetCurrentLayout(), KORFrmEditor::CURRENTLOCALAXISSYSTEM_CHANGED(),
    [&senders](KORCallbackEvent, void* iSender, KORNotification*, KORCallbackData, KORCallback) {
      senders.push_back(iSender);
    },
    nullptr);
  const KORMathAxis local(KORMathPoint(5., 0., 0.), KORMathJ, KORMathK, KORMathI);
  editor->SetCurrentLocalAxisSystem(local);
  ASSERT_EQ(senders.size(), 1u);
  EXPECT_EQ(senders[0], editor);
  EXPECT_EQ(editor->GetCurrentLocalAxisSystem().GetFirstDirection(), KORMathJ);
}
