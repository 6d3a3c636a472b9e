#ifndef KORCrvFittingToNurbsCrv_h
#define KORCrvFittingToNurbsCrv_h

#include "KORSkillValue.h"

class KORCrvLimits;
class KORCrvParam;
class KORCurve;
class KORFrFNurbsMultiForm;
class KORGeoFactory;
class KORKnotVector;
class KORNurbsCurve;

// The approximation of a curve by a NURBS curve within a tolerance (built by the NURBS operators).
class KORCrvFittingToNurbsCrv
{
public:
  virtual ~KORCrvFittingToNurbsCrv() = default;
  virtual void Run() = 0;
  virtual void Set3DCurveCreation() = 0;
  virtual void SetRationalAllowed(long iAllowed) = 0;
  virtual void ForbidPeriodicity() = 0;
  virtual void ImposeSameParametrization(KORCrvLimits* iLimits) = 0;
  virtual void SetMaxDeviation(double iDeviation) = 0;
  virtual void SetInternalMinLength(double iLength) = 0;
  virtual void ImposeKnotVector(const KORKnotVector* iKnots) = 0;
  virtual double GetMaxDeviation() = 0;
  virtual long IsExactTransformation() = 0;
  virtual KORCrvParam ComputeNewParameter(const KORCrvParam& iParam) = 0;
  virtual KORNurbsCurve* GetNurbsCurve() = 0;
  // Owned by the caller.
  virtual KORFrFNurbsMultiForm* GetNurbsMultiForm() = 0;
  virtual KORFrFNurbsMultiForm* GetUntrimmedNurbsMultiForm() = 0;
};

// Reaches the approximation through the free-form operator seam; raises 0x20002 until the NURBS
// operators provide it.
KORCrvFittingToNurbsCrv* CreateCrvFittingToNurbsCrv(KORGeoFactory* iFactory, const KORCurve& iCurve,
                                                    double iTolerance, long iRationalAllowed, KORSkillValue iSkill);
void Remove(KORCrvFittingToNurbsCrv*& ioOperator);

#endif
