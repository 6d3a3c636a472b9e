#include "KORCrvVertexG2ModificationMk2.h"

#include "KORFrFCurvePoles.h"
#include "KORFrFOpeInputError.h"
#include "KORMathConstants.h"
#include "KORMathSetOfVectors.h"
#include "KORMathVector.h"

#include <cmath>
#include <vector>

namespace
{
constexpr double KORG2ModSquareEps = KOREpsg * KOREpsg;

bool G2ModIsFinite(const KORMathVector& iV)
{
  return std::isfinite(iV.GetX()) && std::isfinite(iV.GetY()) && std::isfinite(iV.GetZ());
}

// A p-NURBS moves in (u, v) only.
KORMathVector G2ModDisplacement(const KORMathSetOfVectors& iField, long iIndex, long iDimension)
{
  const KORMathVector& v = iField.GetVector(iIndex);
  return iDimension == 3 ? v : KORMathVector(v.GetX(), v.GetY(), 0.0);
}

// The factors of the second knot span over the first at the start (g) and at the end (f): they
// keep the tangential part of the second derivative in proportion when the end tangent stretches.
void G2ModKnotFactors(const KORKnotVector& iKnots, double& oStart, double& oEnd)
{
  oStart = -1.0;
  oEnd = 1.0;
  const long count = iKnots.GetNumberOfKnots();
  if (count < 3)
    return;
  const double* k = nullptr;
  iKnots.GetKnots(k);
  if (iKnots.GetKnotMultiplicity(2) == 1)
    oStart = -(k[2] - k[0]) / (k[1] - k[0]);
  if (iKnots.GetKnotMultiplicity(count - 1) == 1)
    oEnd = (k[count - 1] - k[count - 3]) / (k[count - 1] - k[count - 2]);
}
} // namespace

KORCrvVertexG2ModificationMk2::KORCrvVertexG2ModificationMk2(KORGeoFactory*, KORNurbsCurve* iCurve,
                                                             KORPNurbs* iPCurve, long iStartContinuity,
                                                             long iEndContinuity, const KORMathSetOfVectors* iField)
    : _curve(iCurve), _pcurve(iPCurve)
{
  if (!_curve && !_pcurve)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "KORCrvVertexG2Modification", "KORNurbsCurve or KORPNurbs");
  SetContinuityOnBorder(iStartContinuity, iEndContinuity);
  SetMovingField(iField);
}

void KORCrvVertexG2ModificationMk2::SetContinuityOnBorder(long iStart, long iEnd)
{
  if (iStart < 0 || iStart > 2 || iEnd < 0 || iEnd > 2)
    KORFrFRaise(0x20008, __FILE__, __LINE__, "Continuity");
  _startContinuity = iStart;
  _endContinuity = iEnd;
}

void KORCrvVertexG2ModificationMk2::CheckField(const KORMathSetOfVectors* iField) const
{
  if (iField && iField->GetNumberOfVectors() != KORFrFCurvePoles(_curve, _pcurve).Count())
    KORFrFRaise(0x20008, __FILE__, __LINE__, "MovingField");
}

void KORCrvVertexG2ModificationMk2::SetMovingField(const KORMathSetOfVectors* iField)
{
  CheckField(iField);
  _field = iField;
}

void KORCrvVertexG2ModificationMk2::Run()
{
  const KORFrFCurvePoles access(_curve, _pcurve);
  const long n = access.Count();
  const long cs = _startContinuity, ce = _endContinuity;
  if (!_field || n < cs + ce + 2)
    return;
  CheckField(_field);
  const long dim = access.Dimension();
  std::vector<KORMathVector> m(static_cast<size_t>(n));
  std::vector<KORMathPoint> p(static_cast<size_t>(n));
  for (long i = 0; i < n; ++i)
  {
    m[i] = G2ModDisplacement(*_field, i, dim);
    if (!G2ModIsFinite(m[i]))
      KORFrFRaise(0x20008, __FILE__, __LINE__, "MovingField");
    p[i] = access.Get(i + 1);
  }
  const auto moves = [&](long i) { return m[i].SquareNorm() > KORG2ModSquareEps; };

  for (long i = cs + 1; i <= n - ce - 2; ++i)
    if (moves(i))
      p[i] = p[i] + m[i];
  if (cs > 0 || ce > 0)
  {
    double g = -1.0, f = 1.0;
    G2ModKnotFactors(*access.Knots(), g, f);
    if (cs >= 1)
    {
      const KORMathVector d = p[1] - p[0];
      const double dd = d.SquareNorm();
      const KORMathPoint old = p[1];
      double h = 1.0;
      if (moves(1) && dd > KORG2ModSquareEps)
      {
        const double lambda = (m[1] * d) / dd;
        p[1] = p[1] + lambda * d;
        h = 1.0 + lambda;
      }
      if (cs == 2 && dd > KORG2ModSquareEps && (moves(1) || moves(2)))
      {
        const KORMathVector w = (p[1] - p[2]) + (h * h) * (p[2] - old) + (h * (h - 1.0) * g) * d;
        const double q = (d * (m[2] - w)) / dd;
        p[2] = p[2] + w + q * d;
      }
    }
    if (ce >= 1)
    {
      const KORMathVector e = p[n - 1] - p[n - 2];
      const double ee = e.SquareNorm();
      const KORMathPoint old = p[n - 2];
      double h = 1.0;
      if (moves(n - 2) && ee > KORG2ModSquareEps)
      {
        const double lambda = (m[n - 2] * e) / ee;
        p[n - 2] = p[n - 2] + lambda * e;
        h = 1.0 - lambda;
      }
      if (ce == 2 && ee > KORG2ModSquareEps && (moves(n - 2) || moves(n - 3)))
      {
        const KORMathVector w = (p[n - 2] - p[n - 3]) - (h * h) * (old - p[n - 3]) + (h * (h - 1.0) * f) * e;
        const double q = (e * (m[n - 3] - w)) / ee;
        p[n - 3] = p[n - 3] + w + q * e;
      }
    }
  }
  for (long i = 1; i + 1 < n; ++i)
    access.Set(i + 1, p[i]);
}

KORCrvVertexG2Modification* CreateCrvVertexG2Modification(KORGeoFactory* iFactory, KORNurbsCurve* iCurve,
                                                          long iStartContinuity, long iEndContinuity,
                                                          const KORMathSetOfVectors* iField, KORSkillValue iSkill)
{
  auto* modification =
      new KORCrvVertexG2ModificationMk2(iFactory, iCurve, nullptr, iStartContinuity, iEndContinuity, iField);
  return KORFrFRunIfBasic(modification, iSkill);
}

KORCrvVertexG2Modification* CreateCrvVertexG2Modification(KORGeoFactory* iFactory, KORPNurbs* iCurve,
                                                          long iStartContinuity, long iEndContinuity,
                                                          const KORMathSetOfVectors* iField, KORSkillValue iSkill)
{
  auto* modification =
      new KORCrvVertexG2ModificationMk2(iFactory, nullptr, iCurve, iStartContinuity, iEndContinuity, iField);
  return KORFrFRunIfBasic(modification, iSkill);
}

void Remove(KORCrvVertexG2Modification*& ioOperator)
{
  delete ioOperator;
  ioOperator = nullptr;
}
