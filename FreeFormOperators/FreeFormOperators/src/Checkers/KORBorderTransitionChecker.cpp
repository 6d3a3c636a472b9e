#include "KORBorderTransitionChecker.h"

#include "KORCrvEvalCommand.h"
#include "KORCrvLimits.h"
#include "KORCurve.h"
#include "KORFrFCCvLimits.h"
#include "KORFrFCompositeCurve.h"
#include "KORFrFCoupling.h"
#include "KORMathInterval.h"
#include "KORFrFCreateCompositeCurve.h"
#include "KORFrFDistanceMinPtCcv.h"
#include "KORFrFNormalCurvature.h"
#include "KORFrFOpeInputError.h"
#include "KORFrFUtiMonopar.h"
#include "KORGeoFactory.h"
#include "KORMathConstants.h"
#include "KORMathDirection.h"
#include "KORSurParam.h"
#include "KORSurface.h"
#include "KORTransitionDeviationResult.h"
#include "KORTransitionPositionResult.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace
{
enum KORFrFTransition
{
  kFrFPosition = 0,
  kFrFNormal = 1,
  kFrFCross = 2,
  kFrFCurvature = 3,
  kFrFRatio = 4
};

double FrFFoldedDegrees(const KORMathVector& iA, const KORMathVector& iB)
{
  const double angle = iA.GetAngleTo(iB) * KORRadianToDegree;
  return angle > 90.0 ? 180.0 - angle : angle;
}
} // namespace

KORBorderTransitionChecker::KORBorderTransitionChecker(KORGeoFactory* iFactory, KORCurve* iCurve1, KORCurve* iCurve2,
                                                       KORCrvLimits* iLimits1, KORCrvLimits* iLimits2)
{
  if (!iCurve1 || !iCurve2)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "KORBorderTransitionChecker", "KORCurve");
  KORCrvLimits limits1, limits2;
  iCurve1->GetLimits(limits1);
  iCurve2->GetLimits(limits2);
  std::unique_ptr<KORFrFCompositeCurve> border1(CreateCompositeCurve(iCurve1, iLimits1 ? *iLimits1 : limits1));
  std::unique_ptr<KORFrFCompositeCurve> border2(CreateCompositeCurve(iCurve2, iLimits2 ? *iLimits2 : limits2));
  SetData(iFactory, border1.get(), border2.get());
  border1.release();
  border2.release();
  _callerOwnsBorders = 0;
}

KORBorderTransitionChecker::KORBorderTransitionChecker(KORGeoFactory* iFactory, KORFrFCompositeCurve* iBorder1,
                                                       KORFrFCompositeCurve* iBorder2)
{
  if (!iBorder1 || !iBorder2)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "KORBorderTransitionChecker", "KORFrFCompositeCurve");
  SetData(iFactory, iBorder1, iBorder2);
}

KORBorderTransitionChecker::~KORBorderTransitionChecker()
{
  Remove(_coupling);
  if (!_callerOwnsBorders)
  {
    Remove(_borders[0]);
    Remove(_borders[1]);
  }
}

void KORBorderTransitionChecker::SetData(KORGeoFactory* iFactory, KORFrFCompositeCurve* iBorder1,
                                         KORFrFCompositeCurve* iBorder2)
{
  _factory = iFactory;
  _borders[0] = iBorder1;
  _borders[1] = iBorder2;
  for (int b = 0; b < 2; ++b)
    _borders[b]->GetExtremities(_extremities[b][0], _extremities[b][1]);
  _orientation = RelativeCurveOrientation(iBorder1->GetOneCurve(0), iBorder1->GetOneCrvLimits(0),
                                          iBorder2->GetOneCurve(0), iBorder2->GetOneCrvLimits(0)) *
                 (iBorder1->GetOneCrvOrientation(0) < 0 ? -1 : 1) * (iBorder2->GetOneCrvOrientation(0) < 0 ? -1 : 1);
  _valid = 0;
  std::fill(_checks, _checks + 5, 1L);
  double longest = 0.0;
  for (int b = 0; b < 2; ++b)
    longest = std::max(longest, std::fabs(_borders[b]->GetSignedLength(_extremities[b][0], _extremities[b][1])));
  _samples = std::max(20L, static_cast<long>(longest));
  _samplingMode = 0;
  _couplingMode = 1;
  ComputeCoupling();
  _distanceTolerance = iFactory->GetResolution(KORResolutionC0);
  _angleTolerance = 0.1;
  std::fill(_maxima, _maxima + 5, 0.0);
}

void KORBorderTransitionChecker::ComputeCoupling()
{
  Remove(_coupling);
  KORFrFCCvLimits limits[2] = {KORFrFCCvLimits(_extremities[0][0], _extremities[0][1], _borders[0], 0, 0.0),
                               KORFrFCCvLimits(_extremities[1][0], _extremities[1][1], _borders[1], 0, 0.0)};
  _coupling = CreateImposedPointsCoupling(_factory, 2, _borders, limits, nullptr);
  if (_orientation == -1)
    _coupling->SetCurveOrientation(1, -1);
}

