#include "KORFEAxisManager.h"

#include "KOR2DViewer.h"
#include "KORFEAxisUpdates.h"
#include "KORFETraces.h"
#include "KORGraphicFunction.h"
#include "KORTrace.h"
#include "KORXAxis.h"
#include "KORXYPlotDocument.h"
#include "KORYAxis.h"

#include <algorithm>
#include <cmath>

namespace
{
// A data range the normalisation can divide by.
bool AxisRangeUsable(double iLow, double iHigh)
{
  return std::isfinite(iLow) && std::isfinite(iHigh) && iHigh > iLow && (iLow != 0.0 || iHigh != 0.0);
}
}

KORFEAxisManager::KORFEAxisManager(KORXYPlotDocument* iDocument)
  : _document(iDocument), _axes(new KORListPtrKORYAxis)
{
}

KORFEAxisManager::~KORFEAxisManager()
{
  if (GetViewer())
    Undisplay(nullptr);
  if (_xAxis)
    RemCallback(_xAxis);
  _axes->RemoveAll();
  delete _axes;
}

double KORFEAxisManager::GetMin() { return _min; }
double KORFEAxisManager::GetMax() { return _max; }

int KORFEAxisManager::LocateAxis(KORYAxis* iAxis) { return iAxis ? _axes->Locate(iAxis) : 0; }

void KORFEAxisManager::SetCallback(KORXAxis* iAxis)
{
  if (!iAxis)
    return;
  if (_xAxis)
    RemCallback(_xAxis);
  _xAxis = iAxis;
  _xCallback = AddCallback(iAxis, UPDATE_EVENT(), &KORFEAxisManager::XAxisUpdated, nullptr);
}

void KORFEAxisManager::RemCallback(KORXAxis* iAxis)
{
  if (!iAxis || iAxis != _xAxis || !_xCallback)
    return;
  RemoveCallback(iAxis, _xCallback);
  _xCallback = 0;
  _xAxis = nullptr;
}

void KORFEAxisManager::AddAxis(KORYAxis* iAxis)
{
  if (!iAxis || _axes->Locate(iAxis))
    return;
  _axes->Append(iAxis);
  Update();
}

void KORFEAxisManager::RemAxis(KORYAxis* iAxis)
{
  if (iAxis)
    _axes->RemoveValue(iAxis);
}

double KORFEAxisManager::PlotRatio(int iWidth, int iHeight, int iLabelLength)
{
  const int margin = 9 * iLabelLength + 72;
  // No width, or a margin as wide as the viewer: keep a square plot.
  if (iWidth <= 0 || (iHeight >= 65 && iWidth == margin))
    return 1.0;
  const double ratio = iHeight >= 65 && iWidth > margin ? static_cast<double>(iHeight - 65) / (iWidth - margin)
                                                        : static_cast<double>(iHeight) / iWidth;
  // A flat plot (no height left) would collapse every axis onto zero.
  return std::isfinite(ratio) && ratio > 0.0 ? ratio : 1.0;
}

void KORFEAxisManager::Update()
{
  if (_axes->Size() == 0)
    return;
  // 1. Each axis normalised so that its larger side is one.
  double m = 1.0;
  double M = -1.0;
  for (KORYAxis* axis : *_axes)
  {
    const double a = axis->GetMin();
    const double b = axis->GetMax();
    if (!AxisRangeUsable(a, b))
      continue;
    const double low = -a >= b ? -1.0 : a / b;
    const double high = -a >= b ? -b / a : 1.0;
    m = std::min(m, low);
    M = std::max(M, high);
  }
  if (!(M > m))
    return;
  // 2. The common range keeps equal units on both directions.
  double x0 = 0.0, x1 = 1.0;
  int labelLength = 0;
  KORXAxis* xAxis = _document ? _document->GetXAxis() : nullptr;
  if (xAxis)
  {
    x0 = xAxis->GetMin();
    x1 = xAxis->GetMax();
    labelLength = xAxis->GetName().GetLengthInChar();
  }
  int width = 0, height = 0;
  if (KOR2DViewer* viewer = _document ? _document->GetViewer() : nullptr)
    viewer->GetGraphicSize(width, height);
  const double r = PlotRatio(width, height, labelLength);
  double span = x1 - x0;
  if (!std::isfinite(span) || span <= 0.0)
    span = 1.0;
  const double d = M - m;
  double low = span * r * m / d;
  double high = span * r * M / d;
  // 3. Every axis fills the common range with its zero at plot y = 0.
  for (KORYAxis* axis : *_axes)
  {
    const double a = axis->GetMin();
    const double b = axis->GetMax();
    if (!AxisRangeUsable(a, b))
      continue;
    if (b > -a)
    {
      axis->SetScaleCoefficients(high / b, 0.0, low * b / high, b, 0);
      low = std::min(low, axis->GetMinToDisplay() * high / b);
    }
    else
    {
      axis->SetScaleCoefficients(low / a, 0.0, a, a * high / low, 0);
      high = std::max(high, axis->GetMaxToDisplay() * low / a);
    }
  }
  _min = low;
  _max = high;
}

void KORFEAxisManager::BuildDisplay(KOR2DViewer* iViewer)
{
  Update();
  KORGraphicFunction* active = _document ? _document->GetActiveFunction() : nullptr;
  KORYAxis* shown = active ? active->GetYAxis() : nullptr;
  // Only the active function's axis is shown.
  for (KORYAxis* axis : *_axes)
  {
    if (axis != shown && axis->GetViewer())
      axis->Undisplay(nullptr);
  }
  if (shown)
    shown->Display(iViewer);
}

void KORFEAxisManager::Undisplay(KOR2DViewer* iViewer)
{
  for (KORYAxis* axis : *_axes)
    axis->Undisplay(iViewer);
  SetViewer(nullptr);
}

void KORFEAxisManager::Dump()
{
  if (KORFERunTrace)
  {
    KORFERunTrace->TraPutLN("KORFEAxisManager");
    KORFERunTrace->TraPutLN("-----------------");
    KORFERunTrace->TraPutLN("  Axis List :");
  }
  for (KORYAxis* axis : *_axes)
    axis->Dump();
}

void KORFEAxisManager::XAxisUpdated(KORCallbackEvent, void*, KORNotification* iNotification, KORCallbackData,
                                    KORCallback)
{
  const int number = KORFEReceivedNumber(iNotification);
  Update();
  SendUpdate(number);
}
