#ifndef KORFrFExactFitting_h
#define KORFrFExactFitting_h

#include "KORCrvFittingToNurbsCrv.h"
#include "KORCrvEvalCommand.h"
#include "KORCrvLimits.h"
#include "KORCrvParam.h"
#include "KORCurve.h"
#include "KORFrFNurbsMultiForm.h"
#include "KORFrFOperatorSeam.h"
#include "KORGeoFactory.h"
#include "KORKnotVector.h"
#include "KORMathSetOfPoints.h"
#include "KORNurbsCurve.h"

#include <memory>

// A test double of the curve approximation, exact on lines and NURBS curves: the curve's own NURBS
// form between its current limits, on the curve's parameterisation.
class KORFrFExactFitting : public KORCrvFittingToNurbsCrv
{
public:
  KORFrFExactFitting(KORGeoFactory* iFactory, const KORCurve& iCurve) : _factory(iFactory), _curve(&iCurve) {}
  // The untrimmed form stays the operator's until someone asks for it.
  ~KORFrFExactFitting() override
  {
    if (!_handedOver)
      delete _untrimmed;
  }
  KORFrFExactFitting(const KORFrFExactFitting&) = delete;
  KORFrFExactFitting& operator=(const KORFrFExactFitting&) = delete;

  static KORCrvFittingToNurbsCrv* Create(KORGeoFactory* iFactory, const KORCurve& iCurve, double, long,
                                         KORSkillValue iSkill)
  {
    auto* fitting = new KORFrFExactFitting(iFactory, iCurve);
    if (iSkill == BASIC)
      fitting->Run();
    return fitting;
  }

  void Run() override
  {
    KORCrvLimits limits;
    _curve->GetLimits(limits);
    if (_curve->GetKnotVector())
    {
      _untrimmed = new KORFrFNurbsMultiForm(_curve, &limits);
      return;
    }
    // A line: the degree-1 form between its ends, on the line's parameters.
    const double low = limits.GetLowParam();
    const double high = limits.GetHighParam();
    const KORKnotVector knots(1, 0, 1, low, high - low);
    KORMathPoint ends[2];
    _curve->Eval(limits.GetStartParam(), KORCrvEvalCommand::EvalPoint, &ends[0], nullptr, nullptr, nullptr);
    _curve->Eval(limits.GetEndParam(), KORCrvEvalCommand::EvalPoint, &ends[1], nullptr, nullptr, nullptr);
    const KORMathSetOfPoints poles(2, ends);
    _untrimmed = new KORFrFNurbsMultiForm(&poles, 0, &knots, 3, 1, nullptr);
  }
  void Set3DCurveCreation() override {}
  void SetRationalAllowed(long) override {}
  void ForbidPeriodicity() override {}
  void ImposeSameParametrization(KORCrvLimits*) override {}
  void SetMaxDeviation(double) override {}
  void SetInternalMinLength(double) override {}
  void ImposeKnotVector(const KORKnotVector*) override {}
  double GetMaxDeviation() override { return 0.0; }
  long IsExactTransformation() override { return 1; }
  KORCrvParam ComputeNewParameter(const KORCrvParam& iParam) override
  {
    return KORCrvParam(iParam.GetParam(), GetNurbsCurve()->GetParamReference());
  }
  KORNurbsCurve* GetNurbsCurve() override
  {
    if (!_nurbs && _untrimmed)
      _nurbs = _untrimmed->ConvertToNurbsCurve(_factory);
    return _nurbs;
  }
  KORFrFNurbsMultiForm* GetNurbsMultiForm() override
  {
    return _untrimmed ? new KORFrFNurbsMultiForm(*_untrimmed) : nullptr;
  }
  // Handed over: whoever asks deletes it.
  KORFrFNurbsMultiForm* GetUntrimmedNurbsMultiForm() override
  {
    _handedOver = true;
    return _untrimmed;
  }

private:
  KORGeoFactory* _factory;
  const KORCurve* _curve;
  KORFrFNurbsMultiForm* _untrimmed = nullptr;
  KORNurbsCurve* _nurbs = nullptr;
  bool _handedOver = false;
};

// Fills the operator seam with the exact approximation for the life of a test.
class KORFrFExactFittingScope
{
public:
  KORFrFExactFittingScope()
  {
    KORFrFOperatorSeam seam = KORFrFGetOperatorSeam();
    seam.createCurveFitting = &KORFrFExactFitting::Create;
    _previous = KORFrFSetOperatorSeam(seam);
  }
  ~KORFrFExactFittingScope() { KORFrFSetOperatorSeam(_previous); }
  KORFrFExactFittingScope(const KORFrFExactFittingScope&) = delete;
  KORFrFExactFittingScope& operator=(const KORFrFExactFittingScope&) = delete;

private:
  KORFrFOperatorSeam _previous;
};

#endif
