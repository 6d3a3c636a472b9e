#include "KORFrFCheckGeometricContinuity.h"

#include "KORCurvePointAt.h"
#include "KORCartesianPoint.h"
#include "KORCreateDistance.h"
#include "KORCurve.h"
#include "KORDistanceMinPtCrv.h"
#include "KORFrFNormalCurvature.h"
#include "KORFrFOpeInputError.h"
#include "KORGeoFactory.h"
#include "KORITOVContainer.h"
#include "KORMathConstants.h"
#include "KORMathDirection.h"
#include "KORPCurve.h"
#include "KORSurParam.h"
#include "KORSurface.h"
#include "KORTOVDebug.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace
{
// The angle of two vectors in degrees, folded into [0, 90].
double FrFFoldedAngle(const KORMathVector& iA, const KORMathVector& iB)
{
  const double angle = iA.GetAngleTo(iB) * KORRadianToDegree;
  return angle > 90.0 ? 180.0 - angle : angle;
}

const KORPCurve* FrFAsPCurve(const KORCurve* iCurve) { return dynamic_cast<const KORPCurve*>(iCurve); }

// The cross-boundary vector of a surface along a curve of tangent T.
KORMathVector FrFCrossVector(long iCouplingType, const KORMathVector& iSu, const KORMathVector& iSv,
                             const KORMathVector& iT, const KORMathVector& iN)
{
  if (iCouplingType == 2)
    return iT ^ iN;
  const double a11 = iSu * iSu, a12 = iSu * iSv, a22 = iSv * iSv;
  const double b1 = iT * iSu, b2 = iT * iSv;
  const double det = a11 * a22 - a12 * a12;
  if (std::fabs(det) <= KOREpsg)
    return iT ^ iN;
  const double a = (b1 * a22 - b2 * a12) / det;
  const double b = (a11 * b2 - a12 * b1) / det;
  return a * iSv + b * iSu;
}
} // namespace

KORFrFCheckGeometricContinuity::KORFrFCheckGeometricContinuity(KORGeoFactory* iFactory, const KORCurve* iCurve1,
                                                               const KORCurve* iCurve2, KORCrvLimits iLimits1,
                                                               KORCrvLimits iLimits2)
  : _factory(iFactory), _curves{iCurve1, iCurve2}, _limits{iLimits1, iLimits2}
{
}

KORFrFCheckGeometricContinuity::~KORFrFCheckGeometricContinuity() = default;

void KORFrFCheckGeometricContinuity::SetCurveOne(const KORCurve* iCurve, KORCrvLimits iLimits)
{
  _curves[0] = iCurve;
  _limits[0] = iLimits;
}

void KORFrFCheckGeometricContinuity::SetCurveTwo(const KORCurve* iCurve, KORCrvLimits iLimits)
{
  _curves[1] = iCurve;
  _limits[1] = iLimits;
}

void KORFrFCheckGeometricContinuity::SetContinuityMode(int iMode)
{
  if (iMode >= 2)
  {
    const char* names[2] = {"_Curve1", "_Curve2"};
    const char* failed = nullptr;
    for (int c = 0; c < 2; ++c)
    {
      if (!FrFAsPCurve(_curves[c]))
        failed = names[c];
    }
    if (failed)
      KORFrFRaise(0x20004, __FILE__, __LINE__, failed, "KORSurface", "KORFrFCheckGeometricContinuity");
  }
  _mode = iMode;
}

void KORFrFCheckGeometricContinuity::SetNbOfDiscretizedPoints(int iIntervals)
{
  if (iIntervals < 1)
    KORFrFRaise(0x20008, __FILE__, __LINE__, "NbOfDiscretizedPoints");
  _intervals = iIntervals;
}

KORCartesianPoint** KORFrFCheckGeometricContinuity::GetPoints()
{
  if (!_points)
    _points = std::make_unique<KORCartesianPoint*[]>(6);
  return _points.get();
}

void KORFrFCheckGeometricContinuity::GetResults(double* oResults) const
{
  oResults[0] = _results[0];
  if (_mode >= 2)
  {
    oResults[1] = _results[1];
    oResults[2] = _results[2];
  }
  if (_mode == 4)
  {
    oResults[3] = _results[3];
    oResults[4] = _results[4];
  }
}

void KORFrFCheckGeometricContinuity::Run()
{
  if (!FrFAsPCurve(_curves[0]) || !FrFAsPCurve(_curves[1]))
    _mode = 0;
  if (!_symmetric || _couplingType != 2)
  {
    Pass();
    return;
  }
  Pass();
  double first[5];
  std::copy(_results, _results + 5, first);
  std::swap(_curves[0], _curves[1]);
  std::swap(_limits[0], _limits[1]);
  try
  {
    Pass();
  }
  catch (...)
  {
    std::swap(_curves[0], _curves[1]);
    std::swap(_limits[0], _limits[1]);
    throw;
  }
  std::swap(_curves[0], _curves[1]);
  std::swap(_limits[0], _limits[1]);
  for (int k = 0; k < 5; ++k)
    _results[k] = std::max(_results[k], first[k]);
}

