#include "KORConvertSurToNurbsSurMk2.h"

#include "SurfaceConversion/KORSurConvSupport.h"

#include "KORConvertAndFitSurUtil.h"
#include "KORConvertCrvToNurbsCrv.h"
#include "KORCrvLimits.h"
#include "KORCurve.h"
#include "KORCurvePointAt.h"
#include "KORElementarySurface.h"
#include "KORFrFOpeInputError.h"
#include "KORGenericRuledSurface.h"
#include "KORGeoFactory.h"
#include "KORKnotVector.h"
#include "KORMathFunctionXY.h"
#include "KORMathGridOfPoints.h"
#include "KORMathPolynomXY.h"
#include "KORMathTransformation1D.h"
#include "KORMathVector.h"
#include "KORNurbsCurve.h"
#include "KORNurbsInterpolation.h"
#include "KORNurbsSurface.h"
#include "KORParameterizationOption.h"
#include "KORPlane.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"
#include "KORTabulatedCylinder.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace
{
struct SurConvKindsDeleter
{
  void operator()(KORConvertCrvToNurbsCrv* iOperator) const { Remove(iOperator); }
};
using SurConvCurveConversion = std::unique_ptr<KORConvertCrvToNurbsCrv, SurConvKindsDeleter>;

void SurConvLimitsOf(const KORSurface& iSurface, double& oUL, double& oVL, double& oUH, double& oVH)
{
  KORSurLimits limits;
  iSurface.GetLimits(limits);
  limits.GetExtremities(oUL, oVL, oUH, oVH);
}

KORMathPoint SurConvPointAt(const KORSurface& iSurface, double iU, double iV)
{
  KORSurParam param;
  iSurface.CreateParam(iU, iV, param);
  KORMathPoint point;
  iSurface.EvalPoint(param, point);
  return point;
}

KORKnotVector SurConvLinearKnots(double iLow, double iHigh)
{
  const double knots[2] = {iLow, iHigh};
  const long multiplicities[2] = {2, 2};
  return KORKnotVector(1, 0, 2, knots, multiplicities);
}

// The knots with their multiplicities, in increasing order.
void SurConvKnotsOf(const KORKnotVector& iKnots, std::vector<double>& oValues, std::vector<long>& oMultiplicities)
{
  const double* values = nullptr;
  iKnots.GetKnots(values);
  const long count = iKnots.GetNumberOfKnots();
  oValues.assign(values, values + count);
  oMultiplicities.clear();
  for (long k = 1; k <= count; ++k)
    oMultiplicities.push_back(iKnots.GetKnotMultiplicity(k));
}

// Restores a profile's limits when the conversion ends, whatever happens.
class SurConvProfileLimits
{
public:
  explicit SurConvProfileLimits(KORCurve* iProfile) : _profile(iProfile) { _profile->GetLimits(_saved); }
  ~SurConvProfileLimits() { _profile->SetLimits(_saved); }
  SurConvProfileLimits(const SurConvProfileLimits&) = delete;
  SurConvProfileLimits& operator=(const SurConvProfileLimits&) = delete;

private:
  KORCurve* _profile;
  KORCrvLimits _saved;
};
} // namespace

void KORConvertSurToNurbsSurMk2::ConvertPlane(const KORPlane& iPlane)
{
  double uL = 0, vL = 0, uH = 0, vH = 0;
  SurConvLimitsOf(iPlane, uL, vL, uH, vH);
  KORMathGridOfPoints grid(2, 2);
  grid.SetPoint(SurConvPointAt(iPlane, uL, vL), 0, 0);
  grid.SetPoint(SurConvPointAt(iPlane, uL, vH), 0, 1);
  grid.SetPoint(SurConvPointAt(iPlane, uH, vL), 1, 0);
  grid.SetPoint(SurConvPointAt(iPlane, uH, vH), 1, 1);
  _result = Made(_factory->CreateNurbsSurface(SurConvLinearKnots(uL, uH), SurConvLinearKnots(vL, vH), 0, grid,
                                              nullptr, KORParameterizationAsGiven));
  _sameObtained = 1;
}

