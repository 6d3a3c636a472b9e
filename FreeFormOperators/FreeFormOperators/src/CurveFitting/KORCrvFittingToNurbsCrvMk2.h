#ifndef KORCrvFittingToNurbsCrvMk2_h
#define KORCrvFittingToNurbsCrvMk2_h

#include "KORCrvFittingToNurbsCrv.h"

class KORConvertCrvToNurbsCrv;
class KORCrvLimits;
class KORMathSetOfPointsND;
class KORSurface;

// The fitting: the exact conversion first, kept while it honours the caller's constraints, else the
// smoothing of an adaptive sampling, raising the degree and then the number of arcs.
class KORCrvFittingToNurbsCrvMk2 : public KORCrvFittingToNurbsCrv
{
public:
  KORCrvFittingToNurbsCrvMk2(KORGeoFactory* iFactory, const KORCurve& iCurve, double iMaxDeviation,
                             long iRationalAllowed);
  ~KORCrvFittingToNurbsCrvMk2() override;
  KORCrvFittingToNurbsCrvMk2(const KORCrvFittingToNurbsCrvMk2&) = delete;
  KORCrvFittingToNurbsCrvMk2& operator=(const KORCrvFittingToNurbsCrvMk2&) = delete;

  void Run() override;
  void Set3DCurveCreation() override;
  void SetRationalAllowed(long iAllowed) override { _rationalAllowed = iAllowed; }
  void SetDegree(long iDegree) override
  {
    _degree = iDegree;
    _degreeImposed = true;
  }
  void ForbidPeriodicity() override;
  void ImposeSameParametrization(KORCrvLimits* iLimits) override;
  void SetMaxDeviation(double iDeviation) override;
  void SetInternalMinLength(double iLength) override;
  void SetMaxDegree(long iMaxDegree) override { _maxDegree = iMaxDegree; }
  void SetMaxArcs(long iMaxArcs) override { _maxArcs = iMaxArcs; }
  void ForceFitting() override { _forceFitting = 1; }
  void ImposeKnotVector(const KORKnotVector* iKnots) override;
  double GetMaxDeviation() override { return _exact ? 0.0 : _obtainedDeviation; }
  long IsExactTransformation() override { return _exact; }
  KORCrvParam ComputeNewParameter(const KORCrvParam& iParam) override;
  KORPNurbs* GetPNurbs() override;
  KORNurbsCurve* GetNurbsCurve() override;
  KORFrFNurbsMultiForm* GetNurbsMultiForm() override;
  KORFrFNurbsMultiForm* GetUntrimmedNurbsMultiForm() override;

private:
  void RunSteps();
  void RunConversion();
  void KeepMinimumLength();
  void KeepPolynomial();
  void KeepDegreeLimit();
  void KeepArcLimit();
  void Approximate();
  bool ApproximateDegenerate();
  void Sample(KORMathSetOfPointsND& oPoints, KORMathSetOfPointsND& oParameters) const;
  void Smooth(KORMathSetOfPointsND& ioPoints, KORMathSetOfPointsND& ioParameters);
  // The exact result of the output dimension (null after an approximation).
  KORCurve* ExactResult() const;
  void ReplaceExactResult(KORCurve* iNew);
  KORFrFNurbsMultiForm* FormOfExactResult(bool iTrimmed) const;
  // Removes what the operator made and did not hand over, and forgets every result.
  void DiscardResults();
  void RemoveOwnCurve(KORCurve* iCurve);
  // The input, or a curve the input edge curve holds: never removed nor changed.
  bool IsHeldByInput(const KORCurve* iCurve) const;
  bool HasShortKnotInterval(const KORCurve* iCurve) const;

  KORGeoFactory* _factory;
  KORConvertCrvToNurbsCrv* _conversion = nullptr;
  const KORCurve* _curve;
  long _outputDimension = 3;
  long _exact = 1;
  long _sameParametrization = 0;
  long _forceFitting = 0;
  long _maxDegree = 0;
  long _maxArcs = 0;
  KORCrvLimits* _imposedLimits = nullptr;
  long _rationalAllowed;
  double _maxDeviation;
  double _obtainedDeviation = 0.0;
  double _internalMinLength = 0.0;
  const KORKnotVector* _imposedKnots = nullptr;
  KORSurface* _support = nullptr;
  KORFrFNurbsMultiForm* _multiForm = nullptr;
  KORNurbsCurve* _nurbs = nullptr;
  KORPNurbs* _pNurbs = nullptr;
  long _nurbsHandedOver = 0;
  long _pNurbsHandedOver = 0;
  long _multiFormHandedOver = 0;
  long _degree = 5;
  // Set by SetDegree: a starting degree the caller chose is kept even above the maximum.
  bool _degreeImposed = false;
  // Set when the conversion kept the input's parameterisation.
  long _conversionKeptParametrization = 0;
};

#endif
