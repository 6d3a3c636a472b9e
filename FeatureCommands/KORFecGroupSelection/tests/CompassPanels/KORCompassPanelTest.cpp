#include "Acquisition/KORAcquisitionTestSupport.h"
#include "KOR3DCompass.h"
#include "KORAngleAcquisition.h"
#include "KORApplicationFrame.h"
#include "KORChildProcess.h"
#include "KORCkeParamEditor.h"
#include "KORCommandHeader.h"
#include "KORCompassPanel.h"
#include "KORDictionary.h"
#include "KORDlgWindow.h"
#include "KOREventLoop.h"
#include "KORExpectNear.h"
#include "KORFrmEditor.h"
#include "KORFrmLayout.h"
#include "KORICkeParamFrame.h"
#include "KORMathLine.h"
#include "KORMathTransformation.h"
#include "KORMetaClass.h"
#include "KORTranslationAcquisition.h"
#include "KORVisSettingsScope.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace
{
// An orthonormal right-handed frame off the world axes: d1 x d2 = d3.
const KORMathVector TiltedD1(2. / 3., 2. / 3., 1. / 3.);
const KORMathVector TiltedD2(-2. / 3., 1. / 3., 2. / 3.);
const KORMathVector TiltedD3(1. / 3., -2. / 3., 2. / 3.);
const KORMathPoint TiltedOrigin(1., 2., 3.);

KORMathAxis CompassAxis(const KORMathPoint& iOrigin, const KORMathVector& iD1, const KORMathVector& iD2,
                        const KORMathVector& iD3)
{
  return KORMathAxis(iOrigin, iD1, iD2, iD3);
}

std::string CompassNumberText(double iValue)
{
  char text[40];
  std::snprintf(text, sizeof text, "%.17g", iValue);
  return text;
}

void ExpectSameAxis(const KORMathAxis& iActual, const KORMathAxis& iExpected)
{
  KORExpectNearPoint(iActual.GetOrigin(), iExpected.GetOrigin(), 1e-12);
  KORExpectNearVector(iActual.GetFirstDirection(), iExpected.GetFirstDirection(), 1e-12);
  KORExpectNearVector(iActual.GetSecondDirection(), iExpected.GetSecondDirection(), 1e-12);
  KORExpectNearVector(iActual.GetThirdDirection(), iExpected.GetThirdDirection(), 1e-12);
}

class KORCompassPanelTest : public testing::Test
{
protected:
  void SetUp() override { _editor = _frame.CreateEditor(nullptr); }

  KOR3DCompass* GiveCompass(const KORMathAxis& iAxis)
  {
    auto* compass = new KOR3DCompass(iAxis);
    _editor->SetCompass(compass);
    compass->Release();
    return compass;
  }
  KORCompassPanel* Open()
  {
    auto* panel = static_cast<KORCompassPanel*>(fctCreateKORCompassPanel());
    Loop().Run();
    return panel;
  }
  KOREventLoop& Loop() { return _frame.GetEventLoop(); }
  void Post(const char* iTarget, KORUserEvent::Kind iKind, const std::string& iText = "")
  {
    KORUserEvent event = KORUserEvent::On(iTarget, iKind);
    event.text = iText;
    Loop().Post(event);
    Loop().Run();
  }
  void Type(const char* iEditor, double iValue) { Post(iEditor, KORUserEvent::Modify, CompassNumberText(iValue)); }
  void Press(const char* iButton) { Post(iButton, KORUserEvent::Activate); }
  double Shown(const char* iEditor)
  {
    auto* editor = static_cast<KORCkeParamEditor*>(Loop().FindCommand(iEditor));
    return editor ? editor->GetValue() : NAN;
  }
  KORMathPoint ShownPosition() { return KORMathPoint(Shown("XPosEdit"), Shown("YPosEdit"), Shown("ZPosEdit")); }

  KORApplicationFrame _frame;
  KORFrmEditor* _editor = nullptr;
};

struct CompassStepCase
{
  const char* name;
  KORMathAxis start;
  std::vector<std::pair<const char*, double>> typed;
  const char* button;
  KORMathTransformation move;  // by hand
};
} // namespace

