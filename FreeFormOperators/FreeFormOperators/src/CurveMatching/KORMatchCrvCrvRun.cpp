#include "KORFrFNurbsMultiForm.h"
#include "KORFrFOpeInputError.h"
#include "KORKnotVector.h"
#include "KORMatchCrvCrvMk2.h"
#include "KORMatchEndGeometry.h"
#include "KORMathConstants.h"
#include "KORNurbsCurve.h"

#include <cmath>

namespace
{
// The unit vector, or zero for a vector too short to give a direction.
KORMathVector MatchUnit(KORMathVector iVector)
{
  if (!(iVector.Norm() > KOREpsg))
    return KORMathVector(0.0, 0.0, 0.0);
  iVector.Normalize();
  return iVector;
}
} // namespace

void KORMatchCrvCrvMk2::Diffuse(KORFrFNurbsMultiForm& ioForm, long iSide, long iPole, const KORMathPoint& iTarget) const
{
  const bool atStart = AtStart(iSide);
  const KORMathVector delta = iTarget - KORMatchEnd::Pole(ioForm, atStart, iPole);
  KORMatchEnd::SetPole(ioForm, atStart, iPole, iTarget);
  if (!_diffusion[iSide])
    return;
  const long n = ioForm.GetNumberOfCPsByForm() - _opposite[iSide];
  for (long k = iPole + 1; k <= n - 2; ++k)
  {
    const double share = static_cast<double>(n - 1 - k) / static_cast<double>(n - 1 - iPole);
    KORMatchEnd::SetPole(ioForm, atStart, k, KORMatchEnd::Pole(ioForm, atStart, k) + share * delta);
  }
}

void KORMatchCrvCrvMk2::MatchG0()
{
  KORMathPoint target = _refs[_reference[0] == 0 ? 0 : 1].point;
  if (_reference[0] == 2)
    target = 0.5 * (_refs[0].point + _refs[1].point);
  for (long i = 0; i < 2; ++i)
  {
    if (_modified[i])
      Diffuse(*_matched[i], i, 0, target);
  }
}

// The unit direction of side iSide's second pole from the other side: the other side's current leg when
// it is modified and asked for, else its derivative at its matched end times this side's sign.
KORMathVector KORMatchCrvCrvMk2::DirectionFrom(long iSide) const
{
  const long other = 1 - iSide;
  if (_modified[other] && _useModified[other])
  {
    return MatchUnit(-1.0 * KORMatchEnd::FirstLeg(*_matched[other], AtStart(other)));
  }
  const double sign = static_cast<double>(_userOrientation[iSide] * _autoOrientation[iSide]);
  return MatchUnit(sign * _refs[other].derivative);
}

// The side's own tangent, kept when it is itself the tangent reference.
KORMathVector KORMatchCrvCrvMk2::OwnDirection(long iSide) const
{
  if (_useModified[iSide])
    return MatchUnit(KORMatchEnd::FirstLeg(*_matched[iSide], AtStart(iSide)));
  const long other = 1 - iSide;
  const double sign = static_cast<double>(_userOrientation[other] * _autoOrientation[other]);
  return MatchUnit(-sign * _refs[iSide].derivative);
}

void KORMatchCrvCrvMk2::MatchG1()
{
  KORMathVector directions[2];
  if (_modified[0] && _modified[1])
  {
    const KORMathVector d0 = DirectionFrom(0), d1 = DirectionFrom(1);
    if (_reference[1] == 1)
      directions[0] = d0, directions[1] = -1.0 * d0;
    else if (_reference[1] == 0)
      directions[1] = d1, directions[0] = -1.0 * d1;
    else
    {
      directions[0] = MatchUnit(0.5 * (d0 - d1));
      directions[1] = -1.0 * directions[0];
    }
  }
  else
  {
    const long i = _modified[0] ? 0 : 1;
    directions[i] = _reference[1] == i ? OwnDirection(i) : DirectionFrom(i);
  }
  for (long i = 0; i < 2; ++i)
  {
    if (!_modified[i])
      continue;
    if (directions[i].Norm() == 0.0)
      KORFrFRaise(0x20008, __FILE__, __LINE__, "Tangent");
    const KORMathPoint p0 = KORMatchEnd::Pole(*_matched[i], AtStart(i), 0);
    Diffuse(*_matched[i], i, 1, p0 + (_tangentTension[i] * _ends[i].legs[0]) * directions[i]);
  }
}

