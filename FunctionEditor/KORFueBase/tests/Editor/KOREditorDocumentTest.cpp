#include "KOR2DManipulator.h"
#include "KOR2DViewer.h"
#include "KORApplicationFrame.h"
#include "KORDialogEditor.h"
#include "KORDlgContainer.h"
#include "KORDlgFrame.h"
#include "KORDlgCheckButton.h"
#include "KORDlgNotify.h"
#include "KORDlgWindow.h"
#include "KOREditorDocument.h"
#include "KOREditorTestSupport.h"
#include "KORFETraces.h"
#include "KORInterval.h"
#include "KORRuler.h"
#include "KORRulerRep.h"

#include <gtest/gtest.h>

#include <memory>

using namespace editor_test;

namespace
{
// An editor document shown in a window of a headless frame; the curves a test makes are deleted before
// the document.
class EditorDocumentTest : public PlotFixture<KOREditorDocument>
{
protected:
  void SetUp() override
  {
    PlotFixture::SetUp();
    _document->SetVisibility(2);
  }
  KORDlgCheckButton* CheckButton(const char* iName) { return static_cast<KORDlgCheckButton*>(Find(_document, iName)); }
};
} // namespace

TEST_F(EditorDocumentTest, ToolsStandInOneColumnWithTheirIcons)
{
  const std::vector<std::pair<const char*, const char*>> tools = {
    {"NewCurve", "newcurve"}, {"NewCurvePt", "pointbypoint"}, {"Derivate", "dfx2"}, {"Integral", "integf"},
    {"Value", "fdxo"},        {"MinMax", "minmax"},           {"DelCurve", "cbdelet"}, {"Editor", "editor"}};
  KORDialog* create = Find(_document, "Create");
  KORDialog* mode = Find(_document, "Mode");
  ASSERT_NE(create, nullptr);
  ASSERT_NE(mode, nullptr);
  EXPECT_EQ(create->GetChildren().size(), 4u);
  EXPECT_EQ(mode->GetChildren().size(), 4u);
  for (const auto& [name, icon] : tools)
  {
    KORDialog* tool = Find(_document, name);
    ASSERT_NE(tool, nullptr) << name;
    EXPECT_EQ(tool->GetIconName(), icon);
  }
  EXPECT_EQ(_document->GetZoneDialog()->GetDialogParent(), _document->GetDialogFrame());
}

TEST_F(EditorDocumentTest, EditorModeShowsOnlyTheActiveCurveAndRestoresEveryVisibilityExactly)
{
  KORGraphicFunction* first = Curve("first");
  KORGraphicFunction* second = Curve("second");
  first->SetVisibility(7, 1);
  second->SetVisibility(5, 1);
  ASSERT_EQ(_document->GetActiveFunction(), second);

  Send(Loop(), "Editor", KORUserEvent::Modify, "1");
  EXPECT_EQ(_document->DocumentState(), 1);
  EXPECT_EQ(_document->GetLockState(), 1);
  EXPECT_EQ(second->GetVisibility(), 5);
  EXPECT_EQ(first->GetVisibility(), 6);
  ASSERT_NE(_document->GetEditorFrame(), nullptr);
  EXPECT_EQ(_document->GetEditorFrame()->GetGraphicFunction(), second);
  // Two pieces and the end marker.
  EXPECT_EQ(_document->GetEditorFrame()->GetInterval()->Size(), 3);
  // The locked document ignores a click on the other curve.
  _document->GetLineManipulator(first)->Fire(KOR2DManipulator::Activate);
  EXPECT_EQ(_document->GetActiveFunction(), second);

  Send(Loop(), "Editor", KORUserEvent::Modify, "0");
  EXPECT_EQ(_document->DocumentState(), 0);
  EXPECT_EQ(_document->GetLockState(), 0);
  EXPECT_EQ(_document->GetEditorFrame(), nullptr);
  EXPECT_EQ(first->GetVisibility(), 7);
  EXPECT_EQ(second->GetVisibility(), 5);
  EXPECT_TRUE(Loop().GetFailures().empty());
}

TEST_F(EditorDocumentTest, EditorAndDeleteModesExcludeEachOtherAndANewCurveReopensTheEditorOnIt)
{
  Curve("f");
  Send(Loop(), "Editor", KORUserEvent::Modify, "1");
  Send(Loop(), "DelCurve", KORUserEvent::Modify, "1");
  EXPECT_EQ(_document->DocumentState(), 0);
  EXPECT_EQ(_document->GetEditorFrame(), nullptr);
  EXPECT_EQ(CheckButton("Editor")->GetState(), 0x80000);
  EXPECT_EQ(_document->GetDeleteMode(), 1);
  EXPECT_EQ(_document->GetLockState(), 1);

  Send(Loop(), "Editor", KORUserEvent::Modify, "1");
  EXPECT_EQ(_document->GetDeleteMode(), 0);
  EXPECT_EQ(CheckButton("DelCurve")->GetState(), 0x80000);
  EXPECT_EQ(_document->DocumentState(), 1);

  Send(Loop(), "NewCurve", KORUserEvent::Activate);
  KORGraphicFunction* made = _document->GetActiveFunction();
  ASSERT_EQ(_document->GetGraphicFunctions()->Size(), 2);
  EXPECT_EQ(made->GetYAxis()->GetName().GetText(), "New Curve");
  EXPECT_STREQ(made->GetFunction()->GetClassNameW(), "KORFunction");
  EXPECT_EQ(made->GetFunction()->GetContinuity(), 1);
  ASSERT_NE(_document->GetEditorFrame(), nullptr);
  EXPECT_EQ(_document->GetEditorFrame()->GetGraphicFunction(), made);
  EXPECT_EQ(CheckButton("Editor")->GetState(), 0x40000);
  EXPECT_TRUE(Loop().GetFailures().empty());
}

