#ifndef KORFrFCoupling_h
#define KORFrFCoupling_h

#include "KORCouplingType.h"

class KORCrvLimits;
class KORCrvParam;
class KORFrFCCvLimits;
class KORFrFCCvParam;
class KORFrFCompositeCurve;
class KORFrFCompositeCurveMapping;
class KORGeoFactory;
class KORListPtrKORCurve;
class KORMathInterval;
class KORMathPoint;
class KORMathVector;

// Puts the guides of a sweep or blend in correspondence: one coupling parameter x gives one parameter
// per guide. Curve and arc indices count from 0; output arrays hold one element per curve and are the
// caller's; unsigned char results are 1 for success.
class KORFrFCoupling
{
public:
  virtual ~KORFrFCoupling() = default;

  virtual void GetType(KORCouplingType& oType) const = 0;
  virtual const KORMathInterval* GetCouplingDomain() const = 0;
  virtual const KORListPtrKORCurve* GetCurves() const = 0;
  virtual void SetCurves(const KORListPtrKORCurve* iCurves) = 0;
  virtual long GetNumberOfCurve() const = 0;
  virtual const KORFrFCompositeCurve* GetOneCompositeCurve(long iIndex) const = 0;
  virtual long GetCurveOrientation(long iIndex) const = 0;
  virtual void SetCurveOrientation(long iIndex, long iOrientation) = 0;

  virtual unsigned char EvalCouplingParameters(const KORFrFCCvParam& iMaster, KORFrFCCvParam* oParams) const = 0;
  virtual unsigned char EvalCouplingParameters(double iX, long iIndex, KORFrFCCvParam& oParam, KORMathVector* oD1,
                                               KORMathVector* oD2) const = 0;
  virtual unsigned char EvalCouplingParameters(double iX, KORFrFCCvParam* oParams, KORMathVector* oD1,
                                               KORMathVector* oD2) const = 0;
  virtual unsigned char EvalCouplingParameters(double iX, long iIndex, KORFrFCCvParam& oParam,
                                               KORMathPoint* iPoint) const = 0;
  virtual unsigned char EvalCouplingParameters(const KORFrFCCvParam& iMaster, long iIndex,
                                               KORFrFCCvParam& oParam) const = 0;
  virtual void EvalCouplingParameters(double iX, KORFrFCCvParam* oParams) const = 0;
  virtual unsigned char EvalCouplingParameters(double iX, long iIndex, long& oArc, KORCrvParam& oParam) const = 0;
  virtual void EvalCouplingParameters(double iX, long* oArcs, KORCrvParam* oParams) const = 0;
  virtual void EvalCouplingParameters(double iX, KORCrvParam* oParams) const = 0;
  virtual unsigned char InvEvalCouplingParameters(long iIndex, KORFrFCCvParam& ioParam) const = 0;
  virtual unsigned char InvEvalCouplingParameters(long iIndex, long iArc, const KORCrvParam* iParam,
                                                  double& oX) const = 0;

  virtual void SetPreviousPointMemorization(unsigned char iMemorize) = 0;
  virtual void AddImposedPoints(long iCount, const KORFrFCCvParam** iPoints) = 0;
  virtual void AddImposedPoints(long iCount, const long** iArcs, const KORCrvParam** iParams) = 0;
  virtual void AddOneImposedPoint(const KORFrFCCvParam* iPoint) = 0;
  virtual KORFrFCCvParam* GetOneCouplingPoint(long iIndex) const = 0;
  virtual KORFrFCCvParam** GetCouplingPoints() const = 0;
  virtual void RemoveCouplingPoints() = 0;
  virtual void RemoveOneCouplingPoint(long iIndex) = 0;
  virtual void ReplaceCouplingPoint(long iIndex, const KORFrFCCvParam* iPoint) = 0;
  virtual long GetNumberOfCouplingPoints() const = 0;
  virtual KORFrFCompositeCurveMapping** GetMappings() const = 0;
  virtual KORFrFCCvLimits* GetLimits() const = 0;
  virtual void SetLimits(const KORFrFCCvLimits* iLimits) = 0;
  virtual void SetOneLimit(long iIndex, long iEnd, KORFrFCCvParam iParam) = 0;

protected:
  virtual void SetCouplingType(long iType) = 0;
  virtual long GetCouplingType() = 0;

public:
  virtual double GetTotalLength() const = 0;
};

// The creation functions: the result is the caller's, freed with Remove.
// Plain curves by parameter: null limits, then null curves, raise 0x20003.
KORFrFCoupling* CreateParametricCoupling(KORListPtrKORCurve* iCurves, KORCrvLimits* iLimits);
// Composite curves by normalised arc length: null curves, or a null curve in the array, raise 0x20003;
// a count below 1 raises 0x20008.
KORFrFCoupling* CreateCurvilinearCoupling(long iNbCurves, KORFrFCompositeCurve** iCurves);
// Composite curves of iNbArcs arcs each, arc by arc (iBreaks: iNbArcs + 1 increasing values, or null for
// equal shares of [0, 1]); the curves and breaks stay the caller's. A count below 1 raises 0x20008
// ("nbCCVs", then "nbOfCurvesOnCCVs"); null curves 0x20003.
KORFrFCoupling* CreateCCVParametricCoupling(KORFrFCompositeCurve** iCurves, long iNbCurves, long iNbArcs,
                                            double* iBreaks);
// The imposed-points coupling of the guides (the mappings, when given, stay the caller's): null guides,
// then a null factory, raise 0x20003.
KORFrFCoupling* CreateImposedPointsCoupling(KORGeoFactory* iFactory, long iNbCurves, KORFrFCompositeCurve** iCurves,
                                           KORFrFCCvLimits* iLimits, KORFrFCompositeCurveMapping** iMappings);
void Remove(KORFrFCoupling*& ioCoupling);

#endif