void KORMatchCrvCrvMk2::MatchG2()
{
  KORMathVector tangents[2];
  for (long i = 0; i < 2; ++i)
  {
    if (_modified[i])
      tangents[i] = MatchUnit(KORMatchEnd::FirstLeg(*_matched[i], AtStart(i)));
  }
  // A normal made perpendicular to a tangent.
  const auto across = [](const KORMathVector& iNormal, const KORMathVector& iTangent) {
    return MatchUnit(iTangent ^ (iNormal ^ iTangent));
  };
  double curvatures[2] = {0.0, 0.0};
  KORMathVector normals[2];
  const bool both = _modified[0] && _modified[1];
  for (long i = 0; i < 2; ++i)
  {
    if (!_modified[i])
      continue;
    long source = 1 - i;
    if (!both && _reference[2] == i)
      source = i;
    if (both && _reference[2] == 0)
      source = 0;
    curvatures[i] = _refs[source].curvature;
    normals[i] = across(_refs[source].normal, tangents[i]);
  }
  if (both && _reference[2] != 0)
  {
    const KORMathVector b0 = MatchUnit(_refs[1].normal ^ tangents[0]);
    const KORMathVector b1 = MatchUnit(_refs[0].normal ^ tangents[1]);
    const KORMathVector m = b0 * b1 < 0.0 ? b0 - b1 : b0 + b1;
    const KORMathVector common = MatchUnit(tangents[0] ^ m);
    const double mean = 0.5 * (_refs[0].curvature + _refs[1].curvature);
    for (long i = 0; i < 2; ++i)
    {
      curvatures[i] = mean;
      normals[i] = common;
    }
  }
  for (long i = 0; i < 2; ++i)
  {
    if (!_modified[i])
      continue;
    const bool atStart = AtStart(i);
    const KORMathPoint p1 = KORMatchEnd::Pole(*_matched[i], atStart, 1);
    const double a = p1.DistanceTo(KORMatchEnd::Pole(*_matched[i], atStart, 0));
    const EndData& end = _ends[i];
    const double h = KORMatchEnd::CurvatureOffset(end.degree, end.weights, end.s1, end.s2, curvatures[i], a);
    const double b = end.legs[1];
    const double t = h > b ? 0.0 : _curvatureTension[i] * std::sqrt(b * b - h * h);
    if (curvatures[i] != 0.0 && normals[i].Norm() == 0.0)
      KORFrFRaise(0x20008, __FILE__, __LINE__, "Normal");
    Diffuse(*_matched[i], i, 2, p1 + h * normals[i] + t * tangents[i]);
  }
}

void KORMatchCrvCrvMk2::CheckForRun() const
{
  for (long i = 0; i < 2; ++i)
  {
    if (!_modified[i])
      continue;
    if (!_working[i])
      KORFrFRaise(0x20008, __FILE__, __LINE__, "Modification");
    if (_continuity >= 1 && _ends[i].legs[0] <= KOREpsg)
      KORFrFRaise(0x20008, __FILE__, __LINE__, "Tangent");
  }
}

void KORMatchCrvCrvMk2::Run()
{
  CheckForRun();
  for (long i = 0; i < 2; ++i)
    _matched[i] = _working[i] ? std::make_unique<KORFrFNurbsMultiForm>(*_working[i]) : nullptr;
  MatchG0();
  if (_continuity >= 1)
    MatchG1();
  if (_continuity == 2)
    MatchG2();
  for (long i = 0; i < 2; ++i)
  {
    if (!_modified[i])
      continue;
    KORFrFNurbsMultiForm& form = *_matched[i];
    const long target = _degree[i] > 0 ? _degree[i] : _initialDegree[i];
    const long degree = form.GetKnotVector()->GetDegree();
    if (degree > target)
    {
      const long start = AtStart(i) ? _continuity : _opposite[i];
      const long end = AtStart(i) ? _opposite[i] : _continuity;
      form.DecreaseDegree(degree - target, start, end);
    }
    for (long k = 1; k <= form.GetNumberOfCPsByForm(); ++k)
    {
      if (!KORMatchEnd::Finite(form.GetOneControlPoint(k, 1)))
        KORFrFRaise(0x20008, __FILE__, __LINE__, "Tension");
    }
  }
  // Written only once every side is ready, so that a failure changes no curve.
  for (long i = 0; i < 2; ++i)
  {
    if (_modified[i])
      _matched[i]->SetGlobalNurbsCurve(_nurbs[i]);
  }
}