void KORBorderTransitionChecker::SetDistanceTolerance(double iTolerance)
{
  _distanceTolerance = iTolerance;
  _valid = 0;
}

void KORBorderTransitionChecker::SetAngleTolerance(double iTolerance)
{
  _angleTolerance = iTolerance;
  _valid = 0;
}

void KORBorderTransitionChecker::SetNumberOfSamplePoints(long iCount)
{
  if (iCount < 1)
    KORFrFRaise(0x20008, __FILE__, __LINE__, "NumberOfSamplePoints");
  _samples = iCount;
  _valid = 0;
}

void KORBorderTransitionChecker::SetSamplingMode(long iMode)
{
  if (iMode == 0 || iMode == 1)
    _samplingMode = iMode;
  _valid = 0;
}

void KORBorderTransitionChecker::SetCouplingMode(long iMode)
{
  if (iMode == 0 || iMode == 1)
    _couplingMode = iMode;
  _valid = 0;
}

void KORBorderTransitionChecker::SetTransitionCheckingOrder(long iBits)
{
  for (int k = 0; k < 5; ++k)
    _checks[k] = (iBits >> k) & 1;
  _valid = 0;
}

void KORBorderTransitionChecker::Keep(int iRank, double iValue, const KORFrFCCvParam& iParam1,
                                      const KORFrFCCvParam& iParam2)
{
  _averages[iRank] += iValue;
  if (iValue > _maxima[iRank])
  {
    _maxima[iRank] = iValue;
    _places[iRank][0] = iParam1;
    _places[iRank][1] = iParam2;
  }
}

void KORBorderTransitionChecker::Run()
{
  std::fill(_averages, _averages + 5, 0.0);
  std::fill(_maxima, _maxima + 5, 0.0);
  const KORMathInterval* domain = _coupling->GetCouplingDomain();
  const double w0 = domain ? domain->GetLow() : 0.0;
  const double w1 = domain ? domain->GetHigh() : 1.0;
  std::unique_ptr<KORFrFDistanceMinPtCcv> projection;
  if (_couplingMode == 1)
  {
    projection = std::make_unique<KORFrFDistanceMinPtCcv>(_factory, _borders[1], KORMathPoint());
    projection->Run();
  }
  const bool surfaceChecks = _checks[kFrFNormal] || _checks[kFrFCross] || _checks[kFrFCurvature] || _checks[kFrFRatio];
  KORFrFCCvParam params[2];
  for (long i = 0; i < _samples; ++i)
  {
    const double s = _samples > 1 ? static_cast<double>(i) / static_cast<double>(_samples - 1) : 0.0;
    const double w = i == 0 ? w0 : i == _samples - 1 ? w1 : s * w1 + (1.0 - s) * w0;
    _coupling->EvalCouplingParameters(w, params);
    KORMathPoint point1, point2;
    _borders[0]->EvalPoint(params[0], &point1);
    double gap = 0.0;
    if (_couplingMode == 0)
    {
      _borders[1]->EvalPoint(params[1], &point2);
      gap = point1.DistanceTo(point2);
    }
    else
    {
      projection->SetPoint(point1);
      projection->Run();
      params[1] = projection->GetCCvParam();
      gap = projection->GetDistance();
    }
    Keep(kFrFPosition, gap, params[0], params[1]);
    if (!surfaceChecks)
      continue;
    KORSurface* supports[2] = {nullptr, nullptr};
    KORSurParam uv[2];
    KORMathDirection normals[2];
    for (int b = 0; b < 2; ++b)
      _borders[b]->EvalNormalOnSupport(params[b], supports[b], uv[b], normals[b]);
    if (!supports[0] || !supports[1])
      continue;
    if (_checks[kFrFNormal])
      Keep(kFrFNormal, FrFFoldedDegrees(normals[0], normals[1]), params[0], params[1]);
    KORMathVector tangents[2];
    for (int b = 0; b < 2; ++b)
      _borders[b]->EvalFirstDeriv(params[b], &tangents[b]);
    if (_checks[kFrFCross])
    {
      KORMathVector cross[2];
      for (int b = 0; b < 2; ++b)
      {
        KORMathVector su, sv;
        supports[b]->EvalFirstDeriv(uv[b], su, sv);
        cross[b] = FrFFoldedDegrees(su, tangents[b]) > FrFFoldedDegrees(sv, tangents[b]) ? su : sv;
      }
      Keep(kFrFCross, FrFFoldedDegrees(cross[0], cross[1]), params[0], params[1]);
    }
    if (_checks[kFrFCurvature] || _checks[kFrFRatio])
    {
      double k[2];
      for (int b = 0; b < 2; ++b)
      {
        KORMathDirection across(tangents[b] ^ normals[b]);
        k[b] = std::fabs(EvalNormalCurvature(supports[b], uv[b], &across));
      }
      const double difference = std::fabs(k[0] - k[1]);
      if (_checks[kFrFCurvature])
        Keep(kFrFCurvature, difference, params[0], params[1]);
      if (_checks[kFrFRatio] && k[0] + k[1] > KOREpsg)
        Keep(kFrFRatio, difference / (k[0] + k[1]), params[0], params[1]);
    }
  }
  for (int k = 0; k < 5; ++k)
  {
    if (_checks[k])
      _averages[k] /= static_cast<double>(_samples);
  }
  _valid = 1;
}

