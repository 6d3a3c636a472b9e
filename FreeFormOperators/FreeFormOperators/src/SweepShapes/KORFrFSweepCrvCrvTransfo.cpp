#include "KORFrFSweepCrvCrvMk2.h"

#include "KORFrFCCvParam.h"
#include "KORFrFCompositeCurve.h"
#include "KORFrFCoupling.h"
#include "KORFrFMovingFrame.h"
#include "KORFrFSetOfBaseCurves.h"
#include "KORFrFSetOfGuides.h"
#include "KORGeoFactory.h"
#include "KORMathAxis.h"
#include "KORMathConstants.h"
#include "KORMathInterval.h"
#include "KORMathPoint.h"
#include "KORMathTransformation.h"
#include "KORMathVector.h"

#include <cmath>

namespace
{
const KORMathAxis& KORCrvCrvStandardAxis()
{
  static const KORMathAxis standard(KORMathPoint(0., 0., 0.), KORMathVector(1., 0., 0.), KORMathVector(0., 1., 0.),
                                    KORMathVector(0., 0., 1.));
  return standard;
}

double KORCrvCrvResolution(KORGeoFactory* iFactory)
{
  return iFactory ? iFactory->GetResolution() : 1e-3;
}
} // namespace

void KORFrFSweepCrvCrvMk2::Transfo(const KORMathPoint& iStart, const KORMathVector& iChord, const KORMathVector& iNormal,
                                   KORMathTransformation& oTransfo)
{
  const KORMathVector v = iNormal ^ iChord;
  const KORMathVector c = v ^ iNormal;
  const double coefficients[12] = {c.GetX(),      c.GetY(),      c.GetZ(),      v.GetX(),
                                   v.GetY(),      v.GetZ(),      iNormal.GetX(), iNormal.GetY(),
                                   iNormal.GetZ(), iStart.GetX(), iStart.GetY(), iStart.GetZ()};
  oTransfo.SetCoef(coefficients);
}

void KORFrFSweepCrvCrvMk2::InvTransfo(const KORMathPoint& iStart, const KORMathVector& iChord,
                                      const KORMathVector& iNormal, KORMathTransformation& oTransfo)
{
  // The chord is brought into the section plane before its length is divided out, as Transfo carries
  // it: the exact inverse even for a chord that leaves the plane (a fixed point off the section).
  KORMathVector c = (iNormal ^ iChord) ^ iNormal;
  const double square = c.SquareNorm();
  if (square > KOREpsg)
    c /= square;
  const KORMathVector v = iNormal ^ c;
  const KORMathVector toOrigin = KORMathPoint(0., 0., 0.) - iStart;
  // Rows c, v and N; the coefficients are stored column after column.
  const double coefficients[12] = {c.GetX(), v.GetX(), iNormal.GetX(), c.GetY(),      v.GetY(),      iNormal.GetY(),
                                   c.GetZ(), v.GetZ(), iNormal.GetZ(), c * toOrigin, v * toOrigin, iNormal * toOrigin};
  oTransfo.SetCoef(coefficients);
}

int KORFrFSweepCrvCrvMk2::DomainOf(double iW) const
{
  const long count = GetNumberOfDomains();
  for (long d = 0; d < count; ++d)
  {
    const KORMathInterval* domain = GetOneDomain(d);
    if (domain && domain->DistanceTo(iW) == 0.)
      return static_cast<int>(d);
  }
  return 0;
}

void KORFrFSweepCrvCrvMk2::GuideFrame(double iW, KORMathVector& oNormal) const
{
  KORMathAxis axis;
  _movingFrame->GetAxisSystem(iW, axis);
  oNormal = axis.GetThirdDirection();
}

void KORFrFSweepCrvCrvMk2::RigidPlacement(double iW, const KORMathPoint& iOrigin, KORMathTransformation& oTransfo) const
{
  KORMathAxis axis;
  _movingFrame->GetAxisSystem(iW, axis);
  axis.SetOrigin(iOrigin);
  oTransfo = KORMathTransformation(KORCrvCrvStandardAxis(), axis);
}

