#include "KOR2DLineGP.h"
#include "KOR2DManipulator.h"
#include "KORDlgEditor.h"
#include "KOREventLoop.h"
#include "KOREventSubscriber.h"
#include "KORFunction.h"
#include "KORGraphicFunction.h"
#include "KORInterval.h"
#include "KORIntervalPopup.h"
#include "KORIntervalRep.h"
#include "KORMathConstants.h"
#include "KORPolynomialFunction.h"
#include "KORRawColldouble.h"
#include "KORYAxis.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace
{
// y = x + k on pieces starting at 0, 1 and 2, ended at 3; one marker per piece.
class IntervalFixture : public ::testing::Test
{
protected:
  void SetUp() override
  {
    function = new KORFunction;
    for (int k = 0; k < 3; ++k)
      pieces[k] = new KORPolynomialFunction(function, k, new KORRawColldouble{1.0, static_cast<double>(k)});
    axis = new KORYAxis("y", "", nullptr);
    axis->SetScaleCoefficients(0.5, 0.0, -2.0, 6.0, 1);
    graphic = new KORGraphicFunction(function, axis, nullptr);
    for (KORPrimaryFunction* piece : pieces)
    {
      markers.Append(new KORInterval(&markers, piece));
    }
  }
  void TearDown() override
  {
    for (KORInterval* marker : markers)
      marker->Erase();
    loop.FlushDelayedDestruction();
    // The last function leaving its axis deletes it.
    delete graphic;
  }
  double Start(int iPiece) const { return pieces[iPiece]->GetIntervalStart(); }
  KORInterval* Marker(int iPiece) { return markers[iPiece + 1]; }
  void Type(KORIntervalPopup* iPopup, const std::string& iText)
  {
    KORUserEvent event;
    event.kind = KORUserEvent::Modify;
    event.target = iPopup->GetEditor();
    event.text = iText;
    loop.Post(event);
    loop.Run();
  }

  KOREventLoop loop;
  KORFunction* function = nullptr;
  KORPrimaryFunction* pieces[3] = {};
  KORYAxis* axis = nullptr;
  KORGraphicFunction* graphic = nullptr;
  KORListPtrKORInterval markers;
};
}

TEST_F(IntervalFixture, BoundsAreTheNeighboursStartsAndTheLineSpansTheDisplayRange)
{
  struct Expected
  {
    double lower, upper;
  };
  const Expected expected[] = {{-KORMathInfinite, 1.0}, {0.0, 2.0}, {1.0, 3.0}};
  for (int k = 0; k < 3; ++k)
  {
    KORIntervalRep* rep = Marker(k)->GetRep();
    ASSERT_NE(rep, nullptr);
    EXPECT_FLOAT_EQ(rep->GetLowerBound(), static_cast<float>(expected[k].lower)) << k;
    EXPECT_DOUBLE_EQ(rep->GetUpperBound(), expected[k].upper) << k;
    EXPECT_FLOAT_EQ(Marker(k)->GetPosition(), static_cast<float>(k));
    const std::vector<float> line = {static_cast<float>(k), -1.f, static_cast<float>(k), 3.f};
    EXPECT_EQ(rep->GetLine()->GetPoints(), line);
    EXPECT_EQ(rep->GetGraphicAttributeSet().GetFlagByte() & 2, 2);
    KOR2DManipulator* manipulator = Marker(k)->GetManipulator();
    ASSERT_NE(manipulator, nullptr);
    EXPECT_EQ(manipulator->GetName(), "IntervalRep");
    EXPECT_EQ(manipulator->GetStyle(), 2);
    EXPECT_DOUBLE_EQ(manipulator->GetPosition().origin.GetX(), k);
  }
}

TEST_F(IntervalFixture, TypedPositionsMoveTheStartOnlyStrictlyBetweenNeighbours)
{
  auto* popup = new KORIntervalPopup(Marker(1), nullptr);
  EXPECT_EQ(popup->GetEditor()->GetText(), KORUnicodeString("1.000000"));
  EXPECT_EQ(popup->GetStyle(), 0x40E00ul);
  struct Case
  {
    const char* text;
    double start;
  };
  const Case cases[] = {
    {"1.5", 1.5},  {"0", 1.5},      {"2", 1.5},   {"abc", 1.5}, {"1.2x", 1.5}, {"", 1.5},
    {"nan", 1.5},  {"inf", 1.5},    {"-7", 1.5},  {" 0.25", 0.25}, {"1.75 ", 1.75},
  };
  for (const Case& c : cases)
  {
    Type(popup, c.text);
    EXPECT_DOUBLE_EQ(Start(1), c.start) << '"' << c.text << '"';
  }
  // The neighbours' markers follow the moved join.
  EXPECT_FLOAT_EQ(Marker(2)->GetRep()->GetLowerBound(), 1.75f);
  EXPECT_DOUBLE_EQ(Marker(0)->GetRep()->GetUpperBound(), 1.75);
  EXPECT_DOUBLE_EQ(Marker(1)->GetManipulator()->GetPosition().origin.GetX(), 1.75);
  // Cancel puts back the start it opened with, and says so.
  int updates = 0;
  KOREventSubscriber listener;
  listener.AddCallbackFunction(pieces[1], KORFECommand::UPDATE_EVENT(),
                               [&updates](KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback) {
                                 ++updates;
                               },
                               nullptr);
  loop.Post(KORUserEvent::On("IntervalPopup", KORUserEvent::Cancel));
  loop.Run();
  EXPECT_DOUBLE_EQ(Start(1), 1.0);
  EXPECT_GE(updates, 1);
  EXPECT_FALSE(loop.IsAlive(popup));
}

