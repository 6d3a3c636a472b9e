#include "KORApplicationFrame.h"
#include "KORDialogAddConstraint.h"
#include "KORDialogAddFunction.h"
#include "KORDialogEditor.h"
#include "KORDlgContainer.h"
#include "KORDlgPushButton.h"
#include "KORDlgWindow.h"
#include "KOREditorDocument.h"
#include "KOREditorTestSupport.h"
#include "KORFETraces.h"
#include "KORInterval.h"

#include <gtest/gtest.h>

#include <memory>

using namespace editor_test;

namespace
{
class DialogEditorTest : public PlotFixture<KOREditorDocument>
{
protected:
  void SetUp() override
  {
    PlotFixture::SetUp();
    _document->SetVisibility(2);
    _curve = Curve("f");
    _document->EditorMode();
    _editor = _document->GetEditorFrame();
  }
  void TearDown() override
  {
    _document->ExitEditor();
    PlotFixture::TearDown();
  }

  KORGraphicFunction* _curve = nullptr;
  KORDialogEditor* _editor = nullptr;
};
} // namespace

TEST_F(DialogEditorTest, AFunctionOfPiecesGetsItsButtonsAndOneIntervalPerPiece)
{
  ASSERT_NE(_editor, nullptr);
  EXPECT_EQ(_editor->GetName(), "NewFunction");
  EXPECT_EQ(_editor->GetDialogParent(), _document->GetZoneDialog());
  const char* names[3] = {"AddFunction", "AddConstraint", "AddPConstraint"};
  const char* icons[3] = {"addfunction", "addconstraint", "cbdelet"};
  for (int i = 0; i < 3; ++i)
  {
    ASSERT_NE(_editor->GetButton(i), nullptr);
    EXPECT_EQ(_editor->GetButton(i)->GetName(), names[i]);
    EXPECT_EQ(_editor->GetButton(i)->GetIconName(), icons[i]);
  }
  KORListPtrKORInterval* intervals = _editor->GetInterval();
  ASSERT_EQ(intervals->Size(), 3);
  KORListPtrKORPrimaryFunction* pieces = _curve->GetFunction()->GetPrimaryFunctions();
  for (int i = 1; i <= 3; ++i)
    EXPECT_EQ((*intervals)[i]->GetPrimaryFunction(), (*pieces)[i]);
  ASSERT_NE(_editor->GetConstraintReps(), nullptr);
  EXPECT_TRUE(_editor->GetConstraintReps()->empty());

  // Closing the editor mode erases every interval.
  std::vector<KORInterval*> erased(intervals->begin(), intervals->end());
  _document->ExitEditor();
  Loop().Run();
  for (KORInterval* interval : erased)
    EXPECT_FALSE(Loop().IsAlive(interval));
}

TEST_F(DialogEditorTest, OneDialogAtATimeOkRenewsCancelAndCloseEndThem)
{
  Send(Loop(), "AddFunction", KORUserEvent::Activate);
  KORDialogAddFunction* first = _editor->GetAddFunctionDialog();
  ASSERT_NE(first, nullptr);
  Send(Loop(), "AddFunction", KORUserEvent::Activate);
  EXPECT_EQ(_editor->GetAddFunctionDialog(), first);

  // OK gives a fresh dialog with the same subscriptions.
  Send(Loop(), "Define", KORUserEvent::OK);
  KORDialogAddFunction* second = _editor->GetAddFunctionDialog();
  ASSERT_NE(second, nullptr);
  // The fresh dialog may be made where the old one stood in memory.
  if (second != first)
  {
    EXPECT_FALSE(Loop().IsAlive(first));
  }
  // A cancelled dialog closes and changes nothing of the function.
  const int pieces = _curve->GetFunction()->GetNumberOfPrimaryFunction();
  Send(Loop(), "Define", KORUserEvent::Cancel);
  EXPECT_EQ(_editor->GetAddFunctionDialog(), nullptr);
  EXPECT_FALSE(Loop().IsAlive(second));
  EXPECT_EQ(_curve->GetFunction()->GetNumberOfPrimaryFunction(), pieces);

  Send(Loop(), "AddFunction", KORUserEvent::Activate);
  Send(Loop(), "AddConstraint", KORUserEvent::Activate);
  EXPECT_EQ(_editor->GetAddFunctionDialog(), nullptr);
  KORDialogAddConstraint* constraint = _editor->GetAddConstraintDialog();
  ASSERT_NE(constraint, nullptr);
  EXPECT_EQ(constraint->GetStyle(), 0x44000ul);
  constraint->SetVisibility(2);
  Send(Loop(), "AddConstraint", KORUserEvent::Close);
  EXPECT_EQ(_editor->GetAddConstraintDialog(), nullptr);
  EXPECT_EQ(_curve->GetFunction()->GetNumberOfPrimaryFunction(), pieces);
  EXPECT_TRUE(Loop().GetFailures().empty());
}

