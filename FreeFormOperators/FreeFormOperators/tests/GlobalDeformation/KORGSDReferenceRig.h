#ifndef KORGSDReferenceRig_h
#define KORGSDReferenceRig_h

#include "KORFrFOpeInputError.h"
#include "KORGSDBase.h"
#include "KORGeoFactory.h"
#include "KORKnotVector.h"
#include "KORMathGridOfPoints.h"
#include "KORNurbsSurface.h"
#include "KORParameterizationOption.h"
#include "KORMath3x3Matrix.h"
#include "KORMathPoint.h"
#include "KORMathVector.h"

#include <cmath>
#include <functional>
#include <random>

// One analysis reference linked to one synthesis reference, run point by point.
class KORGSDReferenceRig
{
public:
  KORGSDReferenceRig(KORGSDBase& iSource, KORGSDBase& iTarget) : _source(iSource)
  {
    _targets[0] = &iTarget;
    iSource.LinkThisAnalysisTo(1, _targets);
    iSource.Update();
  }
  // 1 when both steps succeed; then oMoved and oJ hold P' and J.
  long Move(const KORMathPoint& iP, KORMathPoint& oMoved, KORMath3x3Matrix& oJ)
  {
    KORMathPoint p = iP;
    _source.SetPoint(&p);
    if (!_source.Run() || !_targets[0]->Run())
      return 0;
    _targets[0]->GetPoint(&oMoved);
    oJ = _targets[0]->GetDerivTransform();
    return 1;
  }

private:
  KORGSDBase& _source;
  KORGSDBase* _targets[1] = {nullptr};
};

// Rotation by an angle about a unit axis (Rodrigues).
inline KORMath3x3Matrix KORGSDRotation(const KORMathVector& iAxis, double iAngle)
{
  const KORMathVector a = iAxis / iAxis.Norm();
  const double c = std::cos(iAngle), s = std::sin(iAngle);
  KORMath3x3Matrix r;
  const double v[3] = {a.GetX(), a.GetY(), a.GetZ()};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      r.SetCoef(i, j, (i == j ? c : 0.) + (1. - c) * v[i] * v[j]);
  r.SetCoef(0, 1, r.GetCoef(0, 1) - s * v[2]);
  r.SetCoef(1, 0, r.GetCoef(1, 0) + s * v[2]);
  r.SetCoef(0, 2, r.GetCoef(0, 2) + s * v[1]);
  r.SetCoef(2, 0, r.GetCoef(2, 0) - s * v[1]);
  r.SetCoef(1, 2, r.GetCoef(1, 2) - s * v[0]);
  r.SetCoef(2, 1, r.GetCoef(2, 1) + s * v[0]);
  return r;
}

inline KORMathPoint KORGSDApply(const KORMath3x3Matrix& iR, const KORMathVector& iT, const KORMathPoint& iP)
{
  const KORMathVector image = iR * (iP - KORMathPoint(0., 0., 0.)) + iT;
  return KORMathPoint(image.GetX(), image.GetY(), image.GetZ());
}

inline double KORGSDMaxDiff(const KORMath3x3Matrix& iA, const KORMath3x3Matrix& iB)
{
  double d = 0.;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      d = std::max(d, std::fabs(iA.GetCoef(i, j) - iB.GetCoef(i, j)));
  return d;
}

// The id of the error a call raises, 0 when it raises none.
inline unsigned int KORGSDRaisedId(const std::function<void()>& iCall)
{
  try
  {
    iCall();
  }
  catch (const KORFrFOpeInputError& error)
  {
    return error.GetId();
  }
  return 0;
}

// Points spread in a box around a centre, reproducibly.
inline std::vector<KORMathPoint> KORGSDCloud(const KORMathPoint& iCentre, double iHalf, long iCount, unsigned iSeed)
{
  std::mt19937 generator(iSeed);
  std::uniform_real_distribution<double> d(-iHalf, iHalf);
  std::vector<KORMathPoint> points;
  for (long i = 0; i < iCount; ++i)
    points.push_back(iCentre + KORMathVector(d(generator), d(generator), d(generator)));
  return points;
}

// The bilinear patch of a plane over [-iHalf, iHalf]^2 around iO (u along iE1, v along iE2).
inline KORNurbsSurface* KORGSDPlanePatch(KORGeoFactory* iFactory, const KORMathPoint& iO, const KORMathVector& iE1,
                                         const KORMathVector& iE2, double iHalf)
{
  const double values[] = {0., 1.};
  const long multiplicities[] = {2, 2};
  const KORKnotVector knots(1, 0, 2, values, multiplicities);
  KORMathGridOfPoints grid(2, 2);
  for (long i = 0; i < 2; ++i)
    for (long j = 0; j < 2; ++j)
      grid.SetPoint(iO + ((2. * i - 1.) * iHalf) * iE1 + ((2. * j - 1.) * iHalf) * iE2, i, j);
  return iFactory->CreateNurbsSurface(knots, knots, 0, grid, nullptr, KORParameterizationAsGiven);
}

#endif
