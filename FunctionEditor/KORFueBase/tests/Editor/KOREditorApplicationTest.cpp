#include "KOR2DManipulator.h"
#include "KORApplicationFrame.h"
#include "KORDialogEditor.h"
#include "KORDlgCheckButton.h"
#include "KOREditorApplication.h"
#include "KOREditorDocument.h"
#include "KOREditorTestSupport.h"
#include "KOREventLoop.h"
#include "KORFETraces.h"
#include "KORFunction.h"
#include "KORGraphicFunction.h"
#include "KORPolynomialFunction.h"
#include "KORPrinterManager.h"
#include "KORRawColldouble.h"
#include "KORRuler.h"
#include "KORXYWindowDocument.h"
#include "KORYAxis.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace editor_app_test
{
void Press(KOREventLoop& ioLoop, const char* iButton)
{
  ioLoop.Post(KORUserEvent::On(iButton, KORUserEvent::Activate));
  ioLoop.Run();
}

void Check(KOREventLoop& ioLoop, const char* iButton, bool iOn)
{
  KORUserEvent event = KORUserEvent::On(iButton, KORUserEvent::Modify);
  event.text = iOn ? "1" : "0";
  ioLoop.Post(event);
  ioLoop.Run();
}

KORGraphicFunction* Named(KOREditorDocument* iDocument, const std::string& iName)
{
  for (KORGraphicFunction* curve : *iDocument->GetGraphicFunctions())
  {
    if (curve->GetName().GetText() == iName)
      return curve;
  }
  return nullptr;
}

bool gExitCalled = false;
int CountExit()
{
  gExitCalled = true;
  return 0;
}
int RefuseInit() { return 3; }
} // namespace editor_app_test
using namespace editor_app_test;
using namespace editor_test;