TEST_F(KORCompassPanelTest, StepButtonsMoveAlongAndTurnAboutTheCompasssOwnDirections)
{
  const KORMathAxis world;
  const KORMathAxis turned = CompassAxis(KORMathPoint(), KORMathVector(0., 1., 0.), KORMathVector(-1., 0., 0.),
                                         KORMathVector(0., 0., 1.));
  const KORMathAxis tilted = CompassAxis(TiltedOrigin, TiltedD1, TiltedD2, TiltedD3);
  const std::vector<CompassStepCase> cases = {
    {"dX+ on the world axes", world, {{"dXEdit", 10.}}, "dX1Btn", KORMathTransformation(KORMathVector(10., 0., 0.))},
    {"dX+ turned 90 deg about Z", turned, {{"dXEdit", 10.}}, "dX1Btn", KORMathTransformation(KORMathVector(0., 10., 0.))},
    {"dY- tilted", tilted, {{"dYEdit", 4.5}}, "dY2Btn", KORMathTransformation(KORMathVector(3., -1.5, -3.))},
    {"dZ+ tilted", tilted, {{"dZEdit", 3.}}, "dZ1Btn", KORMathTransformation(KORMathVector(1., -2., 2.))},
    {"both steps tilted", tilted, {{"dXEdit", 1.}, {"dYEdit", 2.}, {"dZEdit", 2.}}, "SelTranslation1Btn",
     KORMathTransformation(KORMathVector(0., 0., 3.))},
    {"both steps back tilted", tilted, {{"dXEdit", 1.}, {"dYEdit", 2.}, {"dZEdit", 2.}}, "SelTranslation2Btn",
     KORMathTransformation(KORMathVector(0., 0., -3.))},
    // A quarter turn about the first direction through (1, 2, 3): d2 goes to d3, d3 to -d2.
    {"X rotation tilted", tilted, {{"AngleEdit", M_PI / 2}}, "XRot1Btn",
     KORMathTransformation(KORMathAxis(TiltedOrigin, TiltedD1, TiltedD2, TiltedD3),
                           KORMathAxis(TiltedOrigin, TiltedD1, TiltedD3, -1. * TiltedD2))},
    // A quarter turn back about the third: d1 goes to -d2, d2 to d1.
    {"Z rotation back tilted", tilted, {{"AngleEdit", M_PI / 2}}, "ZRot2Btn",
     KORMathTransformation(KORMathAxis(TiltedOrigin, TiltedD1, TiltedD2, TiltedD3),
                           KORMathAxis(TiltedOrigin, -1. * TiltedD2, TiltedD1, TiltedD3))},
  };
  for (const CompassStepCase& c : cases)
  {
    SCOPED_TRACE(c.name);
    KOR3DCompass* compass = GiveCompass(c.start);
    KORCompassPanel* panel = Open();
    ASSERT_EQ(panel->GetCompass(), compass);
    for (const auto& [editor, value] : c.typed)
      Type(editor, value);
    Press(c.button);
    ASSERT_EQ(compass->GetMoves().size(), 1u);
    ExpectSameAxis(compass->GetAxis(), c.move * c.start);
    KORExpectNearPoint(ShownPosition(), compass->GetAxis().GetOrigin(), 1e-12);
    Post("CompassPanel", KORUserEvent::OK);
    EXPECT_FALSE(Loop().IsAlive(panel));
    EXPECT_EQ(compass->GetEndPilotCount(), 1);
  }
  EXPECT_TRUE(Loop().GetFailures().empty());
}

TEST_F(KORCompassPanelTest, ATypedPositionIsAppliedInTheLocalAxisSystemUnderTheReleaseSwitch)
{
  KOR3DCompass* compass = GiveCompass(CompassAxis(TiltedOrigin, TiltedD1, TiltedD2, TiltedD3));
  const KORMathAxis local(KORMathPoint(-2., 0., 1.), KORMathVector(0., 0., 1.), KORMathVector(1., 0., 0.),
                          KORMathVector(0., 1., 0.));
  _editor->SetCurrentLocalAxisSystem(local);
  for (int vadr4 : {0, 1})
  {
    SCOPED_TRACE(vadr4);
    KORVisSettingsScope settings(KORVisSettingsScope::WithVADR4(vadr4));
    compass->SetAxis(CompassAxis(TiltedOrigin, TiltedD1, TiltedD2, TiltedD3));
    KORCompassPanel* panel = Open();
    // (1, 2, 3) - (-2, 0, 1) = (3, 2, 2) read along the local directions Z, X, Y.
    const KORMathPoint shownOrigin = vadr4 ? KORMathPoint(2., 3., 2.) : TiltedOrigin;
    KORExpectNearPoint(ShownPosition(), shownOrigin, 1e-12);
    Type("XPosEdit", 5.);
    Type("YPosEdit", 0.);
    Type("ZPosEdit", 0.);
    Press("ApplyPositionBtn");
    const KORMathPoint target = vadr4 ? KORMathPoint(-2., 0., 6.) : KORMathPoint(5., 0., 0.);
    ExpectSameAxis(compass->GetAxis(), CompassAxis(target, TiltedD1, TiltedD2, TiltedD3));
    // The fields follow the compass.
    KORExpectNearPoint(ShownPosition(), KORMathPoint(5., 0., 0.), 1e-12);
    if (vadr4)
    {
      // Another local system: the same compass is shown in its coordinates.
      _editor->SetCurrentLocalAxisSystem(KORMathAxis());
      KORExpectNearPoint(ShownPosition(), KORMathPoint(-2., 0., 6.), 1e-12);
      _editor->SetCurrentLocalAxisSystem(local);
    }
    Post("CompassPanel", KORUserEvent::Close);
    EXPECT_FALSE(Loop().IsAlive(panel));
  }
}

