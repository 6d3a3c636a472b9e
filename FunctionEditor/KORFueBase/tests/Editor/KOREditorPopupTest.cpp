#include "KORApplicationFrame.h"
#include "KORDlgCheckButton.h"
#include "KORDlgIconBox.h"
#include "KORDlgWindow.h"
#include "KOREditorPopup.h"
#include "KOREditorTestSupport.h"
#include "KORFEColorEditor.h"
#include "KORFETraces.h"

#include <gtest/gtest.h>

#include <memory>

using namespace editor_test;

namespace
{
class EditorPopupTest : public PlotFixture<KORXYPlotDocument>
{
protected:
  void SetUp() override
  {
    PlotFixture::SetUp();
    _document->SetVisibility(2);
    _curve = Curve("f");
    _curve->SetColorLine(KORFEColor(10, 20, 30), 1);
    _curve->SetColorPoint(KORFEColor(40, 50, 60), 1);
    _curve->SetLineThickness(2, 1);
    _curve->SetVisibility(7, 1);
  }
  // Opened as the document opens it: locked first.
  KOREditorPopup* Open()
  {
    _document->SetLockState(1);
    return new KOREditorPopup(_curve, _document);
  }

  KORGraphicFunction* _curve = nullptr;
};
} // namespace

TEST_F(EditorPopupTest, CancelGivesTheCurveAndItsAxisBackWhatTheyHadAtOpening)
{
  KOREditorPopup* popup = Open();
  EXPECT_EQ(popup->GetResourceFilename(0), "KOREditorPopup");
  EXPECT_EQ(popup->GetVisibility(), 2);
  Send(Loop(), "FctNameEditor", KORUserEvent::Modify, "g");
  Send(Loop(), "Thick4PB", KORUserEvent::Activate);
  Send(Loop(), "DashedPB", KORUserEvent::Activate);
  Send(Loop(), "SecondaryAxisRB", KORUserEvent::Modify, "1");
  Send(Loop(), "nameAxeEditor", KORUserEvent::Modify, "volts");
  EXPECT_EQ(_curve->GetName().GetText(), "g");
  EXPECT_EQ(_curve->GetLineThickness(), 4);
  EXPECT_EQ(_curve->GetLineType(), 3);
  EXPECT_EQ(_curve->GetYAxis()->GetVisibility() & 2, 2);
  EXPECT_EQ(_curve->GetYAxis()->GetName().GetText(), "volts");

  Send(Loop(), "EditPopup", KORUserEvent::Cancel);
  EXPECT_EQ(_curve->GetName().GetText(), "f");
  EXPECT_EQ(_curve->GetLineThickness(), 2);
  EXPECT_EQ(_curve->GetYAxis()->GetVisibility() & 2, 0);
  EXPECT_EQ(_curve->GetYAxis()->GetName().GetText(), "f");
  EXPECT_EQ(_document->GetLockState(), 0);
  EXPECT_FALSE(Loop().IsAlive(popup));
  EXPECT_TRUE(Loop().GetFailures().empty());
}

// Whichever way the pop-up closes, the document is unlocked and the pop-up goes.
TEST_F(EditorPopupTest, OkCancelAndTheCloseBoxEachUnlockTheDocument)
{
  for (KORUserEvent::Kind kind : {KORUserEvent::OK, KORUserEvent::Cancel, KORUserEvent::Close})
  {
    KOREditorPopup* popup = Open();
    Send(Loop(), "EditPopup", kind);
    EXPECT_EQ(_document->GetLockState(), 0) << kind;
    EXPECT_FALSE(Loop().IsAlive(popup)) << kind;
  }
  EXPECT_TRUE(Loop().GetFailures().empty());
}