KORKnotVector* KORConvertSurToNurbsSurMk2::RuledKnotsU(const KORSurface& iSurface, bool iGeneric) const
{
  const KORKnotVector* own = iSurface.GetKnotVectorU();
  if (!own || own->GetNumberOfKnots() < 2)
    KORFrFRaise(0x20016, __FILE__, __LINE__);
  std::vector<double> values;
  std::vector<long> multiplicities;
  SurConvKnotsOf(*own, values, multiplicities);
  const long count = static_cast<long>(values.size());
  if (iGeneric)
  {
    for (long k = 0; k < count; ++k)
      multiplicities[static_cast<size_t>(k)] = k == 0 || k + 1 == count ? 6 : 3;
    return new KORKnotVector(5, 0, count, values.data(), multiplicities.data());
  }
  if (!own->IsPeriodic() || !_noPeriodicity)
    return new KORKnotVector(*own);
  const long degree = own->GetDegree();
  multiplicities.front() = degree + 1;
  multiplicities.back() = degree + 1;
  return new KORKnotVector(degree, 0, count, values.data(), multiplicities.data());
}

void KORConvertSurToNurbsSurMk2::ConvertRuled(const KORSurface& iSurface, bool iGeneric)
{
  double uL = 0, vL = 0, uH = 0, vH = 0;
  SurConvLimitsOf(iSurface, uL, vL, uH, vH);
  const std::unique_ptr<KORKnotVector> knotsU(RuledKnotsU(iSurface, iGeneric));
  const KORKnotVector knotsV = SurConvLinearKnots(vL, vH);
  const long degree = knotsU->GetDegree(), arcs = knotsU->GetNumberOfArcs();
  const long offset = iSurface.GetKnotVectorU()->GetIndexOffset();
  // Per patch, per coordinate: (degree + 1) x 2 coefficients, the U power fastest, about v = vL.
  const long block = (degree + 1) * 2;
  std::vector<double> coefficients(static_cast<size_t>(arcs * 3 * block), 0.0);
  auto& surface = const_cast<KORSurface&>(iSurface);
  surface.Lock();
  try
  {
    for (long arc = 1; arc <= arcs; ++arc)
    {
      const KORMathFunctionXY* xyz[3] = {nullptr, nullptr, nullptr};
      iSurface.GetEquation(arc - offset, 1, xyz[0], xyz[1], xyz[2]);
      for (long c = 0; c < 3; ++c)
      {
        const auto* polynom = dynamic_cast<const KORMathPolynomXY*>(xyz[c]);
        if (!polynom || polynom->GetDegreeX() > degree || polynom->GetDegreeY() > 1)
          KORFrFRaise(0x20016, __FILE__, __LINE__);
        double* out = &coefficients[static_cast<size_t>(((arc - 1) * 3 + c) * block)];
        for (long k = 0; k <= polynom->GetDegreeX(); ++k)
        {
          const double a = polynom->GetCoefficient(k, 0);
          const double b = polynom->GetDegreeY() >= 1 ? polynom->GetCoefficient(k, 1) : 0.0;
          out[k] = a + vL * b;
          out[degree + 1 + k] = b;
        }
      }
    }
  }
  catch (...)
  {
    surface.Unlock();
    throw;
  }
  surface.Unlock();
  const std::unique_ptr<KORMathPoint[]> poles(
    FromPolynomialBasisToNurbsBasis(knotsU.get(), &knotsV, coefficients.data()));
  const long polesU = knotsU->GetNumberOfControlPoints();
  KORMathGridOfPoints grid(polesU, 2);
  for (long i = 0; i < polesU; ++i)
    for (long j = 0; j < 2; ++j)
      grid.SetPoint(poles[static_cast<size_t>(i * 2 + j)], i, j);
  _result = Made(_factory->CreateNurbsSurface(*knotsU, knotsV, 0, grid, nullptr, KORParameterizationAsGiven));
  SetResultLimits(uL, vL, uH, vH);
  _sameObtained = 1;
}

