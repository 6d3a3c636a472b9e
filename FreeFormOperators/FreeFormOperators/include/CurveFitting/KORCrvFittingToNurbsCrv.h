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
class KORPNurbs;

// Gives a NURBS form of any curve within a maximum deviation: the exact conversion when it keeps the
// caller's constraints, else a smoothing of an adaptive sampling of the curve.
class KORCrvFittingToNurbsCrv
{
public:
  virtual ~KORCrvFittingToNurbsCrv() = default;
  virtual void Run() = 0;
  virtual void Set3DCurveCreation() = 0;
  virtual void SetRationalAllowed(long iAllowed) = 0;
  virtual void SetDegree(long iDegree) = 0;
  virtual void ForbidPeriodicity() = 0;
  virtual void ImposeSameParametrization(KORCrvLimits* iLimits) = 0;
  virtual void SetMaxDeviation(double iDeviation) = 0;
  virtual void SetInternalMinLength(double iLength) = 0;
  virtual void SetMaxDegree(long iMaxDegree) = 0;
  virtual void SetMaxArcs(long iMaxArcs) = 0;
  virtual void ForceFitting() = 0;
  virtual void ImposeKnotVector(const KORKnotVector* iKnots) = 0;
  // 0 when the result is exact.
  virtual double GetMaxDeviation() = 0;
  virtual long IsExactTransformation() = 0;
  virtual KORCrvParam ComputeNewParameter(const KORCrvParam& iParam) = 0;
  // The getters hand their result over to the caller (null when there is none).
  virtual KORPNurbs* GetPNurbs() = 0;
  virtual KORNurbsCurve* GetNurbsCurve() = 0;
  virtual KORFrFNurbsMultiForm* GetNurbsMultiForm() = 0;
  virtual KORFrFNurbsMultiForm* GetUntrimmedNurbsMultiForm() = 0;
};

// Raises 0x20002 ("KORCrvFittingToNurbsCrv") when the operator can not be made; BASIC runs it at once.
KORCrvFittingToNurbsCrv* CreateCrvFittingToNurbsCrv(KORGeoFactory* iFactory, const KORCurve& iCurve,
                                                    double iMaxDeviation, long iRationalAllowed, KORSkillValue iSkill);
void Remove(KORCrvFittingToNurbsCrv*& ioOperator);

#endif
