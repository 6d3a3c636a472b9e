#include "KORDialogAddConstraint.h"
#include "KORDialogAddFunction.h"
#include "KORDialogDefineCoeff.h"
#include "KORDlgContainer.h"
#include "KORDlgEditor.h"
#include "KORDlgFrame.h"
#include "KORDlgLabel.h"
#include "KORDlgSpinner.h"
#include "KOREditorTestSupport.h"
#include "KOREventLoop.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace editor_test;

namespace
{
void Modify(KOREventLoop& ioLoop, const std::string& iTarget, const std::string& iText)
{
  Send(ioLoop, iTarget, KORUserEvent::Modify, iText);
}

// The coefficient pairs of a column, as (label title, editor text).
std::vector<std::pair<std::string, std::string>> Pairs(KORDialog* iColumn)
{
  std::vector<std::pair<std::string, std::string>> pairs;
  for (KORDialog* frame : iColumn->GetChildren())
  {
    auto* editor = static_cast<KORDlgEditor*>(Find(frame, "editor"));
    pairs.emplace_back(Find(frame, "label")->GetTitle().GetText(), editor->GetText().GetText());
  }
  return pairs;
}
} // namespace

TEST(KORDialogDefineCoeff, DegreeSpinnerRebuildsOneEditorPerCoefficientInTwoColumns)
{
  KOREventLoop loop;
  auto* dialog = new KORDialogDefineCoeff(nullptr, Polynomial);
  EXPECT_EQ(dialog->GetName(), "DefineCoeff");
  EXPECT_EQ(dialog->GetVisibility(), 2);
  EXPECT_EQ(dialog->GetDegree(), 3);
  EXPECT_DOUBLE_EQ(dialog->GetDegreeSpinner()->GetValue(), 3.);
  // Nothing is built before the degree changes.
  EXPECT_TRUE(dialog->GetCoeffContainer()->GetChildren().empty());

  Modify(loop, "DegPoly", "4");
  ASSERT_NE(dialog->GetCoeffFrame(), nullptr);
  using Column = std::vector<std::pair<std::string, std::string>>;
  EXPECT_EQ(Pairs(Find(dialog, "leftframe")),
            (Column{{"a0  : ", "0.010000"}, {"a2  : ", "0.010000"}, {"a4  : ", "0.010000"}}));
  EXPECT_EQ(Pairs(Find(dialog, "Rightframe")), (Column{{"a1  : ", "0.010000"}, {"a3  : ", "0.010000"}}));

  Modify(loop, "DegPoly", "2");
  EXPECT_EQ(dialog->GetCoeffContainer()->GetChildren().size(), 1u);
  EXPECT_EQ(Find(dialog, "leftframe")->GetChildren().size() + Find(dialog, "Rightframe")->GetChildren().size(), 3u);

  // Text in the number field changes nothing; a degree past the range is held at 9.
  Modify(loop, "DegPoly", "two");
  EXPECT_EQ(dialog->GetDegree(), 2);
  Modify(loop, "DegPoly", "40");
  EXPECT_EQ(dialog->GetDegree(), 9);
  EXPECT_EQ(Find(dialog, "leftframe")->GetChildren().size() + Find(dialog, "Rightframe")->GetChildren().size(), 10u);
  EXPECT_TRUE(loop.GetFailures().empty());
  delete dialog;
}