TEST_F(KORCompassPanelTest, TheDistanceFollowsTheStepsAndAnAcquiredVectorBecomesStepsInTheCompasssFrame)
{
  KOR3DCompass* compass = GiveCompass(KORMathAxis());
  KORCompassPanel* panel = Open();
  Type("dXEdit", 3.);
  Type("dYEdit", 4.);
  Type("dZEdit", 0.);
  EXPECT_DOUBLE_EQ(Shown("DistanceEdit"), 5.);
  EXPECT_DOUBLE_EQ(panel->GetDistance(), 5.);
  Post("DistanceEdit", KORUserEvent::Modify, "9");
  EXPECT_DOUBLE_EQ(Shown("DistanceEdit"), 5.) << "the distance is typed only while a translation is acquired";
  for (const char* text : {"abc", "", "inf"})
    Post("dXEdit", KORUserEvent::Modify, text);
  EXPECT_DOUBLE_EQ(Shown("dXEdit"), 3.);
  EXPECT_EQ(Loop().GetFailures(), std::vector<std::string>{"Modify refused by DistanceEdit"});

  panel->SetTranslation3D(KORMathVector(3., 4., 0.));
  EXPECT_DOUBLE_EQ(Shown("DistanceEdit"), 5.);
  Press("SelTranslation2Btn");
  ExpectSameAxis(compass->GetAxis(), CompassAxis(KORMathPoint(-3., -4., 0.), KORMathVector(1., 0., 0.),
                                                 KORMathVector(0., 1., 0.), KORMathVector(0., 0., 1.)));

  // In a tilted frame the steps are M^T v.
  compass->SetAxis(CompassAxis(TiltedOrigin, TiltedD1, TiltedD2, TiltedD3));
  const KORMathVector v(-0.5, 7., 2.25);
  panel->SetTranslation3D(v);
  EXPECT_NEAR(Shown("dXEdit"), TiltedD1 * v, 1e-12);
  EXPECT_NEAR(Shown("dYEdit"), TiltedD2 * v, 1e-12);
  EXPECT_NEAR(Shown("dZEdit"), TiltedD3 * v, 1e-12);
  EXPECT_NEAR(Shown("DistanceEdit"), v.Norm(), 1e-12);
  Press("SelTranslation1Btn");
  // The steps carry the vector back.
  KORExpectNearPoint(compass->GetAxis().GetOrigin(), TiltedOrigin + v, 1e-12);
  Post("CompassPanel", KORUserEvent::OK);
}

TEST_F(KORCompassPanelTest, ItClosesWhenTheCompassEndsAndGivesItsReferencesBack)
{
  enum class End { State1, Destroyed, ClosedTwice };
  for (End end : {End::State1, End::Destroyed, End::ClosedTwice})
  {
    SCOPED_TRACE(static_cast<int>(end));
    KOR3DCompass* compass = GiveCompass(KORMathAxis());
    compass->AddRef();
    KORCompassPanel* panel = Open();
    EXPECT_EQ(compass->GetRefCount(), 4u) << "the editor, the test and the panel's two interfaces";
    if (end == End::State1)
      compass->SetState(1);
    else if (end == End::Destroyed)
      _editor->SetCompass(nullptr);
    else
    {
      panel->CloseCB(nullptr, nullptr, nullptr, nullptr, 0);
      panel->CloseCB(nullptr, nullptr, nullptr, nullptr, 0);
    }
    EXPECT_EQ(panel->GetVisibility(), 4);
    EXPECT_EQ(panel->GetCompass(), nullptr);
    Loop().Run();
    EXPECT_FALSE(Loop().IsAlive(panel));
    EXPECT_EQ(compass->GetEndPilotCount(), 1);
    EXPECT_EQ(compass->GetRefCount(), end == End::Destroyed ? 1u : 2u);
    EXPECT_EQ(compass->GetCallbackManager()->GetCallbackCount(), 0);
    compass->Release();
  }
}