// The chord between two guides that meet at w: the difference of their derivatives along the coupling
// (first, signed towards the inside of the working domain, then second). 0 when it cannot be found.
unsigned char KORFrFSweepCrvCrvMk2::DerivativeChord(double iW, long iGuideA, long iGuideB, KORMathVector& oChord) const
{
  const double resolution = KORCrvCrvResolution(_factory);
  double sign = 1.;
  if (const KORMathInterval* domain = GetOneDomain(_workingDomain))
    sign = iW - domain->GetLow() > domain->GetHigh() - iW ? -1. : 1.;
  KORFrFCCvParam paramA, paramB;
  KORMathVector firstA, firstB, secondA, secondB;
  if (!_coupling->EvalCouplingParameters(iW, iGuideA, paramA, &firstA, nullptr) ||
      !_coupling->EvalCouplingParameters(iW, iGuideB, paramB, &firstB, nullptr))
    return 0;
  oChord = sign * (firstB - firstA);
  if (oChord.Norm() < resolution)
  {
    if (!_coupling->EvalCouplingParameters(iW, iGuideA, paramA, &firstA, &secondA) ||
        !_coupling->EvalCouplingParameters(iW, iGuideB, paramB, &firstB, &secondB))
      return 0;
    oChord = secondB - secondA;
  }
  return oChord.Norm() < KOREpsg ? 0 : 1;
}

// The chord between two guide points, or their derivative chord when the points meet.
unsigned char KORFrFSweepCrvCrvMk2::FreeDirectionFallback(double iW, long iGuideA, long iGuideB,
                                                          KORMathVector& ioChord) const
{
  ioChord = _guidePoints[iGuideB] - _guidePoints[iGuideA];
  if (ioChord.Norm() >= KORCrvCrvResolution(_factory))
    return 1;
  return DerivativeChord(iW, iGuideA, iGuideB, ioChord);
}

