#include "KORFrFConnectCurve.h"

KORFrFConnectCurve::KORFrFConnectCurve(KORFrFConnectSurface* iSurf1, const long& iSide1, const KORSurParam* iStart1,
                                       const KORSurParam* iEnd1, KORFrFConnectSurface* iSurf2, const long& iSide2,
                                       const KORSurParam* iStart2, const KORSurParam* iEnd2, long iContinuity)
  : _continuity(iContinuity), _surf1(iSurf1), _side1(iSide1), _surf2(iSurf2), _side2(iSide2)
{
  if (iStart1)
    _start1 = *iStart1;
  if (iEnd1)
    _end1 = *iEnd1;
  if (iStart2)
    _start2 = *iStart2;
  if (iEnd2)
    _end2 = *iEnd2;
}

void KORFrFConnectCurve::GetExtremities1(KORSurParam& oStart, KORSurParam& oEnd) const
{
  oStart = _start1;
  oEnd = _end1;
}

void KORFrFConnectCurve::GetExtremities2(KORSurParam& oStart, KORSurParam& oEnd) const
{
  oStart = _start2;
  oEnd = _end2;
}

void KORFrFConnectCurve::GetConnectData(const KORFrFConnectSurface* iSurf, KORFrFConnectSurface*& oOther) const
{
  oOther = nullptr;
  if (iSurf == _surf1)
    oOther = _surf2;
  else if (iSurf == _surf2)
    oOther = _surf1;
}

void KORFrFConnectCurve::GetDataForOneSurface(const KORFrFConnectSurface* iSurf, KORSurParam& oStart,
                                              KORSurParam& oEnd, long& oSide) const
{
  oSide = -1;
  if (iSurf == _surf1)
  {
    GetExtremities1(oStart, oEnd);
    oSide = _side1;
  }
  else if (iSurf == _surf2)
  {
    GetExtremities2(oStart, oEnd);
    oSide = _side2;
  }
}
