#include "KORGeodesicPointDirMk2.h"

#include "KORFrFOpeInputError.h"
#include "KORGeoFactory.h"
#include "KORGeodesicMarch.h"
#include "KORGeodesicResultMk2.h"
#include "KORMathDirection.h"
#include "KORMathVector.h"
#include "KORPCurve.h"
#include "KORSurParam.h"
#include "KORSurface.h"
#include "Support/KORFrFRunAtCreation.h"

#include <cmath>

KORGeodesicMk2::~KORGeodesicMk2() { ClearResults(); }

void KORGeodesicMk2::ClearResults()
{
  delete _results;
  _results = nullptr;
}

void KORGeodesicMk2::GetFinalPoint(KORSurParam& oParam, KORMathVector& oTangent, double& oLength) const
{
  if (_results)
    _results->GetLast()->GetFinalPoint(oParam, oTangent, oLength);
}

KORListPtrKORPCurve KORGeodesicMk2::GetGeodesic()
{
  KORListPtrKORPCurve curves;
  for (const KORGeodesicResultMk2* piece = _results; piece; piece = piece->GetNext())
    if (KORPCurve* curve = piece->CreatePCurve(_factory))
      curves.Append(curve);
  return curves;
}

KORGeodesicPointDirMk2::KORGeodesicPointDirMk2(KORGeoFactory* iFactory, KORSurface* iSurface, KORSurParam* iStart,
                                               KORMathVector* iDirection, double iLength)
  : KORGeodesicMk2(iFactory), _surface(iSurface), _start(iStart), _direction(iDirection), _length(iLength)
{
}

void KORGeodesicPointDirMk2::Run()
{
  if (_done)
    return;
  ClearResults();
  const KORGeodesicReached reached =
    KORGeodesicMarch(_surface, _limits, _acrossSeam != 0, _start->GetParamU(), _start->GetParamV(), *_direction,
                     _length, GetFactory()->GetResolution(), Results());
  _diagnostic = reached.diagnostic;
  _done = 1;
}

void KORGeodesicPointDirMk2::SetLimits(KORSurLimits* iLimits)
{
  _limits = iLimits;
  if (iLimits)
    _acrossSeam = 0;
  _done = 0;
}

void KORGeodesicPointDirMk2::SetLimits(unsigned char iAcrossSeam)
{
  _acrossSeam = iAcrossSeam;
  if (iAcrossSeam)
    _limits = nullptr;
  _done = 0;
}

KORGeodesic* CreateGeodesicPointDir(KORGeoFactory* iFactory, KORSurface* iSurface, KORSurParam* iStart,
                                    KORMathVector* iDirection, double iLength, KORSkillValue iMode)
{
  if (!iSurface)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "KORGeodesic", "KORSurface");
  if (!iStart)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "KORGeodesic", "KORSurParam");
  if (!iDirection)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "KORGeodesic", "KORMathVector");
  if (!iFactory)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "KORGeodesic", "KORGeoFactory");
  const double size = iDirection->Norm();
  if (!std::isfinite(iLength) || iLength < 0.0 || !std::isfinite(size) || !(size > 0.0) ||
      !std::isfinite(iStart->GetParamU()) || !std::isfinite(iStart->GetParamV()))
    KORFrFRaise(0x20008, __FILE__, __LINE__, "KORGeodesicPointDir");
  const KORMathVector normal(iSurface->EvalNormal(*iStart));
  const KORMathVector along = *iDirection - (*iDirection * normal) * normal;
  if (!(along.Norm() > 1e-12 * size))
    KORFrFRaise(0x20008, __FILE__, __LINE__, "KORGeodesicPointDir");
  return KORFrFRunAtCreation(new KORGeodesicPointDirMk2(iFactory, iSurface, iStart, iDirection, iLength), iMode);
}

void Remove(KORGeodesic*& ioGeodesic)
{
  delete ioGeodesic;
  ioGeodesic = nullptr;
}