unsigned char KORFrFSweepCrvCrvMk2::GetWorkTransfo(double iW, KORMathTransformation* oTransfos,
                                                   KORFrFCCvParam* oGuideParams) const
{
  KORMathAxis axis;
  _movingFrame->GetAxisSystem(iW, axis);
  const KORMathVector normal = axis.GetThirdDirection();
  if (_coupling && _nbGuides > 0)
    _coupling->EvalCouplingParameters(iW, oGuideParams);

  if (_singleTransfo)
  {
    if (_coupling && _nbGuides > 0)
    {
      KORMathPoint origin;
      _guides->GetOneCcvMiddleGuide(0)->EvalPoint(oGuideParams[0], &origin);
      axis.SetOrigin(origin);
    }
    else if (_startFixedPoint || _endFixedPoint)
      axis.SetOrigin(_startFixedPoint ? *_startFixedPoint : *_endFixedPoint);
    oTransfos[0] = KORMathTransformation(KORCrvCrvStandardAxis(), axis);
    return 1;
  }

  const double resolution = KORCrvCrvResolution(_factory);
  const int n = _nbGuides;
  if (_coupling)
  {
    for (int g = 0; g < n; ++g)
      _guides->GetOneCcvMiddleGuide(g)->EvalPoint(oGuideParams[g], &_guidePoints[g]);
  }

  const int inner = (_layoutKind == 2 && !_fixedPoints) ? n : n - 1;
  for (int i = 1; i <= inner; ++i)
    Transfo(_guidePoints[i - 1], _guidePoints[i % n] - _guidePoints[i - 1], normal, oTransfos[_innerOffset + i - 1]);

  if (_layoutKind == 2 && _fixedPoints && _startFixedPoint)
  {
    Transfo(*_startFixedPoint, _guidePoints[0] - *_startFixedPoint, normal, oTransfos[0]);
    Transfo(_guidePoints[n - 1], *_startFixedPoint - _guidePoints[n - 1], normal, oTransfos[_nbTransfo - 1]);
  }

  unsigned char found = 1;
  const bool tangents = _firstBorderParam != -1. || _lastBorderParam != -1.;
  const long* indices = _poleTransfoIndices;
  if (_layoutKind == 3 && indices && indices[0] == 0)
  {
    if (_startFixedPoint)
      Transfo(*_startFixedPoint, _guidePoints[0] - *_startFixedPoint, normal, oTransfos[0]);
    else if (tangents)
      RigidPlacement(iW, _guidePoints[0], oTransfos[0]);
    else
    {
      const int p = _guidePoleIndices[0];
      KORMathVector chord = _guidePoints[0] - oTransfos[1] * _abstractPoles[p + 2];
      if (_degenerateFlags && _degenerateFlags[1] && chord.Norm() < resolution)
      {
        KORMathVector guideChord;
        if (!FreeDirectionFallback(iW, 0, n > 1 ? 1 : 0, guideChord))
          found = 0;
        else
        {
          guideChord.Normalize();
          KORMathTransformation map;
          Transfo(_guidePoints[0], guideChord, normal, map);
          chord = map * (_abstractPoles[p + 1] - _abstractPoles[p + 2]);
        }
      }
      if (chord.Norm() < KOREpsg)
        found = 0;
      else
      {
        chord.Normalize();
        Transfo(_guidePoints[0], chord, normal, oTransfos[0]);
      }
    }
  }

  const int last = _nbPoles - 1;
  if (_layoutKind == 3 && indices && indices[last] == _nbTransfo - 1)
  {
    KORMathVector chord;
    bool place = true;
    if (_endFixedPoint)
      chord = *_endFixedPoint - _guidePoints[n - 1];
    else if (tangents)
    {
      RigidPlacement(iW, _guidePoints[n - 1], oTransfos[_nbTransfo - 1]);
      place = false;
    }
    else
    {
      const int p = _guidePoleIndices[n - 1];
      chord = _guidePoints[n - 1] - oTransfos[_nbTransfo - 2] * _abstractPoles[p - 1];
      if (_degenerateFlags && _degenerateFlags[_nbTransfo - 2] && chord.Norm() < resolution)
      {
        KORMathVector guideChord;
        if (!FreeDirectionFallback(iW, n > 1 ? n - 2 : 0, n - 1, guideChord))
          found = 0;
        else
        {
          guideChord.Normalize();
          KORMathTransformation map;
          Transfo(_guidePoints[n - 1], guideChord, normal, map);
          chord = map * (_abstractPoles[p] - _abstractPoles[p - 1]);
        }
      }
      if (chord.Norm() < KOREpsg)
      {
        found = 0;
        place = false;
      }
      else
        chord.Normalize();
    }
    if (place)
      Transfo(_guidePoints[n - 1], chord, normal, oTransfos[_nbTransfo - 1]);
  }

  if (!_coupling && _startFixedPoint && _endFixedPoint)
    Transfo(*_startFixedPoint, *_endFixedPoint - *_startFixedPoint, normal, oTransfos[0]);
  return found;
}

