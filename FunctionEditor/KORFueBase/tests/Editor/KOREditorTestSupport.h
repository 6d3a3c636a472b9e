#ifndef KOREditorTestSupport_h
#define KOREditorTestSupport_h

#include "KORApplicationFrame.h"
#include "KORDialog.h"
#include "KORDlgWindow.h"
#include "KOREditorDocument.h"
#include "KOREventLoop.h"
#include "KORFETraces.h"
#include "KORFunction.h"
#include "KORGraphicFunction.h"
#include "KORPolynomialFunction.h"
#include "KORRawColldouble.h"
#include "KORUserEvent.h"
#include "KORXYPlotDocument.h"
#include "KORYAxis.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace editor_test
{
inline KORRawColldouble* Coefficients(std::initializer_list<double> iValues)
{
  auto* list = new KORRawColldouble();
  for (const double value : iValues)
    list->Append(value);
  return list;
}

// A curve of two pieces (x on [0, 1), 1 + u on [1, 2)) on its own Y axis, named, in the document.
inline KORGraphicFunction* MakeCurve(KORXYPlotDocument* iDocument, const char* iName, int iVisuOrder = 1)
{
  auto* function = new KORFunction(1);
  new KORPolynomialFunction(function, 0., Coefficients({1., 0.}));
  new KORPolynomialFunction(function, 1., Coefficients({1., 1.}));
  function->SetFunctionEnd(2., 0);
  auto* curve = new KORGraphicFunction(function, new KORYAxis(iName, "", nullptr), iDocument);
  curve->SetName(iName, 0);
  curve->SetVisuOrder(iVisuOrder, 0);
  return curve;
}

inline void Send(KOREventLoop& ioLoop, const std::string& iTarget, KORUserEvent::Kind iKind,
                 const std::string& iText = "")
{
  KORUserEvent event = KORUserEvent::On(iTarget, iKind);
  event.text = iText;
  ioLoop.Post(event);
  ioLoop.Run();
}

inline void Collect(KORDialog* iWidget, const std::string& iName, std::vector<KORDialog*>& oFound)
{
  for (KORDialog* child : iWidget->GetChildren())
  {
    if (child->GetName() == iName)
      oFound.push_back(child);
    Collect(child, iName, oFound);
  }
}

inline KORDialog* Find(KORDialog* iWidget, const std::string& iName)
{
  std::vector<KORDialog*> found;
  Collect(iWidget, iName, found);
  return found.empty() ? nullptr : found.front();
}
// A plot document (a plain one or an editor document) in a window of a headless frame; the curves a test
// makes with Curve are deleted before the window and its document.
template <class Document>
class PlotFixture : public ::testing::Test
{
protected:
  void SetUp() override
  {
    KORFETraceInit();
    _frame = std::make_unique<KORApplicationFrame>();
    _window = new KORDlgWindow(nullptr, "Window");
    if constexpr (std::is_same_v<Document, KOREditorDocument>)
      _document = new KOREditorDocument(nullptr, _window, "KORXYPlotDocument");
    else
      _document = new KORXYPlotDocument(nullptr, _window, "KORXYPlotDocument", 0);
  }
  void TearDown() override
  {
    for (KORGraphicFunction* curve : _curves)
      delete curve;
    delete _window;
    _frame.reset();
  }
  KORGraphicFunction* Curve(const char* iName, int iVisuOrder = 1)
  {
    _curves.push_back(MakeCurve(_document, iName, iVisuOrder));
    return _curves.back();
  }
  KOREventLoop& Loop() { return _frame->GetEventLoop(); }

  std::unique_ptr<KORApplicationFrame> _frame;
  KORDlgWindow* _window = nullptr;
  Document* _document = nullptr;
  std::vector<KORGraphicFunction*> _curves;
};
} // namespace editor_test

#endif