// The editor run on its own, driven as a user would: a new curve, pieces given to it, its derivative
// and its integral made from the tool buttons, the extrema read, a value ruler, and a curve deleted by
// a click on it, until the document announces its close and the application ends.
TEST(KOREditorApplication, ScriptBuildsDerivesIntegratesReadsExtremaAndDeletesACurveByItsManipulator)
{
  KORFETraceInit();
  KORApplicationFrame frame;
  KOREventLoop& loop = frame.GetEventLoop();
  const int printers = KORPrinterManager::GetOpenCount();
  gExitCalled = false;

  auto* application = new KOREditorApplication(nullptr, &CountExit, 1);
  EXPECT_STREQ(application->GetClassNameW(), "KOREditorApplication");
  EXPECT_EQ(application->GetEditorDocument(), nullptr);
  application->BeginApplication();
  KORXYWindowDocument* window = application->GetEditorDocument();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(KOREditorApplication::sGetEditorToDestroy(), window);
  EXPECT_EQ(window->GetVisibility(), 2);
  EXPECT_EQ(KORPrinterManager::GetOpenCount(), printers + 1);
  auto* document = dynamic_cast<KOREditorDocument*>(window->GetEditor());
  ASSERT_NE(document, nullptr);
  EXPECT_EQ(document->GetName(), "KORXYPlotDocument");

  // A new curve opens the editor mode on itself.
  Press(loop, "NewCurve");
  KORGraphicFunction* f = document->GetActiveFunction();
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->GetYAxis()->GetName().GetText(), "New Curve");
  EXPECT_EQ(document->DocumentState(), 1);
  EXPECT_NE(document->GetEditorFrame(), nullptr);
  EXPECT_EQ(document->GetLockState(), 1);
  Check(loop, "Editor", false);
  EXPECT_EQ(document->DocumentState(), 0);
  EXPECT_EQ(document->GetLockState(), 0);

  // f = u^2 on [0, 1), 1 + 2u on [1, 2): continuous with its slope.
  f->SetName("f", 0);
  new KORPolynomialFunction(f->GetFunction(), 0., Coefficients({1., 0., 0.}));
  new KORPolynomialFunction(f->GetFunction(), 1., Coefficients({2., 1.}));
  f->GetFunction()->SetFunctionEnd(2., 0);

  Press(loop, "Derivate");
  KORGraphicFunction* d = document->GetActiveFunction();
  ASSERT_NE(d, f);
  EXPECT_EQ(d->GetName().GetText(), "d( f )");
  // Back to f by a click on its line, then its integral.
  document->GetLineManipulator(f)->Fire(KOR2DManipulator::Activate);
  EXPECT_EQ(document->GetActiveFunction(), f);
  Press(loop, "Integral");
  KORGraphicFunction* integral = document->GetActiveFunction();
  EXPECT_EQ(integral->GetName().GetText(), "I( f )");
  ASSERT_EQ(document->GetGraphicFunctions()->Size(), 3);

  for (double x = 0.; x < 2.; x += 0.0625)
  {
    const double derivative = x < 1. ? 2. * x : 2.;
    const double primitive = x < 1. ? x * x * x / 3. : 1. / 3. + (x - 1.) + (x - 1.) * (x - 1.);
    EXPECT_NEAR(d->GetFunction()->Evaluate(x, 0), derivative, 1e-12) << x;
    EXPECT_NEAR(integral->GetFunction()->Evaluate(x, 0), primitive, 1e-12) << x;
  }

  // The extrema of the active curve, the integral: 0 at the start and 7/3 at the end.
  loop.Script("MinMax", KORUserEvent::On("MinMax", KORUserEvent::OK));
  Press(loop, "MinMax");
  ASSERT_FALSE(loop.GetQuestions().empty());
  const KOREventLoop::Question& box = loop.GetQuestions().back();
  EXPECT_EQ(box.name, "MinMax");
  EXPECT_EQ(box.title, "Extremum");
  EXPECT_EQ(box.text, "I( f )Min : 0Max : 2.33333");
  EXPECT_EQ(document->GetExtremumBox(), nullptr);

  // A value pick places one ruler at the clicked x; the next click only changes the active curve.
  Press(loop, "Value");
  document->GetLineManipulator(d)->Fire(KOR2DManipulator::Activate, KORMathPoint2D(0.5, 7.));
  ASSERT_EQ(d->GetRulers()->Size(), 1);
  EXPECT_FLOAT_EQ((*d->GetRulers())[1]->GetX(), 0.5f);
  EXPECT_EQ(document->GetActiveFunction(), integral);
  document->GetLineManipulator(d)->Fire(KOR2DManipulator::Activate, KORMathPoint2D(1.5, 0.));
  EXPECT_EQ(d->GetRulers()->Size(), 1);
  EXPECT_EQ(document->GetActiveFunction(), d);

  // The delete mode: a click on the derivative's own point manipulator deletes it with its ruler; the
  // mode stays on.
  Check(loop, "DelCurve", true);
  EXPECT_EQ(document->GetDeleteMode(), 1);
  KOR2DManipulator* own = document->GetPointManipulator(d);
  own->Fire(KOR2DManipulator::Activate);
  EXPECT_EQ(document->GetGraphicFunctions()->Locate(d), 0);
  EXPECT_EQ(document->GetGraphicFunctions()->Size(), 2);
  EXPECT_EQ(document->GetDeleteMode(), 1);
  loop.Run();
  EXPECT_FALSE(loop.IsAlive(d));
  EXPECT_FALSE(loop.IsAlive(own));
  Check(loop, "DelCurve", false);
  EXPECT_EQ(document->GetLockState(), 0);
  EXPECT_EQ(document->GetActiveFunction(), integral);

  // The close ends the application: the exit callback runs, the plot and its window go.
  document->EndEditorDocument();
  EXPECT_TRUE(gExitCalled);
  EXPECT_EQ(application->IsDestroyed(), 1);
  loop.Run();
  EXPECT_FALSE(loop.IsAlive(application));
  EXPECT_FALSE(loop.IsAlive(window));
  EXPECT_EQ(KOREditorApplication::sGetEditorToDestroy(), nullptr);
  EXPECT_EQ(KORPrinterManager::GetOpenCount(), printers);
  EXPECT_TRUE(loop.GetFailures().empty()) << loop.GetFailures().front();
}

TEST(KOREditorApplication, ARefusedInitialisationEndsTheApplicationBeforeItShows)
{
  KORFETraceInit();
  KORApplicationFrame frame;
  auto* application = new KOREditorApplication(&RefuseInit, nullptr, 1);
  application->BeginApplication();
  EXPECT_EQ(application->IsDestroyed(), 1);
  ASSERT_NE(application->GetEditorDocument(), nullptr);
  EXPECT_EQ(application->GetEditorDocument()->GetVisibility(), 4);
  frame.GetEventLoop().Run();
  EXPECT_FALSE(frame.GetEventLoop().IsAlive(application));
}