void KORConvertSurToNurbsSurMk2::ConvertTabulatedCylinder(const KORTabulatedCylinder& iSurface)
{
  KORCurve* profile = iSurface.GetProfile();
  if (!profile)
    KORFrFRaise(0x20016, __FILE__, __LINE__);
  KORMathTransformation1D mapping;
  iSurface.GetMappingU(mapping);
  const double a = mapping.GetMatrix1D(), b = mapping.GetVector1D();
  if (!(a != 0.0) || !std::isfinite(a) || !std::isfinite(b))
    KORFrFRaise(0x20016, __FILE__, __LINE__);

  long same = 0;
  KORConvertedForm form;
  {
    const SurConvProfileLimits restore(profile);
    KORCrvLimits used;
    iSurface.GetProfileLimits(used);
    profile->SetLimits(used);
    SurConvCurveConversion conversion;
    try
    {
      conversion.reset(CreateConvertCrvToNurbsCrv(_factory, *profile, ADVANCED));
      if (_noPeriodicity)
        conversion->ForbidPeriodicity();
      same = conversion->RunWithSameParametrisation();
    }
    catch (const KORFrFOpeInputError&)
    {
      KORFrFRaise(0x20016, __FILE__, __LINE__);
    }
    KORNurbsCurve* nurbs = conversion->GetNurbsCurve();
    if (!nurbs)
      KORFrFRaise(0x20016, __FILE__, __LINE__);
    KORSurConvScratch scratch(_factory);
    if (nurbs != profile)
      scratch.Add(nurbs);
    form = KORSurConvFormOf(*nurbs);
  }

  // The profile's knots carried to the surface's U by u = a t + b, reversed when a < 0.
  std::vector<double> values;
  std::vector<long> multiplicities;
  SurConvKnotsOf(*form.knots, values, multiplicities);
  for (double& value : values)
    value = a * value + b;
  if (a < 0.0)
  {
    std::reverse(values.begin(), values.end());
    std::reverse(multiplicities.begin(), multiplicities.end());
    std::reverse(form.poles.begin(), form.poles.end());
    std::reverse(form.weights.begin(), form.weights.end());
  }
  const KORKnotVector knotsU(form.knots->GetDegree(), form.knots->IsPeriodic(), static_cast<long>(values.size()),
                             values.data(), multiplicities.data());

  // The two rows: the profile moved to the surface's low and high V, measured on the surface.
  double uL = 0, vL = 0, uH = 0, vH = 0;
  SurConvLimitsOf(iSurface, uL, vL, uH, vH);
  const KORMathPoint onProfile = KORPointAt(*profile, (uL - b) / a);
  const KORMathVector low = SurConvPointAt(iSurface, uL, vL) - onProfile;
  const KORMathVector high = SurConvPointAt(iSurface, uL, vH) - onProfile;
  const long n = static_cast<long>(form.poles.size());
  KORMathGridOfPoints grid(n, 2);
  std::vector<double> weights;
  for (long i = 0; i < n; ++i)
  {
    grid.SetPoint(form.poles[static_cast<size_t>(i)] + low, i, 0);
    grid.SetPoint(form.poles[static_cast<size_t>(i)] + high, i, 1);
    if (form.IsRational())
      weights.insert(weights.end(), 2, form.weights[static_cast<size_t>(i)]);
  }
  _result = Made(_factory->CreateNurbsSurface(knotsU, SurConvLinearKnots(vL, vH), form.IsRational(), grid,
                                              form.IsRational() ? weights.data() : nullptr,
                                              KORParameterizationAsGiven));
  _sameObtained = same;
  if (same)
    SetResultLimits(uL, vL, uH, vH);
}

void KORConvertSurToNurbsSurMk2::ConvertRevolvedRule(const KORElementarySurface& iSurface, double iStartAngle,
                                                     double iEndAngle)
{
  KORSurParam low;
  iSurface.GetStartLimit(low);
  KORSurConvScratch scratch(_factory);
  KORCurve* rule = scratch.Add(iSurface.ExtractIsoParametricCurve(KORIsoParameterU, low, _factory));
  if (!rule)
    KORFrFRaise(0x20016, __FILE__, __LINE__);
  KORNurbsCurve* profile = nullptr;
  {
    const SurConvCurveConversion conversion(CreateConvertCrvToNurbsCrv(_factory, *rule, BASIC));
    profile = conversion->GetNurbsCurve();
  }
  if (!profile)
    KORFrFRaise(0x20016, __FILE__, __LINE__);
  if (!scratch.Holds(profile))
    scratch.Add(profile);
  KORConvertAndFitSurUtil util(_factory, &iSurface);
  util.CreateRevolutionNurbsSurface(KORIsoParameterU, profile, iStartAngle, iEndAngle);
  _result = Made(util.GetNurbsSurface());
}