TEST(KORDialogDefineCoeff, FixedKindsHaveTheirEditorsAndADegreeOutsideTheRangeBuildsOnlyTheFrames)
{
  KOREventLoop loop;
  struct Case
  {
    TypeFunction kind;
    size_t frames;
  };
  for (const Case& c : {Case{Sinus, 4}, Case{Exponential, 3}})
  {
    KORDialogDefineCoeff dialog(nullptr, c.kind);
    EXPECT_EQ(dialog.GetDegreeSpinner(), nullptr);
    EXPECT_EQ(dialog.GetCoeffContainer(), nullptr);
    size_t frames = 0;
    for (size_t i = 0; i < 5; ++i)
      frames += Find(&dialog, "frame" + std::to_string(i)) != nullptr;
    EXPECT_EQ(frames, c.frames);
    EXPECT_NE(Find(&dialog, "editor" + std::to_string(c.frames - 1)), nullptr);
    dialog.BuildCoeff(2);
    EXPECT_EQ(dialog.GetCoeffFrame(), nullptr);
  }
  KORDialogDefineCoeff polynomial(nullptr, Polynomial);
  for (int degree : {-1, 10})
  {
    polynomial.BuildCoeff(degree);
    ASSERT_NE(polynomial.GetCoeffFrame(), nullptr);
    EXPECT_TRUE(Find(&polynomial, "leftframe")->GetChildren().empty());
    EXPECT_TRUE(Find(&polynomial, "Rightframe")->GetChildren().empty());
  }
}

TEST(KORDialogAddFunction, CollectsIntervalContinuityKindAndDefinitionAndSwapsItsSubDialog)
{
  KOREventLoop loop;
  auto* dialog = new KORDialogAddFunction(nullptr, nullptr, 1, 1, 0);
  EXPECT_EQ(dialog->GetName(), "Define");
  EXPECT_EQ(dialog->GetStyle(), 0x40c00ul);
  EXPECT_FLOAT_EQ(dialog->GetStart(), 0.f);
  EXPECT_FLOAT_EQ(dialog->GetEnd(), 1.f);
  EXPECT_EQ(dialog->GetContinuity(), 0);
  EXPECT_EQ(dialog->GetKind(), Polynomial);
  EXPECT_EQ(dialog->GetDefinition(), 0);
  EXPECT_EQ(dialog->GetCoeffDialog(), nullptr);

  Modify(loop, "StartEditor", " 2.5 ");
  Modify(loop, "EndEditor", "-1e3");
  EXPECT_FLOAT_EQ(dialog->GetStart(), 2.5f);
  EXPECT_FLOAT_EQ(dialog->GetEnd(), -1000.f);
  // Text that is no number keeps the value.
  for (const char* text : {"abc", "", "2.5x", "nan", "1e400"})
  {
    Modify(loop, "StartEditor", text);
    EXPECT_FLOAT_EQ(dialog->GetStart(), 2.5f) << text;
  }

  Modify(loop, "Continuity2", "1");
  EXPECT_EQ(dialog->GetContinuity(), 2);

  Modify(loop, "SinusRB", "1");
  EXPECT_EQ(dialog->GetKind(), Sinus);
  ASSERT_NE(dialog->GetCoeffDialog(), nullptr);
  EXPECT_EQ(dialog->GetCoeffDialog()->GetKind(), Sinus);
  // A kind the document leaves out cannot be chosen.
  Modify(loop, "ExponentialRB", "1");
  EXPECT_EQ(dialog->GetKind(), Sinus);
  EXPECT_EQ(loop.GetFailures().size(), 1u);

  Modify(loop, "ByConstraints", "1");
  EXPECT_EQ(dialog->GetDefinition(), 1);
  EXPECT_EQ(dialog->GetCoeffDialog(), nullptr);
  ASSERT_NE(dialog->GetConstraintDialog(), nullptr);
  EXPECT_EQ(dialog->GetConstraintDialog()->GetName(), "AddConstraint");
  // By constraints, a new kind opens no coefficient dialog.
  Modify(loop, "PolynomeRB", "1");
  EXPECT_EQ(dialog->GetKind(), Polynomial);
  EXPECT_EQ(dialog->GetCoeffDialog(), nullptr);
  Modify(loop, "ByCoefficients", "1");
  EXPECT_EQ(dialog->GetConstraintDialog(), nullptr);
  ASSERT_NE(dialog->GetCoeffDialog(), nullptr);
  EXPECT_EQ(dialog->GetCoeffDialog()->GetKind(), Polynomial);
  delete dialog;
}