TEST_F(EditorDocumentTest, RefreshAndReframeInTheEditorModeEndReframedWithTheIntervalsShown)
{
  Curve("f");
  _document->EditorMode();
  KOR2DViewer* viewer = _document->GetViewer();
  for (void (KOREditorDocument::*call)() : {&KOREditorDocument::Refresh, &KOREditorDocument::Reframe})
  {
    const int reframes = viewer->GetReframeCount();
    (_document->*call)();
    EXPECT_EQ(viewer->GetReframeCount(), reframes + 1);
    EXPECT_EQ(_document->DocumentState(), 1);
    for (KORInterval* interval : *_document->GetEditorFrame()->GetInterval())
      EXPECT_EQ(interval->GetViewer(), viewer);
  }
  _document->ExitEditor();
}

TEST_F(EditorDocumentTest, DeletingACurveRemovesItsRulersAndTheCurveGoesAfterTheClick)
{
  KORGraphicFunction* f = Curve("f");
  Curve("g");
  for (double x : {0.25, 0.5, 1.5})
  {
    _document->Value();
    _document->GetLineManipulator(f)->Fire(KOR2DManipulator::Activate, KORMathPoint2D(x, 0.));
  }
  ASSERT_EQ(f->GetRulers()->Size(), 3);
  std::vector<KOR2DManipulator*> rulerManipulators;
  for (KORRuler* ruler : *f->GetRulers())
    rulerManipulators.push_back(KOR2DManipulator::FindManipulator(ruler->GetRep()));

  _document->DeleteMode();
  _document->GetLineManipulator(f)->Fire(KOR2DManipulator::Activate);
  std::erase(_curves, f);
  EXPECT_EQ(f->GetRulers()->Size(), 0);
  EXPECT_EQ(_document->GetGraphicFunctions()->Size(), 1);
  Loop().Run();
  EXPECT_FALSE(Loop().IsAlive(f));
  for (KOR2DManipulator* manipulator : rulerManipulators)
    EXPECT_FALSE(Loop().IsAlive(manipulator));
  // A second click on a deleted curve's data does nothing.
  _document->DeleteFunctionCB(nullptr, nullptr, f);
  _document->DeleteFunctionCB(nullptr, nullptr, nullptr);
  EXPECT_EQ(_document->GetGraphicFunctions()->Size(), 1);
  _document->ExitDelete();
}

// Bad input: each tool without an active curve leaves the document as it was, apart from its box.
TEST_F(EditorDocumentTest, ToolsWithoutAnActiveCurveOnlyMakeTheirBox)
{
  struct Case
  {
    const char* widget;
    KORUserEvent::Kind kind;
    const char* text;
    const char* box;
  };
  const Case cases[] = {{"Value", KORUserEvent::Activate, "", "Value"},
                        {"Derivate", KORUserEvent::Activate, "", "derivate"},
                        {"Integral", KORUserEvent::Activate, "", "integrate"},
                        {"DelCurve", KORUserEvent::Modify, "1", "DelCurve"},
                        {"Editor", KORUserEvent::Modify, "1", "Editor"}};
  for (const Case& c : cases)
  {
    const size_t boxes = _document->GetNoticeBoxes().size();
    Send(Loop(), c.widget, c.kind, c.text);
    ASSERT_EQ(_document->GetNoticeBoxes().size(), boxes + 1) << c.widget;
    KORDlgNotify* box = _document->GetNoticeBoxes().back();
    EXPECT_EQ(box->GetName(), c.box);
    EXPECT_EQ(box->GetStyle(), 0x8000200ul);
    EXPECT_EQ(_document->GetGraphicFunctions()->Size(), 0);
    EXPECT_EQ(_document->DocumentState(), 0);
    EXPECT_EQ(_document->GetDeleteMode(), 0);
    EXPECT_EQ(_document->GetLockState(), 0);
    EXPECT_EQ(_document->IsValuePickOn(), 0);
    EXPECT_EQ(CheckButton("DelCurve")->GetState(), 0x80000);
    EXPECT_EQ(CheckButton("Editor")->GetState(), 0x80000);
  }
  Loop().Script("MinMax", KORUserEvent::On("MinMax", KORUserEvent::OK));
  Send(Loop(), "MinMax", KORUserEvent::Activate);
  ASSERT_FALSE(Loop().GetQuestions().empty());
  EXPECT_EQ(Loop().GetQuestions().back().text, "There is no active function \n Cannot display extremum of the curve");
  _document->ActivateRuler(nullptr, nullptr, nullptr);
  EXPECT_TRUE(Loop().GetFailures().empty());
}
