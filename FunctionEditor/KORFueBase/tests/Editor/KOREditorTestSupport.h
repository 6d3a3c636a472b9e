#ifndef KOREditorTestSupport_h
#define KOREditorTestSupport_h

#include "KORDialog.h"
#include "KOREventLoop.h"
#include "KORFunction.h"
#include "KORGraphicFunction.h"
#include "KORPolynomialFunction.h"
#include "KORRawColldouble.h"
#include "KORUserEvent.h"
#include "KORXYPlotDocument.h"
#include "KORYAxis.h"

#include <initializer_list>
#include <string>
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
} // namespace editor_test

#endif