int KORBorderTransitionChecker::RankOf(long iBit)
{
  switch (iBit)
  {
  case 1:
    return 0;
  case 2:
    return 1;
  case 4:
    return 2;
  case 8:
    return 3;
  case 16:
    return 4;
  default:
    return -1;
  }
}

int KORBorderTransitionChecker::Compare(int iRank, const double* iValues, double iTolerance, double& oValue) const
{
  if (!_checks[iRank] || !_valid)
    return -1;
  oValue = iValues[iRank];
  return oValue > iTolerance ? 1 : 0;
}

int KORBorderTransitionChecker::GetDeviation(double& oValue) { return Compare(0, _maxima, _distanceTolerance, oValue); }
int KORBorderTransitionChecker::GetNormalDeviation(double& oValue)
{
  return Compare(1, _maxima, _angleTolerance, oValue);
}
int KORBorderTransitionChecker::GetCrossTangencyDeviation(double& oValue)
{
  return Compare(2, _maxima, _angleTolerance, oValue);
}
int KORBorderTransitionChecker::GetCurvatureDeviation(double& oValue)
{
  return Compare(3, _maxima, _distanceTolerance, oValue);
}
int KORBorderTransitionChecker::GetCurvatureDeviationRatio(double& oValue)
{
  return Compare(4, _maxima, _distanceTolerance, oValue);
}
int KORBorderTransitionChecker::GetDeviationAverage(double& oValue)
{
  return Compare(0, _averages, _distanceTolerance, oValue);
}
int KORBorderTransitionChecker::GetNormalDeviationAverage(double& oValue)
{
  return Compare(1, _averages, _angleTolerance, oValue);
}
int KORBorderTransitionChecker::GetCrossTangencyDeviationAverage(double& oValue)
{
  return Compare(2, _averages, _angleTolerance, oValue);
}
int KORBorderTransitionChecker::GetCurvatureDeviationAverage(double& oValue)
{
  return Compare(3, _averages, _distanceTolerance, oValue);
}
int KORBorderTransitionChecker::GetCurvatureDeviationRatioAverage(double& oValue)
{
  return Compare(4, _averages, _distanceTolerance, oValue);
}

double KORBorderTransitionChecker::GetDeviation(long iBit, KORFrFCCvParam& oParam1, KORFrFCCvParam& oParam2)
{
  const int rank = RankOf(iBit);
  if (rank < 0 || !_checks[rank] || !_valid)
    return -1.0;
  oParam1 = _places[rank][0];
  oParam2 = _places[rank][1];
  return _maxima[rank];
}

double KORBorderTransitionChecker::GetDeviation(long iBit, long& oIndex1, KORCrvParam& oParam1, long& oIndex2,
                                                KORCrvParam& oParam2)
{
  KORFrFCCvParam p1, p2;
  const double value = GetDeviation(iBit, p1, p2);
  if (value < 0.0)
    return value;
  oIndex1 = p1.GetCrvIndex();
  oParam1 = p1.GetCrvParam();
  oIndex2 = p2.GetCrvIndex();
  oParam2 = p2.GetCrvParam();
  return value;
}

void KORBorderTransitionChecker::GetMaxDeviation(long iBits, KORTransitionDeviationResult& oValues)
{
  for (int k = 0; k < 5; ++k)
    oValues.values[k] = ((iBits >> k) & 1) && _checks[k] && _valid ? _maxima[k] : -1.0;
}

void KORBorderTransitionChecker::GetDeviationAverage(long iBits, KORTransitionDeviationResult& oValues)
{
  for (int k = 0; k < 5; ++k)
    oValues.values[k] = ((iBits >> k) & 1) && _checks[k] && _valid ? _averages[k] : -1.0;
}

void KORBorderTransitionChecker::GetMaxDeviation(long iBits, KORTransitionDeviationResult& oValues,
                                                 KORTransitionPositionResult& oPoints)
{
  GetMaxDeviation(iBits, oValues);
  for (int k = 0; k < 5; ++k)
  {
    oPoints.points[2 * k] = oPoints.points[2 * k + 1] = nullptr;
    if (oValues.values[k] < 0.0)
      continue;
    for (int b = 0; b < 2; ++b)
    {
      const KORFrFCCvParam& place = _places[k][b];
      oPoints.points[2 * k + b] =
        _factory->CreatePointOnCurve(place.GetCrvParam(), _borders[b]->GetOneCurve(place.GetCrvIndex()));
    }
  }
}