void KORFrFCheckGeometricContinuity::KeepDisplayPair(int iRank, const KORMathPoint& iOne, const KORMathPoint& iTwo,
                                                     int iRed, int iGreen, int iBlue)
{
  if (!_points)
    return;
  const KORMathPoint* places[2] = {&iOne, &iTwo};
  for (int k = 0; k < 2; ++k)
  {
    KORCartesianPoint*& slot = _points[iRank + k];
    if (slot)
      _factory->Remove(slot, KORITOVContainer::KORRemoveObjectOnly);
    slot = _factory->CreateCartesianPoint(*places[k]);
    KORTOVDebug::PutColor(slot, iRed, iGreen, iBlue);
    slot->SetMode(KORTOVMode(1));
  }
}

void KORFrFCheckGeometricContinuity::Pass()
{
  std::fill(_results, _results + 5, 0.0);
  KORDistanceMinPtCrv* projection = nullptr;
  if (_couplingType == 2)
  {
    projection = CreateDistanceMin(_factory, KORMathPoint(), const_cast<KORCurve*>(_curves[1]), ADVANCED);
    projection->SetLimits(_limits[1]);
  }
  if (_points)
    std::fill(_points.get(), _points.get() + 6, nullptr);
  const KORPCurve* pcurves[2] = {FrFAsPCurve(_curves[0]), FrFAsPCurve(_curves[1])};
  try
  {
    for (long i = 0; i <= _intervals; ++i)
    {
      double r = static_cast<double>(i) / static_cast<double>(_intervals);
      const KORCrvParam param1(r, _limits[0]);
      KORCrvParam param2;
      const KORMathPoint point1 = KORPointAt(_curves[0], param1);
      double deviation = 0.0;
      if (_couplingType == 2)
      {
        projection->SetPoint(point1);
        projection->Run();
        param2 = projection->GetCrvParam();
        deviation = projection->GetDistance();
      }
      else
      {
        if (_orientation == -1)
          r = 1.0 - r;
        param2 = KORCrvParam(r, _limits[1]);
      }
      const KORMathPoint point2 = KORPointAt(_curves[1], param2);
      if (_couplingType != 2)
        deviation = point1.DistanceTo(point2);
      if (deviation > _results[0])
      {
        _results[0] = deviation;
        KeepDisplayPair(0, point1, point2, 15, 0, 0);
      }
      if (_mode <= 1)
        continue;
      KORSurface* surfaces[2] = {pcurves[0]->GetSurface(), pcurves[1]->GetSurface()};
      const KORCrvParam params[2] = {param1, param2};
      KORMathVector su[2], sv[2], cross[2];
      KORMathDirection normals[2];
      KORSurParam uv[2];
      for (int c = 0; c < 2; ++c)
      {
        pcurves[c]->EvalUV(params[c], KORCrvEvalCommand::EvalPoint, &uv[c], nullptr, nullptr, nullptr);
        surfaces[c]->EvalFirstDeriv(uv[c], su[c], sv[c]);
        surfaces[c]->EvalNormal(uv[c], normals[c]);
        KORMathVector tangent;
        _curves[c]->Eval(params[c], KORCrvEvalCommand::EvalFirstDerivative, nullptr, &tangent, nullptr, nullptr);
        cross[c] = FrFCrossVector(_couplingType, su[c], sv[c], tangent, normals[c]);
      }
      const double normalAngle = FrFFoldedAngle(normals[0], normals[1]);
      if (normalAngle > _results[1])
      {
        _results[1] = normalAngle;
        KeepDisplayPair(2, point1, point2, 0, 15, 0);
      }
      _results[2] = std::max(_results[2], FrFFoldedAngle(cross[0], cross[1]));
      if (_mode != 4)
        continue;
      KORMathDirection directions[2] = {KORMathDirection(cross[0]), KORMathDirection(cross[1])};
      const double k1 = EvalNormalCurvature(surfaces[0], uv[0], &directions[0]);
      const double k2 = EvalNormalCurvature(surfaces[1], uv[1], &directions[1]);
      const double s = normals[0] * normals[1] >= 0.0 ? 1.0 : -1.0;
      const double difference = std::fabs(s * k1 - k2);
      if (difference > _results[3])
      {
        _results[3] = difference;
        KeepDisplayPair(4, point1, point2, 0, 0, 15);
      }
      if (k1 != 0.0 || k2 != 0.0)
        _results[4] = std::max(_results[4], difference / (std::fabs(k1) + std::fabs(k2)));
    }
  }
  catch (...)
  {
    if (projection)
      Remove(projection);
    throw;
  }
  if (projection)
    Remove(projection);
}