TEST_F(KORCompassPanelTest, WithoutAnEditorOrACompassThePanelDoesNotOpen)
{
  for (bool editor : {true, false})
  {
    SCOPED_TRACE(editor);
    if (!editor)
      _frame.DeleteEditor(_editor);
    KORCompassPanel* panel = static_cast<KORCompassPanel*>(fctCreateKORCompassPanel());
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->GetVisibility(), 4);
    EXPECT_EQ(panel->GetCompass(), nullptr);
    panel->CloseCB(nullptr, nullptr, nullptr, nullptr, 0);
    Loop().Run();
    EXPECT_FALSE(Loop().IsAlive(panel));
  }
  EXPECT_TRUE(Loop().GetFailures().empty());
}

TEST_F(KORCompassPanelTest, AnAcquiredAngleTurnsTheCompassByIt)
{
  KOR3DCompass* compass = GiveCompass(CompassAxis(TiltedOrigin, TiltedD1, TiltedD2, TiltedD3));
  KORCompassPanel* panel = Open();
  KORAcqContainer model;
  const double c30 = std::sqrt(3.) / 2.;
  KORLine* first = model.Line(KORMathPoint(4., -1., 2.), KORMathVector(1., 0., 0.));
  KORLine* second = model.Line(KORMathPoint(0., 3., -5.), KORMathVector(c30, 0.5, 0.));

  Press("AngleSelBtn");
  auto* acquisition = dynamic_cast<KORAngleAcquisition*>(panel->GetRunningAcquisition());
  ASSERT_NE(acquisition, nullptr);
  EXPECT_EQ(panel->GetSensitivity(), 16);
  EXPECT_EQ(KORAcqClick(acquisition, KORAcqPath({first})), 1);
  EXPECT_EQ(KORAcqClick(acquisition, KORAcqPath({second})), 1);
  Loop().Run();
  EXPECT_FALSE(Loop().IsAlive(acquisition));
  EXPECT_EQ(panel->GetRunningAcquisition(), nullptr);
  EXPECT_EQ(panel->GetSensitivity(), 8);
  EXPECT_NEAR(Shown("AngleEdit"), M_PI / 6, 1e-12);

  // 30 deg about the third direction: d1 goes to cos 30 d1 + sin 30 d2.
  Press("ZRot1Btn");
  ExpectSameAxis(compass->GetAxis(), CompassAxis(TiltedOrigin, c30 * TiltedD1 + 0.5 * TiltedD2,
                                                 c30 * TiltedD2 - 0.5 * TiltedD1, TiltedD3));
  Post("CompassPanel", KORUserEvent::OK);
  EXPECT_TRUE(Loop().GetFailures().empty());
}