TEST_F(EditorPopupTest, TheCurveAlwaysKeepsPointsOrALine)
{
  Open();
  auto* point = static_cast<KORDlgCheckButton*>(Loop().FindCommand("Point"));
  auto* line = static_cast<KORDlgCheckButton*>(Loop().FindCommand("Line"));
  ASSERT_EQ(point->GetState(), 0x40000);
  ASSERT_EQ(line->GetState(), 0x40000);
  Send(Loop(), "Line", KORUserEvent::Modify, "0");
  EXPECT_EQ(_curve->GetVisibility(), 5);
  EXPECT_EQ(point->GetSensitivity(), 16);
  // The only set one cannot be unset.
  Send(Loop(), "Point", KORUserEvent::Modify, "0");
  EXPECT_EQ(point->GetState(), 0x40000);
  EXPECT_EQ(Loop().GetFailures().size(), 1u);
  Send(Loop(), "Line", KORUserEvent::Modify, "1");
  EXPECT_EQ(_curve->GetVisibility(), 7);
  EXPECT_EQ(point->GetSensitivity(), 8);
  EXPECT_EQ(line->GetSensitivity(), 8);
  Send(Loop(), "EditPopup", KORUserEvent::OK);
  EXPECT_EQ(_curve->GetVisibility(), 7);
}

TEST_F(EditorPopupTest, TheColourWindowsCancelGivesBackTheColourAtItsOpening)
{
  KOREditorPopup* popup = Open();
  Send(Loop(), "LineColorPB", KORUserEvent::Activate);
  KORFEColorEditor* editor = popup->GetColorEditor();
  ASSERT_NE(editor, nullptr);
  int r = 0, g = 0, b = 0, h = 0, s = 0, l = 0;
  editor->GetColor(r, g, b, h, s, l);
  EXPECT_EQ(KORFEColor(r, g, b), KORFEColor(10, 20, 30));
  // A second colour button while the window is open does nothing.
  KORDialog* window = popup->GetColorWindow();
  Send(Loop(), "PointColorPB", KORUserEvent::Activate);
  EXPECT_EQ(popup->GetColorWindow(), window);

  editor->SetColor(200, 100, 0);
  editor->SendColorNotification();
  EXPECT_EQ(_curve->GetColorLine(), KORFEColor(200, 100, 0));
  EXPECT_EQ(_curve->GetColorPoint(), KORFEColor(40, 50, 60));
  Send(Loop(), window->GetName(), KORUserEvent::Cancel);
  EXPECT_EQ(_curve->GetColorLine(), KORFEColor(10, 20, 30));
  EXPECT_EQ(popup->GetColorWindow(), nullptr);
  EXPECT_FALSE(Loop().IsAlive(window));

  // OK keeps the colour followed.
  Send(Loop(), "PointColorPB", KORUserEvent::Activate);
  popup->GetColorEditor()->SetColor(0, 255, 0);
  popup->GetColorEditor()->SendColorNotification();
  Send(Loop(), popup->GetColorWindow()->GetName(), KORUserEvent::OK);
  EXPECT_EQ(_curve->GetColorPoint(), KORFEColor(0, 255, 0));
  EXPECT_TRUE(Loop().GetFailures().empty());
}

TEST_F(EditorPopupTest, IconBoxesShowTheCurvesTypesAndNoneOutOfRange)
{
  _curve->SetLineType(5, 1);
  _curve->SetPointType(3, 1);
  Open();
  EXPECT_EQ(static_cast<KORDlgIconBox*>(Loop().FindCommand("LineTypeIB"))->GetSelect(), -1);
  EXPECT_EQ(static_cast<KORDlgIconBox*>(Loop().FindCommand("PointTypeIB"))->GetSelect(), 2);
  EXPECT_EQ(static_cast<KORDlgIconBox*>(Loop().FindCommand("ThickIB"))->GetSelect(), 1);
  EXPECT_EQ(Loop().FindCommand("FullsquarePB")->GetName(), "FullsquarePB");
  EXPECT_EQ(static_cast<KORDialog*>(Loop().FindCommand("FullsquarePB"))->GetIconName(), "S_FullSquare");
}