TEST_F(DialogEditorTest, DeleteShowsItsInstructionUntilOk)
{
  Loop().Script("Delete", KORUserEvent::On("Delete", KORUserEvent::OK));
  Send(Loop(), "AddPConstraint", KORUserEvent::Activate);
  ASSERT_FALSE(Loop().GetQuestions().empty());
  EXPECT_EQ(Loop().GetQuestions().back().name, "Delete");
  EXPECT_EQ(Loop().GetQuestions().back().text, "Click the objet to delete");
  EXPECT_EQ(_editor->GetInstructionBox(), nullptr);
  EXPECT_EQ(Loop().FindCommand("Delete"), nullptr);
  EXPECT_TRUE(Loop().GetFailures().empty());
}

TEST_F(DialogEditorTest, APointByPointCurveGetsAddPointAndDeleteAndNoIntervals)
{
  Send(Loop(), "NewCurvePt", KORUserEvent::Activate);
  KORGraphicFunction* made = _document->GetActiveFunction();
  ASSERT_NE(made, _curve);
  EXPECT_STREQ(made->GetFunction()->GetClassNameW(), "KORFunctionPtPt");
  KORDialogEditor* editor = _document->GetEditorFrame();
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(editor->GetGraphicFunction(), made);
  EXPECT_EQ(editor->GetButton(0)->GetName(), "AddPoint");
  EXPECT_EQ(editor->GetButton(0)->GetIconName(), "point");
  EXPECT_EQ(editor->GetButton(1)->GetName(), "Delete");
  EXPECT_EQ(editor->GetButton(2), nullptr);
  EXPECT_EQ(editor->GetInterval(), nullptr);
  EXPECT_EQ(editor->GetConstraintReps(), nullptr);
  // "AddPoint" idles.
  Send(Loop(), "AddPoint", KORUserEvent::Activate);
  EXPECT_EQ(editor->GetAddFunctionDialog(), nullptr);
  EXPECT_EQ(editor->GetInstructionBox(), nullptr);
  EXPECT_EQ(made->GetFunction()->GetNumberOfPrimaryFunction(), 0);

  EXPECT_TRUE(Loop().GetFailures().empty());
}

// Bad input: a dialog cancelled or closed after typing leaves the function as it was.
TEST_F(DialogEditorTest, CancelledDialogsChangeNothing)
{
  struct Case
  {
    const char* open;
    const char* dialog;
    KORUserEvent::Kind end;
  };
  const Case cases[] = {{"AddFunction", "Define", KORUserEvent::Cancel},
                        {"AddFunction", "Define", KORUserEvent::OK},
                        {"AddConstraint", "AddConstraint", KORUserEvent::Close}};
  KORFunction* function = _curve->GetFunction();
  auto values = [function]() {
    std::vector<double> sampled;
    for (double x = 0.; x <= 2.; x += 0.25)
      sampled.push_back(function->Evaluate(x, 0));
    return sampled;
  };
  const std::vector<double> before = values();
  const int pieces = function->GetNumberOfPrimaryFunction();
  for (const Case& c : cases)
  {
    Send(Loop(), c.open, KORUserEvent::Activate);
    if (KORDialog* constraint = _editor->GetAddConstraintDialog())
      constraint->SetVisibility(2);
    if (_editor->GetAddFunctionDialog())
    {
      Send(Loop(), "StartEditor", KORUserEvent::Modify, "0.5");
      Send(Loop(), "ByConstraints", KORUserEvent::Modify, "1");
    }
    Send(Loop(), c.dialog, c.end);
    EXPECT_EQ(function->GetNumberOfPrimaryFunction(), pieces) << c.dialog;
    EXPECT_EQ(values(), before) << c.dialog;
  }
  _editor->ExitAddFunction();
  EXPECT_EQ(_editor->GetAddFunctionDialog(), nullptr);
  EXPECT_EQ(_editor->GetAddConstraintDialog(), nullptr);
  EXPECT_TRUE(Loop().GetFailures().empty());
}