TEST_F(KORCompassPanelTest, AnAcquiredTranslationOrTypedDistanceBecomesTheSteps)
{
  KOR3DCompass* compass = GiveCompass(KORMathAxis());
  KORCompassPanel* panel = Open();
  KORAcqContainer model;

  Press("SelectionTranslationBtn");
  auto* acquisition = dynamic_cast<KORTranslationAcquisition*>(panel->GetRunningAcquisition());
  ASSERT_NE(acquisition, nullptr);
  for (const char* name : {"SelectionTranslationBtn", "AngleSelBtn", "PositionFrame", "dXEdit", "XRot1Btn", "ZRotLabel"})
    EXPECT_EQ(static_cast<KORDialog*>(Loop().FindCommand(name))->GetSensitivity(), 16) << name;
  EXPECT_EQ(static_cast<KORDialog*>(Loop().FindCommand("DistanceEdit"))->GetSensitivity(), 8);
  KORAcqClick(acquisition, KORAcqPath({model.Point(KORMathPoint(1., 2., 3.))}));
  KORAcqClick(acquisition, KORAcqPath({model.Point(KORMathPoint(4., 6., 3.))}));
  Loop().Run();
  EXPECT_FALSE(Loop().IsAlive(acquisition));
  EXPECT_EQ(Shown("dXEdit"), 3.);
  EXPECT_EQ(Shown("dYEdit"), 4.);
  EXPECT_EQ(Shown("dZEdit"), 0.);
  EXPECT_EQ(Shown("DistanceEdit"), 5.);
  EXPECT_EQ(static_cast<KORDialog*>(Loop().FindCommand("dXEdit"))->GetSensitivity(), 8);
  Press("SelTranslation2Btn");
  KORExpectNearPoint(compass->GetAxis().GetOrigin(), KORMathPoint(-3., -4., 0.), 1e-12);

  // A plane then a typed distance, the compass tilted: 10 along the normal, in the compass's frame.
  compass->SetAxis(CompassAxis(TiltedOrigin, TiltedD1, TiltedD2, TiltedD3));
  Press("SelectionTranslationBtn");
  acquisition = dynamic_cast<KORTranslationAcquisition*>(panel->GetRunningAcquisition());
  ASSERT_NE(acquisition, nullptr);
  KORAcqClick(acquisition, KORAcqPath({model.Plane(KORMathPoint(0., 0., 2.), KORMathVector(1., 0., 0.),
                                                   KORMathVector(0., 1., 0.))}));
  Loop().Run();
  Type("DistanceEdit", 10.);
  EXPECT_FALSE(Loop().IsAlive(acquisition));
  const KORMathVector v(0., 0., 10.);
  EXPECT_NEAR(Shown("dXEdit"), TiltedD1 * v, 1e-12);
  EXPECT_NEAR(Shown("dYEdit"), TiltedD2 * v, 1e-12);
  EXPECT_NEAR(Shown("dZEdit"), TiltedD3 * v, 1e-12);
  EXPECT_NEAR(Shown("DistanceEdit"), 10., 1e-12);
  Post("DistanceEdit", KORUserEvent::Modify, "3");
  EXPECT_NEAR(Shown("DistanceEdit"), 10., 1e-12) << "typed no more once the acquisition ended";
  Post("CompassPanel", KORUserEvent::OK);
}

TEST_F(KORCompassPanelTest, ClosingDuringAnAcquisitionEndsItWithoutResultAndACancelGivesThePanelBack)
{
  KOR3DCompass* compass = GiveCompass(KORMathAxis());
  KORAcqContainer model;
  for (const char* button : {"AngleSelBtn", "SelectionTranslationBtn"})
  {
    SCOPED_TRACE(button);
    KORCompassPanel* panel = Open();
    // Ended by the host without result: the whole panel is usable again.
    Press(button);
    auto* running = static_cast<KORStateCommand*>(panel->GetRunningAcquisition());
    ASSERT_NE(running, nullptr);
    running->Cancel(nullptr, nullptr);
    running->RequestDelayedDestruction();
    EXPECT_EQ(panel->GetSensitivity(), 8);
    for (const char* name : {"SelectionTranslationBtn", "AngleSelBtn", "dXEdit", "XRot1Btn", "SelTranslation1Btn"})
      EXPECT_EQ(static_cast<KORDialog*>(Loop().FindCommand(name))->GetSensitivity(), 8) << name;
    EXPECT_EQ(panel->GetRunningAcquisition(), nullptr);

    // Closed while acquiring (the compass goes away): the acquisition ends, nothing is delivered.
    Press(button);
    running = static_cast<KORStateCommand*>(panel->GetRunningAcquisition());
    ASSERT_NE(running, nullptr);
    Loop().Run();
    EXPECT_EQ(KORAcqClick(running, KORAcqPath({model.Line(KORMathPoint(), KORMathVector(0., 1., 0.))})), 1);
    EXPECT_FALSE(running->IsEnded()) << "the second element is still awaited";
    const double angle = Shown("AngleEdit");
    const double step = Shown("dXEdit");
    if (std::string(button) == "AngleSelBtn")
      compass->SetState(1);
    else
      Post("CompassPanel", KORUserEvent::OK);
    EXPECT_TRUE(running->IsEnded());
    Loop().Run();
    EXPECT_FALSE(Loop().IsAlive(running));
    EXPECT_FALSE(Loop().IsAlive(panel));
    compass->SetState(0);
    EXPECT_TRUE(compass->GetMoves().empty());
    EXPECT_EQ(compass->GetAxis().GetOrigin(), KORMathPoint());
    panel = Open();
    EXPECT_EQ(Shown("AngleEdit"), angle) << "no angle delivered";
    EXPECT_EQ(Shown("dXEdit"), step) << "no vector delivered";
    Post("CompassPanel", KORUserEvent::OK);
  }
  EXPECT_TRUE(Loop().GetFailures().empty());
}

