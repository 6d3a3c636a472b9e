#include "KOR2DManipulator.h"
#include "KOR2DViewer.h"
#include "KORApplicationFrame.h"
#include "KORDlgWindow.h"
#include "KOREditorCaption.h"
#include "KOREditorTestSupport.h"
#include "KORFETraces.h"
#include "KORFunctionDescriptionRep.h"

#include <gtest/gtest.h>

#include <memory>

using namespace editor_test;

namespace
{
class EditorCaptionTest : public PlotFixture<KORXYPlotDocument>
{
protected:
  void SetUp() override
  {
    PlotFixture::SetUp();
    _caption = _document->GetCaption();
  }
  std::vector<std::string> Lines()
  {
    std::vector<std::string> lines;
    for (int i = 1; i <= _caption->GetNumberOfDescriptions(); ++i)
      lines.push_back(_caption->GetDescription(i)->GetFunction()->GetName().GetText());
    return lines;
  }

  KOREditorCaption* _caption = nullptr;
};
} // namespace

TEST_F(EditorCaptionTest, LinesFollowVisualOrderThenLowerCaseNameAndSizeTheCaption)
{
  ASSERT_NE(_caption, nullptr);
  EXPECT_EQ(_caption->GetWidth(), 0);
  EXPECT_EQ(_caption->GetHeight(), 2);
  Curve("Beta", 1);
  Curve("alpha", 1);
  Curve("x", 0);
  _caption->CallCaptionUpdate();
  EXPECT_EQ(_caption->IsCaptionWaitingForUpdate(), 0);
  EXPECT_EQ(Lines(), (std::vector<std::string>{"x", "alpha", "Beta"}));
  EXPECT_EQ(_caption->GetWidth(), 9 * 5 + 57);
  EXPECT_EQ(_caption->GetWidth(), 102);
  EXPECT_EQ(_caption->GetHeight(), 50);
  EXPECT_EQ(_caption->GetDescriptionManipulator(1)->GetName(), "Caption0");
  EXPECT_EQ(_caption->GetDescriptionManipulator(3)->GetName(), "Caption2");
  EXPECT_STREQ(_caption->GetClassNameW(), "KOREditorCaption");
}

TEST_F(EditorCaptionTest, AnUnchangedOrderMovesTheLinesAndAChangedOneRebuildsThem)
{
  Curve("a", 1);
  KORGraphicFunction* b = Curve("b", 1);
  _caption->CallCaptionUpdate();
  KORFunctionDescriptionRep* first = _caption->GetDescription(1);
  KOR2DManipulator* firstManipulator = _caption->GetDescriptionManipulator(1);
  _caption->CallCaptionUpdate();
  EXPECT_EQ(_caption->GetDescription(1), first);
  EXPECT_TRUE(_frame->GetEventLoop().IsAlive(firstManipulator));

  // A rename that changes the order rebuilds every line; the old manipulators go.
  b->SetName("0b", 0);
  EXPECT_EQ(_caption->IsCaptionWaitingForUpdate(), 0);
  EXPECT_EQ(Lines(), (std::vector<std::string>{"0b", "a"}));
  _frame->GetEventLoop().Run();
  EXPECT_FALSE(_frame->GetEventLoop().IsAlive(firstManipulator));
}

TEST_F(EditorCaptionTest, AClickOnALineMakesItsCurveActiveUnlessTheDocumentIsLocked)
{
  KORGraphicFunction* a = Curve("a", 1);
  KORGraphicFunction* b = Curve("b", 1);
  _caption->CallCaptionUpdate();
  ASSERT_EQ(_document->GetActiveFunction(), b);
  _document->SetLockState(1);
  _caption->GetDescriptionManipulator(1)->Fire(KOR2DManipulator::Activate);
  EXPECT_EQ(_document->GetActiveFunction(), b);
  EXPECT_EQ(_document->GetLockState(), 1);
  _document->SetLockState(0);
  _caption->GetDescriptionManipulator(1)->Fire(KOR2DManipulator::Activate);
  EXPECT_EQ(_document->GetActiveFunction(), a);
  EXPECT_EQ(_document->GetLockState(), 0);
}
