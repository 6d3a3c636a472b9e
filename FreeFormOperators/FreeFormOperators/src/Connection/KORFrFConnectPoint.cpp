#include "KORFrFConnectPoint.h"

#include "KORFrFConnectCurve.h"

#include <algorithm>

KORFrFConnectPoint::KORFrFConnectPoint(KORFrFConnectCurve** iCurves, const long& iCount)
{
  const long count = iCurves ? std::max(iCount, 0L) : 0L;
  _curves.assign(iCurves, iCurves + count);
  _capacity = count;
}

void KORFrFConnectPoint::AddConnectCurve(KORFrFConnectCurve* iCurve)
{
  if (GetNumberOfConnectCurves() >= _capacity)
    ++_capacity;
  _curves.push_back(iCurve);
}

void KORFrFConnectPoint::SetSizeMax(const long& iSize)
{
  _capacity = std::max(_capacity, iSize);
}

long KORFrFConnectPoint::GetMinContinuityOnConnectPoint() const
{
  long result = 2;
  for (const KORFrFConnectCurve* curve : _curves)
    if (curve)
      result = std::min(result, curve->GetContinuity());
  return result;
}
