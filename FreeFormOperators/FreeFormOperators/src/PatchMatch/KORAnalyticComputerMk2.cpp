#include "KORAnalyticComputerMk2.h"

#include "KORFrFConnectPoints.h"
#include "KORFrFNurbsMultiForm.h"
#include "KORFrFOpeInputError.h"
#include "KORKnotVector.h"
#include "KORMathPoint.h"

#include <memory>
#include <vector>

namespace
{
constexpr const char* AnalyticComputerName = "KORAnalyticComputerMk2";
} // namespace

KORAnalyticComputerMk2::KORAnalyticComputerMk2(KORGeoFactory* iFactory, KORFrFNurbsMultiForm* iForms,
                                               KORKnotVector* iFirstKnots, long iContinuity,
                                               KORKnotVector* iSecondKnots)
  : _factory(iFactory), _inputForms(iForms), _firstKnots(iFirstKnots), _continuity(iContinuity)
{
  if (!iForms)
    KORFrFRaise(0x20003, __FILE__, __LINE__, AnalyticComputerName, "KORFrFNurbsMultiForm");
  const long forms = iForms->GetNumberOfForms();
  // Each order of continuity reads one more row of the neighbour.
  if (iContinuity < 0 || iContinuity > 2 || iContinuity > forms - 1)
    KORFrFRaise(0x20008, __FILE__, __LINE__, AnalyticComputerName, "Continuity");
  _isRational = iForms->IsRational();
  _numberOfPoles = iForms->GetNumberOfCPsByForm();
  _numberOfForms = iContinuity + 1;
  _dimension = iForms->GetDimension();
  // A degree-0 Bezier knot vector has no span to give the connector: degree 1 at least.
  std::unique_ptr<KORKnotVector> ownedSecond;
  if (!iSecondKnots)
    ownedSecond = std::make_unique<KORKnotVector>(iContinuity > 0 ? iContinuity : 1L);
  KORKnotVector* second = iSecondKnots ? iSecondKnots : ownedSecond.get();
  std::unique_ptr<KORFrFConnectPoints> connector;
  if (forms > 1)
  {
    if (!iFirstKnots)
      KORFrFRaise(0x20003, __FILE__, __LINE__, AnalyticComputerName, "KORKnotVector");
    long degrees[2] = {second->GetDegree(), iFirstKnots->GetDegree()};
    connector = std::make_unique<KORFrFConnectPoints>(degrees);
    connector->SetBiPolesRatio(1.0);
    KORKnotVector* knots[2] = {iFirstKnots, second};
    int ends[2] = {1, 1};
    connector->SetKnotVectors(knots, ends);
  }
  _ownsSecondKnots = ownedSecond != nullptr;
  _secondKnots = iSecondKnots ? iSecondKnots : ownedSecond.release();
  _connector = connector.release();
}

KORAnalyticComputerMk2::~KORAnalyticComputerMk2()
{
  CleanResultData();
  if (_ownsSecondKnots)
    delete _secondKnots;
  delete _connector;
}

void KORAnalyticComputerMk2::SetTangentTensions(double iFirst, double iSecond)
{
  _tangentTensions[0] = iFirst;
  _tangentTensions[1] = iSecond;
}

void KORAnalyticComputerMk2::GetTangentTensions(double& oFirst, double& oSecond) const
{
  oFirst = _tangentTensions[0];
  oSecond = _tangentTensions[1];
}

void KORAnalyticComputerMk2::SetCurvTension(const double* iTensions)
{
  if (!iTensions)
    KORFrFRaise(0x20003, __FILE__, __LINE__, AnalyticComputerName, "double*");
  _curvatureTensions[0] = iTensions[0];
  _curvatureTensions[1] = iTensions[1];
}

void KORAnalyticComputerMk2::GetCurvTension(double* oTensions) const
{
  if (!oTensions)
    KORFrFRaise(0x20003, __FILE__, __LINE__, AnalyticComputerName, "double*");
  oTensions[0] = _curvatureTensions[0];
  oTensions[1] = _curvatureTensions[1];
}

void KORAnalyticComputerMk2::SetTangentAngles(double iFirst, double iSecond)
{
  _tangentAngles[0] = iFirst;
  _tangentAngles[1] = iSecond;
}

void KORAnalyticComputerMk2::GetTangentAngles(double& oFirst, double& oSecond) const
{
  oFirst = _tangentAngles[0];
  oSecond = _tangentAngles[1];
}

