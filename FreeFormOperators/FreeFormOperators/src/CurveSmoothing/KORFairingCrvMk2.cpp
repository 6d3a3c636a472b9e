#include "KORFairingCrvMk2.h"

#include "KORFrFCurvePoles.h"
#include "KORFrFOpeInputError.h"
#include "KORMathConstants.h"
#include "KORNurbsBasisMatrices.h"

#include <cmath>

namespace
{
double FairingTrace(const KORMathNxNFullSymMatrix& iMatrix)
{
  double trace = 0.0;
  for (long i = 0; i < iMatrix.GetDimension(); ++i)
    trace += iMatrix.GetCoef(i, i);
  return trace;
}

void FairingCheckFactor(double iFactor)
{
  if (std::isnan(iFactor) || std::isinf(iFactor))
    KORFrFRaise(0x20008, __FILE__, __LINE__, "SmoothingFactor");
}
} // namespace

KORFairingCrvMk2::KORFairingCrvMk2(KORGeoFactory* iFactory, KORNurbsCurve* iCurve, KORPNurbs* iPCurve,
                                   double iSmoothingFactor)
    : _curve(iCurve), _pcurve(iPCurve), _knots(nullptr), _factory(iFactory), _dimension(iCurve ? 3 : 2)
{
  if (!_factory)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "KORFairingCrv", "KORGeoFactory");
  if (!_curve && !_pcurve)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "KORFairingCrv", "KORNurbsCurve or KORPNurbs");
  FairingCheckFactor(iSmoothingFactor);
  if (iSmoothingFactor < 0.0)
    KORFrFRaise(0x20008, __FILE__, __LINE__, "SmoothingFactor");
  _knots = KORFrFCurvePoles(_curve, _pcurve).Knots();
  const long n = _knots ? _knots->GetNumberOfControlPoints() : 0;
  if (n < 3)
    KORFrFRaise(0x20008, __FILE__, __LINE__, "NumberOfControlPoints");
  _gram = KORMathNxNFullSymMatrix(n);
  _third = KORMathNxNFullSymMatrix(n);
  L2NormForCrv(_knots, &_gram, nullptr, nullptr, &_third);
  // Curves of degree 2 or less have no third derivative: the factor then acts through d^6 alone.
  const double degree = _knots->GetDegree();
  const double degree6 = std::pow(degree, 6.0);
  const double traceK = FairingTrace(_third);
  _scale = traceK > KOREpsg ? degree6 * FairingTrace(_gram) * 0.1 / traceK : degree6 * 0.1;
  _smoothing = _scale * iSmoothingFactor;
  _secondMember.assign(static_cast<size_t>((n - 2) * _dimension), 0.0);
  BuildWorkingMatrix();
}

void KORFairingCrvMk2::BuildWorkingMatrix()
{
  const long inner = _gram.GetDimension() - 2;
  KORMathNxNFullSymMatrix working(inner);
  for (long i = 0; i < inner; ++i)
    for (long j = i; j < inner; ++j)
      working.SetCoef(i, j, _gram.GetCoef(i + 1, j + 1) + _smoothing * _third.GetCoef(i + 1, j + 1));
  KORMathNxNFullSymMatrix inverse(inner);
  if (working.InverseCholesky(inverse) != 0)
    KORFrFRaise(0x2000c, __FILE__, __LINE__);
  _working = working;
  _inverse = inverse;
}

void KORFairingCrvMk2::SetSmoothingFactor(double iFactor)
{
  FairingCheckFactor(iFactor);
  if (iFactor < 0.0)
    return;
  const double smoothing = _scale * iFactor;
  if (std::fabs(smoothing - _smoothing) < KOREpsg)
    return;
  const double previous = _smoothing;
  _smoothing = smoothing;
  try
  {
    BuildWorkingMatrix();
  }
  catch (...)
  {
    _smoothing = previous;
    throw;
  }
}

void KORFairingCrvMk2::Run()
{
  const KORFrFCurvePoles access(_curve, _pcurve);
  const long n = _gram.GetDimension();
  if (access.Count() != n)
    KORFrFRaise(0x20008, __FILE__, __LINE__, "NumberOfControlPoints");
  const long inner = n - 2;
  std::vector<double> poles(static_cast<size_t>(n * 3));
  for (long j = 0; j < n; ++j)
  {
    const KORMathPoint pole = access.Get(j + 1);
    pole.GetCoord(&poles[static_cast<size_t>(3 * j)]);
  }
  for (long i = 0; i < inner; ++i)
    for (long c = 0; c < _dimension; ++c)
    {
      double b = 0.0;
      for (long j = 0; j < inner; ++j)
        b += _gram.GetCoef(i + 1, j + 1) * poles[static_cast<size_t>(3 * (j + 1) + c)];
      b -= _smoothing * (_third.GetCoef(i + 1, n - 1) * poles[static_cast<size_t>(3 * (n - 1) + c)] +
                         _third.GetCoef(i + 1, 0) * poles[static_cast<size_t>(c)]);
      _secondMember[static_cast<size_t>(c * inner + i)] = b;
    }
  std::vector<double> result(static_cast<size_t>(inner * 3), 0.0);
  for (long i = 0; i < inner; ++i)
    for (long c = 0; c < _dimension; ++c)
    {
      double value = 0.0;
      for (long j = 0; j < inner; ++j)
        value += _inverse.GetCoef(i, j) * _secondMember[static_cast<size_t>(c * inner + j)];
      result[static_cast<size_t>(3 * i + c)] = value;
    }
  for (long i = 0; i < inner; ++i)
    access.Set(i + 2, KORMathPoint(result[3 * i], result[3 * i + 1], _dimension == 3 ? result[3 * i + 2] : 0.0));
}

KORFairingCrv* CreateFairingCrv(KORGeoFactory* iFactory, KORNurbsCurve* iCurve, double iSmoothingFactor,
                                KORSkillValue iSkill)
{
  return KORFrFRunIfBasic(new KORFairingCrvMk2(iFactory, iCurve, nullptr, iSmoothingFactor), iSkill);
}

KORFairingCrv* CreateFairingCrv(KORGeoFactory* iFactory, KORPNurbs* iCurve, double iSmoothingFactor,
                                KORSkillValue iSkill)
{
  return KORFrFRunIfBasic(new KORFairingCrvMk2(iFactory, nullptr, iCurve, iSmoothingFactor), iSkill);
}

void Remove(KORFairingCrv*& ioOperator)
{
  delete ioOperator;
  ioOperator = nullptr;
}
