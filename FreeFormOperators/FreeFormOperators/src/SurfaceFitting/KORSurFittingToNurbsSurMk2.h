#ifndef KORSurFittingToNurbsSurMk2_h
#define KORSurFittingToNurbsSurMk2_h

#include "KORSurFittingToNurbsSur.h"

#include <functional>
#include <memory>
#include <vector>

class KORCone;
class KORCurve;
class KORNurbsCurve;
class KORCylinder;
class KORElementarySurface;
class KORFrFNurbsMultiForm;
class KORKnotVector;
class KORMathPoint;
class KORMathSetOfPointsND;
class KORTabulatedCylinder;

// The exact conversion first, a polynomial approximation when it does not keep the caller's
// constraints, and a smooth offset at the accumulated offset when every fit fails.
class KORSurFittingToNurbsSurMk2 : public KORSurFittingToNurbsSur
{
public:
  KORSurFittingToNurbsSurMk2(KORGeoFactory* iFactory, const KORSurface& iSurface, double iTolerance,
                             long iRationalAllowed);
  ~KORSurFittingToNurbsSurMk2() override;
  KORSurFittingToNurbsSurMk2(const KORSurFittingToNurbsSurMk2&) = delete;
  KORSurFittingToNurbsSurMk2& operator=(const KORSurFittingToNurbsSurMk2&) = delete;

  void Run() override;
  void SetRationalAllowed(long iAllowed) override { _rationalAllowed = iAllowed; }
  void ImposeSameParametrization() override
  {
    _sameParametrisation = 1;
    _rationalAllowed = 0;
  }
  void ForbidPeriodicity() override { _forbidPeriodicity = 1; }
  void SetMaxDeviation(double iTolerance) override { _tolerance = iTolerance; }
  void SetInternalMinLength(double iLength) override;
  void ForceFitting() override { _forceFitting = 1; }
  void SetMaxDegreeU(long iDegree) override { _maxDegree[0] = iDegree; }
  void SetMaxSegmentsU(long iSegments) override { _maxSegments[0] = iSegments; }
  void SetMaxDegreeV(long iDegree) override { _maxDegree[1] = iDegree; }
  void SetMaxSegmentsV(long iSegments) override { _maxSegments[1] = iSegments; }
  double GetMaxDeviation() override { return _exact ? 0.0 : _deviation; }
  long IsExactTransformation() override { return _exact; }
  KORSurParam ComputeNewParameter(const KORSurParam& iParam) override;
  KORNurbsSurface* GetNurbsSurface() override;
  KORFrFNurbsBipar* GetNurbsBipar() override;

  // One fitted pass: the multi-form of the curves and its deviation.
  struct Pass
  {
    std::unique_ptr<KORFrFNurbsMultiForm> form;
    double deviation = 0.0;
  };

private:
  // ---- run (KORSurFittingToNurbsSurMk2.cpp)
  void CheckInput() const;
  void RunExact();
  bool HasShortSpan(const KORSurface& iSurface) const;
  // False when the optimisation would move the surface beyond the tolerance.
  bool OptimiseShortSpans();
  void ApplyCaps();
  // False when the degree cannot be lowered that far on the same arcs.
  bool LowerDegree(int iDirection);
  // A new surface of iForm in the factory with the result's limits, and how far it lies from it.
  KORNurbsSurface* SurfaceOfForm(const KORFrFNurbsBipar& iForm, double& oMoved) const;
  void DropResult();
  void SetResult(KORNurbsSurface* iSurface);
  bool ResultIsMine() const;

  // ---- fits (KORSurFittingKinds.cpp)
  void RunFit();
  void Dispatch();
  void SmoothOffsetFallback();
  void FitByRevolution(int iKind);
  bool WithinCaps(const KORNurbsSurface& iSurface) const;
  void FitConeOrCylinder();
  void FitTabulatedCylinder(const KORTabulatedCylinder& iSupport);
  // The section of the input at one end of its rules (direction iRule: 0 U, 1 V), fitted, and the
  // row of its poles mapped by iOtherEnd at the other end; iFromEnd: the section is at the high end.
  void FitRuledRows(int iRule, bool iFromEnd, const std::function<KORMathPoint(const KORMathPoint&)>& iOtherEnd);
  void FitRuledRowsOrGrid(int iRule, bool iFromEnd,
                          const std::function<KORMathPoint(const KORMathPoint&)>& iOtherEnd);
  // The grid fit on the support's knots, or on knots found along the input.
  void FitGridOfSupport();
  // The polynomial fit of a curve of the input, parameterised as it, within the tolerance.
  KORNurbsCurve* FittedCurve(const KORCurve& iCurve, int iCapDirection, bool i3D, double& ioDeviation);
  void RestoreInputLimits();

  // ---- grid fits (KORSurFittingGrid.cpp)
  void FitOnKnots(const KORKnotVector& iKnotsU, const KORKnotVector& iKnotsV);
  void FitAnonymous();
  void FitSweptGrid(bool iCircular);
  // The two-pass tensor-product fit of the input at the samples; iFirst 1: the first pass runs along
  // V (one curve per U sample), 2: along U.
  void FitGrid(int iFirst, const std::vector<double>& iU, const std::vector<double>& iV);
  // Fits point sets sharing imposed parameters, retrying with higher degrees and more arcs up to the
  // caps of direction iDirection (0: U, 1: V).
  Pass FitForms(std::vector<KORMathSetOfPointsND>& ioForms, const std::vector<double>& iParams, int iDirection,
                double iTolerance);
  Pass FitFormsOnce(std::vector<KORMathSetOfPointsND>& ioForms, const std::vector<double>& iParams, long iDegree,
                    long iArcs, double iTolerance);
  std::vector<double> SampleValues(const std::vector<double>& iKnots, long iPerSpan) const;
  std::vector<double> IsoKnots(int iDirection, long& oCount);
  long FitDegree(int iDirection) const;

  KORGeoFactory* _factory;
  const KORSurface* _input;
  const KORSurface* _initialInput;
  const KORSurface* _support;
  long _exact = 1;
  long _rationalAllowed;
  long _sameParametrisation = 0;
  long _forceFitting = 0;
  long _forbidPeriodicity = 0;
  double _tolerance;
  double _deviation = 0.0;
  double _minLength;
  long _maxDegree[2] = {0, 0};
  long _maxSegments[2] = {0, 0};
  bool _useSmoothing = false;
  std::unique_ptr<KORFrFNurbsBipar> _form;
  KORNurbsSurface* _result = nullptr;
  bool _resultMine = false;
  long _formHandedOut = 0;
  long _surfaceHandedOut = 0;
};

#endif