void KORAnalyticComputerMk2::Run()
{
  CleanResultData();
  InitResultData();
  RunC0();
  if (_continuity < 1)
    return;
  _connector->SetBiPolesRatio(0.5 * (_tangentTensions[0] + _tangentTensions[1]));
  if (_continuity > 1)
    _connector->SetTriPolesRatio(_curvatureTensions);
  RunC1();
  if (_continuity > 1)
    RunC2();
}

void KORAnalyticComputerMk2::GetResult(KORFrFNurbsMultiForm*& oResult) const
{
  oResult = _resultForms ? new KORFrFNurbsMultiForm(*_resultForms) : nullptr;
}

void KORAnalyticComputerMk2::InitResultData()
{
  const KORKnotVector* knots = _inputForms->GetKnotVector();
  if (!knots)
    KORFrFRaise(0x20008, __FILE__, __LINE__, AnalyticComputerName, "KORKnotVector");
  _resultKnots = new KORKnotVector(*knots);
  const size_t count = static_cast<size_t>(_numberOfPoles * _numberOfForms);
  std::vector<KORMathPoint> poles(count);
  for (long pole = 1; pole <= _numberOfPoles; ++pole)
    for (long form = 1; form <= _numberOfForms; ++form)
      poles[static_cast<size_t>((pole - 1) * _numberOfForms + form - 1)] =
        KORMathPoint(static_cast<double>(pole), static_cast<double>(form), 0.0);
  const std::vector<double> weights(count, 1.0);
  _resultForms = new KORFrFNurbsMultiForm();
  _resultForms->Set(poles.data(), _isRational, _resultKnots, _dimension, _numberOfForms,
                    _isRational ? weights.data() : nullptr);
}

void KORAnalyticComputerMk2::CleanResultData()
{
  delete _resultForms;
  _resultForms = nullptr;
  delete _resultKnots;
  _resultKnots = nullptr;
}

void KORAnalyticComputerMk2::RunC0()
{
  for (long pole = 1; pole <= _numberOfPoles; ++pole)
  {
    _resultForms->SetOneControlPoint(pole, 1, _inputForms->GetOneControlPoint(pole, 1));
    if (_isRational)
      _resultForms->SetOneWeight(pole, 1, _inputForms->GetOneWeight(pole, 1));
  }
}

void KORAnalyticComputerMk2::RunC1()
{
  for (long pole = 1; pole <= _numberOfPoles; ++pole)
  {
    KORMathPoint points[3] = {_resultForms->GetOneControlPoint(pole, 2), _inputForms->GetOneControlPoint(pole, 1),
                              _inputForms->GetOneControlPoint(pole, 2)};
    double weights[3] = {1.0, 1.0, 1.0};
    if (_isRational)
    {
      weights[0] = _resultForms->GetOneWeight(pole, 2);
      weights[1] = _inputForms->GetOneWeight(pole, 1);
      weights[2] = _inputForms->GetOneWeight(pole, 2);
    }
    _connector->RunC1(points, _isRational ? weights : nullptr);
    _resultForms->SetOneControlPoint(pole, 2, points[0]);
    if (_isRational)
      _resultForms->SetOneWeight(pole, 2, weights[0]);
  }
}

void KORAnalyticComputerMk2::RunC2()
{
  for (long pole = 1; pole <= _numberOfPoles; ++pole)
  {
    KORMathPoint points[5] = {_resultForms->GetOneControlPoint(pole, 3), _resultForms->GetOneControlPoint(pole, 2),
                              _inputForms->GetOneControlPoint(pole, 1), _inputForms->GetOneControlPoint(pole, 2),
                              _inputForms->GetOneControlPoint(pole, 3)};
    double weights[5] = {1.0, 1.0, 1.0, 1.0, 1.0};
    if (_isRational)
    {
      weights[0] = _resultForms->GetOneWeight(pole, 3);
      weights[1] = _resultForms->GetOneWeight(pole, 2);
      for (long form = 1; form <= 3; ++form)
        weights[1 + form] = _inputForms->GetOneWeight(pole, form);
    }
    _connector->RunC2(points, _isRational ? weights : nullptr);
    _resultForms->SetOneControlPoint(pole, 3, points[0]);
    if (_isRational)
      _resultForms->SetOneWeight(pole, 3, weights[0]);
  }
}
