#include "KOR2DLineGP.h"
#include "KORFEAxisManager.h"
#include "KORGraphicFunction.h"
#include "KORRawColldouble.h"
#include "KORXAxis.h"
#include "KORXAxisRep.h"
#include "KORXGraduationGP.h"
#include "KORXYPlotDocument.h"
#include "KORYAxis.h"
#include "KORYAxisRep.h"
#include "KORYGraduationGP.h"

#include <cstdio>
#include <vector>

namespace
{
KORUnicodeString AxisTickLabel(double iValue)
{
  char text[32];
  std::snprintf(text, sizeof(text), "%g", iValue);
  return KORUnicodeString(text);
}

// The left edge of the plot: the X axis' low limit of the first attached function's document.
double AxisPlotLeft(KORYAxis* iAxis)
{
  for (KORGraphicFunction* graphic : *iAxis->GetAttachedFunction())
  {
    KORXYPlotDocument* editor = graphic ? graphic->GetEditor() : nullptr;
    if (editor && editor->GetXAxis())
      return editor->GetXAxis()->GetMin();
  }
  return 0.0;
}

// The bottom of the plot: the common range's low limit.
double AxisPlotBottom(KORXAxis* iAxis)
{
  KORXYPlotDocument* editor = iAxis->GetEditor();
  if (editor && editor->GetAxisManager())
    return editor->GetAxisManager()->GetMin();
  return 0.0;
}
}

KORXAxisRep::KORXAxisRep(KORXAxis* iAxis) : KORFEAxisRep(iAxis) {}

void KORXAxisRep::CreateGP()
{
  auto* axis = static_cast<KORXAxis*>(_axis);
  if (!axis)
    return;
  const float y = static_cast<float>(AxisPlotBottom(axis));
  const float line[4] = {static_cast<float>(axis->GetMin()), y, static_cast<float>(axis->GetMax()), y};
  SetPrimitive(0, new KOR2DLineGP(line, 2, 1, 0));
  std::vector<KORMathPoint2Df> ticks;
  std::vector<KORUnicodeString> labels;
  for (double value : *axis->GetValuesToDisplay())
  {
    ticks.emplace_back(static_cast<float>(value), y);
    labels.push_back(AxisTickLabel(value));
  }
  SetPrimitive(1, new KORXGraduationGP(ticks.data(), static_cast<int>(ticks.size()), labels));
}

KORYAxisRep::KORYAxisRep(KORYAxis* iAxis) : KORFEAxisRep(iAxis) {}

void KORYAxisRep::CreateGP()
{
  auto* axis = static_cast<KORYAxis*>(_axis);
  if (!axis)
    return;
  const double s = axis->GetScaleMagnitude();
  const float x = static_cast<float>(AxisPlotLeft(axis));
  const float line[4] = {x, static_cast<float>(axis->GetMinToDisplay() * s), x,
                         static_cast<float>(axis->GetMaxToDisplay() * s)};
  SetPrimitive(0, new KOR2DLineGP(line, 2, 1, 0));
  std::vector<KORMathPoint2Df> ticks;
  std::vector<KORUnicodeString> labels;
  for (double value : *axis->GetValuesToDisplay())
  {
    ticks.emplace_back(x, static_cast<float>(value * s));
    labels.push_back(AxisTickLabel(value));
  }
  SetPrimitive(1, new KORYGraduationGP(ticks.data(), static_cast<int>(ticks.size()), labels));
}