unsigned char KORFrFSweepCrvCrvMk2::GetInvWorkTransfo(double iW, KORMathTransformation* oTransfos,
                                                      const KORMathPoint* iPoles, unsigned char* oValid) const
{
  if (_singleTransfo)
  {
    KORMathTransformation direct;
    GetWorkTransfo(iW, &direct, _guideParams);
    direct.Inverse(oTransfos[0]);
    return 1;
  }

  KORMathAxis axis;
  _movingFrame->GetAxisSystem(iW, axis);
  const KORMathVector normal = axis.GetThirdDirection();
  const double resolution = KORCrvCrvResolution(_factory);
  const int n = _nbGuides;
  if (_coupling && n > 0)
  {
    _coupling->EvalCouplingParameters(iW, _guideParams);
    for (int g = 0; g < n; ++g)
      _guides->GetOneCcvMiddleGuide(g)->EvalPoint(_guideParams[g], &_guidePoints[g]);
  }

  const int inner = (_layoutKind == 2 && !_fixedPoints) ? n : n - 1;
  for (int i = 1; i <= inner; ++i)
  {
    const int index = _innerOffset + i - 1;
    const KORMathVector chord = _guidePoints[i % n] - _guidePoints[i - 1];
    if (oValid && _degenerateFlags && _degenerateFlags[index] && chord.Norm() < resolution)
    {
      oValid[index] = 0;
      continue;
    }
    InvTransfo(_guidePoints[i - 1], chord, normal, oTransfos[index]);
  }

  if (_layoutKind == 2 && _fixedPoints && _startFixedPoint)
  {
    InvTransfo(*_startFixedPoint, _guidePoints[0] - *_startFixedPoint, normal, oTransfos[0]);
    InvTransfo(_guidePoints[n - 1], *_startFixedPoint - _guidePoints[n - 1], normal, oTransfos[_nbTransfo - 1]);
  }

  unsigned char found = 1;
  const bool tangents = _firstBorderParam != -1. || _lastBorderParam != -1.;
  const long* indices = _poleTransfoIndices;
  if (_layoutKind == 3 && indices && indices[0] == 0)
  {
    if (_startFixedPoint)
      InvTransfo(*_startFixedPoint, _guidePoints[0] - *_startFixedPoint, normal, oTransfos[0]);
    else if (tangents || !iPoles)
    {
      KORMathTransformation direct;
      RigidPlacement(iW, _guidePoints[0], direct);
      direct.Inverse(oTransfos[0]);
    }
    else
    {
      KORMathVector chord = _guidePoints[0] - iPoles[_guidePoleIndices[0] + 2];
      const double length = chord.Norm();
      if (_degenerateFlags && _degenerateFlags[1] && length < resolution)
      {
        if (oValid)
          oValid[0] = 0;
      }
      else if (length < KOREpsg)
        found = 0;
      else
      {
        chord.Normalize();
        InvTransfo(_guidePoints[0], chord, normal, oTransfos[0]);
      }
    }
  }

  const int last = _nbPoles - 1;
  if (_layoutKind == 3 && indices && indices[last] == _nbTransfo - 1)
  {
    if (_endFixedPoint)
      InvTransfo(_guidePoints[n - 1], *_endFixedPoint - _guidePoints[n - 1], normal, oTransfos[_nbTransfo - 1]);
    else if (tangents || !iPoles)
    {
      KORMathTransformation direct;
      RigidPlacement(iW, _guidePoints[n - 1], direct);
      direct.Inverse(oTransfos[_nbTransfo - 1]);
    }
    else
    {
      KORMathVector chord = _guidePoints[n - 1] - iPoles[_guidePoleIndices[n - 1] - 1];
      const double length = chord.Norm();
      if (_degenerateFlags && _degenerateFlags[_nbTransfo - 2] && length < resolution)
      {
        if (oValid)
          oValid[_nbTransfo - 1] = 0;
      }
      else if (length < KOREpsg)
        found = 0;
      else
      {
        chord.Normalize();
        InvTransfo(_guidePoints[n - 1], chord, normal, oTransfos[_nbTransfo - 1]);
      }
    }
  }

  if (!_coupling && _startFixedPoint && _endFixedPoint)
    InvTransfo(*_startFixedPoint, *_endFixedPoint - *_startFixedPoint, normal, oTransfos[0]);
  return found;
}

unsigned char KORFrFSweepCrvCrvMk2::Global2Local(double iW, long iGuide, KORMathVector& ioVector)
{
  if (iGuide < 0 || iGuide >= _nbGuides || !_coupling)
    return 0;
  long next = iGuide + 1;
  if (next == _nbGuides && _baseCurves->GetClosure())
    next = 0;
  if (next >= _nbGuides)
    return 0;
  SetWorkingDomain(DomainOf(iW));
  KORMathVector normal;
  GuideFrame(iW, normal);
  _coupling->EvalCouplingParameters(iW, _guideParams);
  _guides->GetOneCcvMiddleGuide(iGuide)->EvalPoint(_guideParams[iGuide], &_guidePoints[iGuide]);
  _guides->GetOneCcvMiddleGuide(next)->EvalPoint(_guideParams[next], &_guidePoints[next]);

  KORMathVector chord;
  if (!DerivativeChord(iW, iGuide, next, chord))
    return 0;
  chord.Normalize();
  KORMathTransformation inverse;
  InvTransfo(_guidePoints[iGuide], chord, normal, inverse);
  ioVector = inverse * ioVector;
  return 1;
}