TEST_F(IntervalFixture, FirstPieceAcceptsAnyValueBelowItsEnd)
{
  auto* popup = new KORIntervalPopup(Marker(0), nullptr);
  Type(popup, "-1000");
  EXPECT_DOUBLE_EQ(Start(0), -1000.0);
  Type(popup, "1");
  EXPECT_DOUBLE_EQ(Start(0), -1000.0);
  loop.Post(KORUserEvent::On("IntervalPopup", KORUserEvent::OK));
  loop.Run();
  EXPECT_DOUBLE_EQ(Start(0), -1000.0);
}

TEST_F(IntervalFixture, DraggingMovesTheJoinAndTheNeighboursBounds)
{
  KOR2DManipulator* manipulator = Marker(1)->GetManipulator();
  manipulator->Fire(KOR2DManipulator::Activate);
  manipulator->Fire(KOR2DManipulator::BeginManipulate);
  manipulator->FireManipulate(0.25, 0.0);
  EXPECT_DOUBLE_EQ(Start(1), 1.25);
  EXPECT_FLOAT_EQ(Marker(2)->GetRep()->GetLowerBound(), 1.25f);
  EXPECT_DOUBLE_EQ(Marker(0)->GetRep()->GetUpperBound(), 1.25);
  // Past the next join: kept as the marker's position, neither drawn nor applied.
  manipulator->FireManipulate(5.0, 0.0);
  EXPECT_FLOAT_EQ(Marker(1)->GetPosition(), 6.25f);
  EXPECT_DOUBLE_EQ(Start(1), 1.25);
  EXPECT_FLOAT_EQ(Marker(1)->GetRep()->GetLine()->GetPoints()[0], 1.25f);
  manipulator->FireManipulate(-5.5, 0.0);
  EXPECT_DOUBLE_EQ(Start(1), 0.75);
  manipulator->Fire(KOR2DManipulator::EndManipulate);
  EXPECT_EQ(Marker(1)->GetRep()->GetGraphicAttributeSet().GetFlagByte() & 2, 0);
  // The neighbour can now go down to the new join only.
  Marker(0)->SetPosition(0.8f);
  EXPECT_DOUBLE_EQ(Start(0), 0.0);
  Marker(0)->SetPosition(0.5f);
  EXPECT_DOUBLE_EQ(Start(0), 0.5);
}

TEST(KORInterval, AMarkerWithoutPieceStaysEmpty)
{
  KOREventLoop loop;
  KORListPtrKORInterval markers;
  auto* marker = new KORInterval(&markers, nullptr);
  EXPECT_EQ(marker->GetRep(), nullptr);
  EXPECT_EQ(marker->GetManipulator(), nullptr);
  marker->SetPosition(3.f);
  marker->Update();
  marker->Display(nullptr);
  marker->Erase();
  loop.FlushDelayedDestruction();
  EXPECT_FALSE(loop.IsAlive(marker));
}

TEST_F(IntervalFixture, EditHighlightsTheMarkerAndOpensItsPopup)
{
  KOR2DManipulator* manipulator = Marker(2)->GetManipulator();
  manipulator->Fire(KOR2DManipulator::EndManipulate);
  EXPECT_EQ(Marker(2)->GetRep()->GetGraphicAttributeSet().GetFlagByte() & 2, 0);
  manipulator->Fire(KOR2DManipulator::Edit);
  EXPECT_EQ(Marker(2)->GetRep()->GetGraphicAttributeSet().GetFlagByte() & 2, 2);
  auto* popup = static_cast<KORIntervalPopup*>(loop.FindCommand("IntervalPopup"));
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->GetEditor()->GetText(), KORUnicodeString("2.000000"));
  Type(popup, "2.5");
  EXPECT_DOUBLE_EQ(Start(2), 2.5);
  manipulator->Fire(KOR2DManipulator::EndEdit);
  EXPECT_EQ(Marker(2)->GetRep()->GetGraphicAttributeSet().GetFlagByte() & 2, 0);
  loop.Post(KORUserEvent::On("IntervalPopup", KORUserEvent::OK));
  loop.Run();
  EXPECT_DOUBLE_EQ(Start(2), 2.5);
  EXPECT_EQ(loop.FindCommand("IntervalPopup"), nullptr);
}