TEST_F(KORCompassPanelTest, TheHostStartsItByClassNameAndItsLayoutIsAsBuilt)
{
  GiveCompass(KORMathAxis());
  const KORMetaClass* meta = KORDictionary::Instance().FindMetaClass("KORCompassPanel");
  ASSERT_NE(meta, nullptr);
  EXPECT_STREQ(meta->GetFWname(), "FeatureCommands");
  KORCommandHeader header("CompassProbe", "KORFecGroupSelection", "KORCompassPanel");
  auto* panel = dynamic_cast<KORCompassPanel*>(header.StartCommand());
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->GetName(), "CompassPanel");
  EXPECT_EQ(panel->GetStyle(), 0x1041400u);
  EXPECT_EQ(panel->GetDefaultButton(), 0);
  EXPECT_EQ(panel->GetDialogParent(), static_cast<KORDialog*>(_frame.GetMainWindow()));
  EXPECT_EQ(panel->GetVisibility(), 2);
  EXPECT_EQ(panel->GetResourceFilename(0), "KORCompassPanel");
  struct Title
  {
    const char* widget;
    const char* title;
  };
  for (const Title& t : {Title{"dX1Btn", "  +  "}, Title{"ZRot1Btn", "  +  "}, Title{"SelTranslation1Btn", "  +  "},
                         Title{"dY2Btn", "  -  "}, Title{"XRot2Btn", "  -  "}, Title{"SelTranslation2Btn", "  -  "},
                         Title{"BlankLabel", "  "}})
  {
    KORCommand* widget = Loop().FindCommand(t.widget);
    ASSERT_NE(widget, nullptr) << t.widget;
    EXPECT_EQ(static_cast<KORDialog*>(widget)->GetTitle(), KORUnicodeString(t.title)) << t.widget;
  }
  auto* distance = static_cast<KORCkeParamEditor*>(Loop().FindCommand("DistanceEdit"));
  EXPECT_EQ(distance->GetOptions(), KORCkeNoRange | KORCkeNoTolerance | KORCkeWithSpinner | KORCkeNoFormula);
  Post("CompassPanel", KORUserEvent::OK);
}

TEST_F(KORCompassPanelTest, AFirstPanelStartsAtZeroAndALaterOneWithTheLastSteps)
{
  KOR_TEST_IN_CHILD_PROCESS();
  GiveCompass(CompassAxis(TiltedOrigin, TiltedD1, TiltedD2, TiltedD3));
  Open();
  for (const char* editor : {"dXEdit", "dYEdit", "dZEdit", "AngleEdit", "DistanceEdit"})
    EXPECT_EQ(Shown(editor), 0.) << editor;
  KORExpectNearPoint(ShownPosition(), TiltedOrigin, 1e-12);
  Type("dXEdit", 1.);
  Type("dYEdit", -2.);
  Type("AngleEdit", 0.5);
  Press("XRot1Btn");
  Post("CompassPanel", KORUserEvent::OK);
  Open();
  EXPECT_EQ(Shown("dXEdit"), 1.);
  EXPECT_EQ(Shown("dYEdit"), -2.);
  EXPECT_EQ(Shown("dZEdit"), 0.);
  EXPECT_EQ(Shown("AngleEdit"), 0.5);
  EXPECT_NEAR(Shown("DistanceEdit"), std::sqrt(5.), 1e-12);
}

TEST(KORCompassPanelTrace, WhenSwitchedOnItFollowsTheOperations)
{
  const KORTestEnvironment environment{{"GLIDER", "1"}};
  KOR_EXPECT_PASSES_IN_CHILD_PROCESS([] {
    KORApplicationFrame frame;
    auto* compass = new KOR3DCompass;
    frame.CreateEditor(nullptr)->SetCompass(compass);
    compass->Release();
    testing::internal::CaptureStderr();
    auto* panel = static_cast<KORCompassPanel*>(fctCreateKORCompassPanel());
    panel->SetTranslation3D(KORMathVector(1., 0., 0.));
    frame.GetCurrentEditor()->SetCompass(nullptr);
    const std::string text = testing::internal::GetCapturedStderr();
    EXPECT_EQ(text, "In KORCompassPanel::KORCompassPanel\n"
                    "In KORCompassPanel::CompassModified\n"
                    "In KORCompassPanel::SetTranslation3D\n"
                    "In KORCompassPanel::CompassDestroyed\n"
                    "In KORCompassPanel::CloseCB\n");
  });
}
