#include "KORFrFCouplingMk2.h"

#include "KORFrFCompositeCurveMapping.h"
#include "KORFrFOpeInputError.h"
#include "KORMathInterval.h"

KORFrFCouplingMk2::~KORFrFCouplingMk2() { delete _domain; }

long KORFrFCouplingMk2::GetCurveOrientation(long iIndex) const
{
  if (iIndex < 0 || iIndex >= static_cast<long>(_orientations.size()))
    KORFrFRaise(0x20008, __FILE__, __LINE__, "iIndex");
  return _orientations[iIndex];
}

void KORFrFCouplingMk2::SetCurveOrientation(long iIndex, long iOrientation)
{
  if (iIndex < 0 || iIndex >= static_cast<long>(_orientations.size()))
    KORFrFRaise(0x20008, __FILE__, __LINE__, "iIndex");
  _orientations[iIndex] = iOrientation;
}

double KORFrFCouplingMk2::GetTotalLength() const
{
  KORFrFCompositeCurveMapping** mappings = GetMappings();
  const long count = GetNumberOfCurve();
  if (!mappings || count <= 0)
    return 1.0;
  double sum = 0.0;
  for (long i = 0; i < count; ++i)
    sum += mappings[i] ? mappings[i]->GetTotalLength() : 0.0;
  return sum / static_cast<double>(count);
}

void KORFrFCouplingMk2::ResetOrientations(long iCount) { _orientations.assign(iCount > 0 ? iCount : 0, 1); }

void KORFrFCouplingMk2::SetDomain(const KORMathInterval* iDomain)
{
  delete _domain;
  _domain = iDomain ? new KORMathInterval(*iDomain) : nullptr;
}
