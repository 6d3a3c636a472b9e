#ifndef KORFrFConnectCurve_h
#define KORFrFConnectCurve_h

#include "KORSurParam.h"

class KORFrFConnectSurface;

// A border along which two connect surfaces touch, with the continuity wanted there. Sides: 0 v-min,
// 1 u-min, 2 v-max, 3 u-max. The connect surfaces are not owned.
class KORFrFConnectCurve
{
public:
  KORFrFConnectCurve() = default;
  // A null border parameter leaves the default surface parameter.
  KORFrFConnectCurve(KORFrFConnectSurface* iSurf1, const long& iSide1, const KORSurParam* iStart1,
                     const KORSurParam* iEnd1, KORFrFConnectSurface* iSurf2, const long& iSide2,
                     const KORSurParam* iStart2, const KORSurParam* iEnd2, long iContinuity);
  KORFrFConnectCurve(const KORFrFConnectCurve&) = default;
  KORFrFConnectCurve& operator=(const KORFrFConnectCurve&) = default;
  virtual ~KORFrFConnectCurve() = default;

  long GetContinuity() const { return _continuity; }
  long GetBord1() const { return _side1; }
  long GetBord2() const { return _side2; }
  void GetConnectSurface1(KORFrFConnectSurface*& oSurface) const { oSurface = _surf1; }
  void GetConnectSurface2(KORFrFConnectSurface*& oSurface) const { oSurface = _surf2; }
  void GetExtremities1(KORSurParam& oStart, KORSurParam& oEnd) const;
  void GetExtremities2(KORSurParam& oStart, KORSurParam& oEnd) const;
  // The connect surface on the other side of the curve; null when iSurf is neither of its two.
  void GetConnectData(const KORFrFConnectSurface* iSurf, KORFrFConnectSurface*& oOther) const;
  // The border on iSurf; oSide -1 (other outputs untouched) when iSurf is neither of its two.
  void GetDataForOneSurface(const KORFrFConnectSurface* iSurf, KORSurParam& oStart, KORSurParam& oEnd,
                            long& oSide) const;
  void ComputeMaxContinuity(const long&) {}

private:
  long _continuity = 0;
  KORFrFConnectSurface* _surf1 = nullptr;
  long _side1 = 0;
  KORSurParam _start1, _end1;
  KORFrFConnectSurface* _surf2 = nullptr;
  long _side2 = 0;
  KORSurParam _start2, _end2;
};

#endif
