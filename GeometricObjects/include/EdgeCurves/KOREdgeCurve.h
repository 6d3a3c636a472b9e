#ifndef KOREdgeCurve_h
#define KOREdgeCurve_h

#include "KORCurve.h"

class KORCrvParam;
class KORMK_CHECKUP;
class KORMapX;
class KORMathFunctionX;
class KORPCurve;
class KORPointOnEdgeCurve;
class KORSurface;

extern const IID IID_KOREdgeCurve;

// A curve standing for several confused curves, each mapped onto a reference curve.
class KOREdgeCurve : public KORCurve
{
  KORDeclareInterface(KOREdgeCurve)

public:
  // How far apart parameters given on some of its curves lie.
  enum KORCompareDiagnostic
  {
    KORCompareIdentical = 0,
    KORCompareWithinResolution = 1,
    KORCompareApart = 2
  };

  // Null previous gives the first curve; null at the end.
  virtual const KORCurve* Next(const KORCurve* iPrevious) const = 0;
  virtual const KORPCurve* NextOnSupport(const KORCurve* iPrevious, const KORSurface* iSupport) const = 0;
  // Deprecated: use KOREdgeCurveIterator.
  virtual const KORCurve* NextThru(const KORCurve* iPrevious) const = 0;
  virtual void GetEquivalentParam(long iNbParams, const KORCurve** const iCurves, const KORCrvParam* const iParams,
                                  KORCrvParam& oParam) const = 0;
  virtual KOREdgeCurve::KORCompareDiagnostic Compare(long iNbParams, const KORCurve** const iCurves,
                                                     const KORCrvParam* const iParams, KORCrvParam& oParam,
                                                     double* oGap) const = 0;
  virtual unsigned char CheckGeometry(KORPointOnEdgeCurve* iStart, KORPointOnEdgeCurve* iEnd, double iTolerance,
                                      KORMK_CHECKUP* ioCheckUp) const = 0;
  // Deprecated: use GetEquivalentPoint with an output parameter.
  virtual KORCrvParam GetEquivalentPoint(const KORCrvParam& iParam, const KORCurve* iFrom, const KORCurve* iTo,
                                         short iFlag) const = 0;
  virtual void GetEquivalentPoint(const KORCrvParam& iParam, const KORCurve* iFrom, const KORCurve* iTo,
                                  KORCrvParam& oParam, short iFlag) const = 0;
  virtual short GetRelativeOrientation(const KORCurve* iCurve) const = 0;
  virtual double GetMaxGap() const = 0;
  virtual KORCurve* Simplify(KORSurface* iSurface1, KORSurface* iSurface2, KORMathFunctionX*& oMapping) const = 0;
  virtual KORMapX* GetMapX(const KORCurve* iFrom, const KORCurve* iTo) const = 0;
  virtual KORMapX* GetMapX(const KORCurve* iCurve) const = 0;
  virtual void SetMapX(const KORMapX* iMapX) = 0;
  virtual KORCurve* GetRefCurve() const = 0;
  virtual void UpdateMapX() = 0;
  virtual short GetSharpness(const KORPCurve* iPCurve1, const KORPCurve* iPCurve2, short* oSharpness,
                             short* oConvexity) const = 0;
  virtual void SetSharpness(const KORPCurve* iPCurve1, const KORPCurve* iPCurve2, short iSharpness,
                            short iConvexity) = 0;
  virtual KORMathFunctionX* GetParamMap(const KORCurve* iFrom, const KORCurve* iTo) const = 0;
};

KORDeclareHandler(KOREdgeCurve, KORCurve);

#endif
