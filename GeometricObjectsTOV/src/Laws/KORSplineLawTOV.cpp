#include "KORSplineLawTOV.h"

#include "KORGeoThrow.h"
#include "KORMathConstants.h"
#include "KORMathHermiteQuintic.h"
#include "KORSplineLaw.h"
#include "KORTOVClassTailImpl.h"
#include "KORTOVTypeRegistration.h"
#include "TIE_KORSplineLaw.h"

#include <cmath>

KORImplementTOVClass(KORSplineLawTOV, KORLawTOV)
KORImplementTIE(KORSplineLaw, KORSplineLawTOV)
KORRegisterTOVType(KORSplineLawTOV)

namespace
{
// The harmonic mean 2ab / (a + b), 0 when a + b vanishes.
double KORSplineHarmonicMean(double iA, double iB)
{
  return std::fabs(iA + iB) <= KOREpsilon ? 0.0 : 2.0 * iA * iB / (iA + iB);
}

// The slopes at the constraints: imposed, or estimated from the secants.
std::vector<double> KORSplineSlopes(const std::vector<double>& iSecants, const KORSplineLawTOVData& iData)
{
  const std::size_t n = iData.values.size();
  const std::vector<double>& y = iData.values;
  const std::vector<double>& m = iSecants;
  std::vector<double> d(n, 0.0);
  for (std::size_t i = 1; i + 1 < n; ++i)
  {
    if (iData.slopeFlags[i])
      d[i] = iData.slopes[i];
    else if ((y[i] - y[i - 1]) * (y[i + 1] - y[i]) > 0.0)
      d[i] = KORSplineHarmonicMean(m[i - 1], m[i]);
  }
  const double first = m.front();
  const double last = m.back();
  if (n == 2)
  {
    d[0] = iData.closed ? 0.0 : first;
    d[1] = d[0];
  }
  else if (iData.closed)
  {
    const double end = first * last <= 0.0 ? 0.0 : KORSplineHarmonicMean(first, last);
    d[0] = end;
    d[n - 1] = end;
  }
  else
  {
    d[0] = KORSplineHarmonicMean(first, 2.0 * first - d[1]);
    d[n - 1] = KORSplineHarmonicMean(2.0 * last - d[n - 2], last);
  }
  for (std::size_t i : {std::size_t(0), n - 1})
  {
    if (iData.slopeFlags[i])
      d[i] = iData.slopes[i];
  }
  return d;
}

// The second derivatives at the constraints: imposed, or estimated from the cubic Hermite arcs of the
// slopes on each side.
std::vector<double> KORSplineSecondDerivatives(const std::vector<double>& iSteps, const std::vector<double>& iSecants,
                                               const std::vector<double>& iSlopes, const KORSplineLawTOVData& iData)
{
  const std::size_t n = iSlopes.size();
  const std::vector<double>& h = iSteps;
  const std::vector<double>& m = iSecants;
  const std::vector<double>& d = iSlopes;
  std::vector<double> a(n, 0.0);
  for (std::size_t i = 1; i + 1 < n; ++i)
  {
    if (iData.secondDerivativeFlags[i])
    {
      a[i] = iData.secondDerivatives[i];
      continue;
    }
    const double left = 2.0 * (d[i - 1] + 2.0 * d[i] - 3.0 * m[i - 1]) / h[i - 1];
    const double right = 2.0 * (3.0 * m[i] - 2.0 * d[i] - d[i + 1]) / h[i];
    a[i] = left * right <= 0.0 ? 0.0 : KORSplineHarmonicMean(left, right);
  }
  const double start = 2.0 * (3.0 * m.front() - d[1] - 2.0 * d[0]) / h.front();
  const double end = 2.0 * (d[n - 2] + 2.0 * d[n - 1] - 3.0 * m.back()) / h.back();
  if (iData.closed)
  {
    a[0] = start * end > 0.0 ? KORSplineHarmonicMean(start, end) : 0.0;
    a[n - 1] = a[0];
  }
  else
  {
    a[0] = start;
    a[n - 1] = end;
  }
  for (std::size_t i : {std::size_t(0), n - 1})
  {
    if (iData.secondDerivativeFlags[i])
      a[i] = iData.secondDerivatives[i];
  }
  return a;
}

// A data record with n constraints and nothing imposed.
KORSplineLawTOVData KORSplineFreeData(std::vector<double>&& iValues)
{
  const std::size_t n = iValues.size();
  KORSplineLawTOVData data;
  data.values = std::move(iValues);
  data.slopes.assign(n, 0.0);
  data.slopeFlags.assign(n, 0);
  data.secondDerivatives.assign(n, 0.0);
  data.secondDerivativeFlags.assign(n, 0);
  return data;
}
} // namespace

KORSplineLawTOV::KORSplineLawTOV() { BindInterfaceInPlace<TIEKORSplineLaw<KORSplineLawTOV>>(this); }

KORSplineLawTOV::~KORSplineLawTOV() = default;

int KORSplineLawTOV::GetType() const { return KORSplineLawTOVConstants.typeNumber; }

// --- Arcs ----------------------------------------------------------------------------------------

void KORSplineLawTOV::CheckData(const KORSplineLawTOVData& iData)
{
  if (!iData.closed)
    return;
  const double first = iData.values.front();
  if (std::fabs(iData.values.back() - first) > KOREpsg)
    KORGeoThrowInputError(0x20009, "Value at End Constraint Parameter", first, first);
  const long flag = iData.slopeFlags.front();
  if (iData.slopeFlags.back() != flag)
    KORGeoThrowInputError(0x20006, "Slope Definition at End Constraint Parameter", flag, flag);
  const double slope = iData.slopes.front();
  if (flag && std::fabs(iData.slopes.back() - slope) > KOREpsg)
    KORGeoThrowInputError(0x20009, "Slope at End Constraint Parameter", slope, slope);
}

std::vector<KORMathPolynomX> KORSplineLawTOV::Arcs(const std::vector<double>& iParameters,
                                                   const KORSplineLawTOVData& iData, double iScaling)
{
  CheckParameters(iParameters, 1);
  CheckData(iData);
  const std::size_t n = iParameters.size();
  const std::vector<double>& y = iData.values;
  std::vector<double> h(n - 1);
  std::vector<double> m(n - 1);
  for (std::size_t i = 0; i + 1 < n; ++i)
  {
    h[i] = iParameters[i + 1] - iParameters[i];
    m[i] = (y[i + 1] - y[i]) / h[i];
  }
  const std::vector<double> d = KORSplineSlopes(m, iData);
  const std::vector<double> a = KORSplineSecondDerivatives(h, m, d, iData);
  std::vector<KORMathPolynomX> arcs;
  arcs.reserve(n - 1);
  const double s = iScaling;
  for (std::size_t i = 0; i + 1 < n; ++i)
  {
    double coefficients[6];
    KORMathHermiteQuintic(s * y[i], s * d[i], s * a[i], s * y[i + 1], s * d[i + 1], s * a[i + 1], h[i], coefficients);
    arcs.emplace_back(5, coefficients);
  }
  return arcs;
}

template <class Change>
void KORSplineLawTOV::Modify(Change&& iChange)
{
  iChange(_parameters, _data);
  IsModified();
}

void KORSplineLawTOV::CalculateBuffer()
{
  _arcs.clear();
  if (_parameters.size() >= 2)
    _arcs = Arcs(_parameters, _data, _scaling);
}

void KORSplineLawTOV::IsModified()
{
  // A rebuild that the data refuse still drops the equations and notifies: the change stays, and the
  // law has no arcs until a later change makes the data whole again.
  try
  {
    CalculateBuffer();
  }
  catch (...)
  {
    KORLawTOV::IsModified();
    throw;
  }
  KORLawTOV::IsModified();
}

const KORMathPolynomX& KORSplineLawTOV::Arc(long iArc) const
{
  if (_arcs.empty())
  {
    // The last rebuild failed: its reason again.
    CheckData(_data);
    KORGeoThrowInternalError(0x20008, "KORSplineLawTOV::Eval");
  }
  return _arcs[static_cast<std::size_t>(iArc - 1)];
}

// --- Setting -------------------------------------------------------------------------------------

void KORSplineLawTOV::Set(long iCount, const double* iParameters, const double* iValues, short iModification)
{
  if (iCount < 2)
    KORGeoThrowInputError(0x20005, "Number of Constraints", 1);
  if (!iParameters || !iValues)
    KORGeoThrowInputError(0x20001, iParameters ? "Values" : "Parameters");
  std::vector<double> parameters(iParameters, iParameters + iCount);
  CheckParameters(parameters, 1);
  ResetBuffer();
  _parameters = std::move(parameters);
  _periodic = 0;
  _data = KORSplineFreeData(std::vector<double>(iValues, iValues + iCount));
  _scaling = 1.0;
  if (iModification)
    IsModified();
  else
    CalculateBuffer();
}

void KORSplineLawTOV::GetConstraints(long& oCount, double*& oParameters, double*& oValues) const
{
  oParameters = GetConstraintParameters(oCount);
  oValues = nullptr;
  if (oCount <= 0)
    return;
  oValues = new double[_data.values.size()];
  std::copy(_data.values.begin(), _data.values.end(), oValues);
}

void KORSplineLawTOV::GetOneConstraint(long iIndex, double& oParameter, double& oValue) const
{
  CheckIndex(iIndex);
  oParameter = _parameters[static_cast<std::size_t>(iIndex)];
  oValue = _data.values[static_cast<std::size_t>(iIndex)];
}

unsigned char KORSplineLawTOV::HasSlopeDefined(long iIndex, double& oSlope) const
{
  CheckIndex(iIndex);
  const auto i = static_cast<std::size_t>(iIndex);
  if (!_data.slopeFlags[i])
    return 0;
  oSlope = _data.slopes[i];
  return 1;
}

unsigned char KORSplineLawTOV::HasSecondDerivativeDefined(long iIndex, double& oSecondDerivative) const
{
  CheckIndex(iIndex);
  const auto i = static_cast<std::size_t>(iIndex);
  if (!_data.secondDerivativeFlags[i])
    return 0;
  oSecondDerivative = _data.secondDerivatives[i];
  return 1;
}

void KORSplineLawTOV::CheckNewParameter(long iIndex, double iParameter) const
{
  CheckIndex(iIndex);
  const long last = GetNumberOfConstraintParameters() - 1;
  const auto i = static_cast<std::size_t>(iIndex);
  if (iIndex == 0)
  {
    if (!(iParameter < _parameters[1] - KOREpsg))
      KORGeoThrowInputError(0x20007, iParameter, _parameters[1]);
  }
  else if (iIndex == last)
  {
    if (!(iParameter > _parameters[i - 1] + KOREpsg))
      KORGeoThrowInputError(0x20008, iParameter, _parameters[i - 1]);
  }
  else if (!(iParameter > _parameters[i - 1] + KOREpsg && iParameter < _parameters[i + 1] - KOREpsg))
  {
    KORGeoThrowInputError(0x20009, "The input parameter", _parameters[i - 1], _parameters[i + 1]);
  }
}

void KORSplineLawTOV::SetConstraint(long iIndex, double iParameter, double iValue)
{
  CheckNewParameter(iIndex, iParameter);
  Modify([&](std::vector<double>& ioParameters, KORSplineLawTOVData& ioData) {
    ioParameters[static_cast<std::size_t>(iIndex)] = iParameter;
    ioData.values[static_cast<std::size_t>(iIndex)] = iValue;
  });
}

void KORSplineLawTOV::SetParameter(long iIndex, double iParameter)
{
  CheckNewParameter(iIndex, iParameter);
  Modify([&](std::vector<double>& ioParameters, KORSplineLawTOVData&) {
    ioParameters[static_cast<std::size_t>(iIndex)] = iParameter;
  });
}

void KORSplineLawTOV::SetValue(long iIndex, double iValue)
{
  CheckIndex(iIndex);
  Modify([&](std::vector<double>&, KORSplineLawTOVData& ioData) {
    ioData.values[static_cast<std::size_t>(iIndex)] = iValue;
  });
}

void KORSplineLawTOV::SetSlope(long iIndex, double iSlope)
{
  CheckIndex(iIndex);
  Modify([&](std::vector<double>&, KORSplineLawTOVData& ioData) {
    ioData.slopes[static_cast<std::size_t>(iIndex)] = iSlope;
    ioData.slopeFlags[static_cast<std::size_t>(iIndex)] = 1;
  });
}

void KORSplineLawTOV::SetSecondDerivative(long iIndex, double iSecondDerivative)
{
  CheckIndex(iIndex);
  Modify([&](std::vector<double>&, KORSplineLawTOVData& ioData) {
    ioData.secondDerivatives[static_cast<std::size_t>(iIndex)] = iSecondDerivative;
    ioData.secondDerivativeFlags[static_cast<std::size_t>(iIndex)] = 1;
  });
}

void KORSplineLawTOV::RemoveSlope(long iIndex)
{
  CheckIndex(iIndex);
  if (!_data.slopeFlags[static_cast<std::size_t>(iIndex)])
    return;
  Modify([&](std::vector<double>&, KORSplineLawTOVData& ioData) {
    ioData.slopes[static_cast<std::size_t>(iIndex)] = 0.0;
    ioData.slopeFlags[static_cast<std::size_t>(iIndex)] = 0;
  });
}

void KORSplineLawTOV::RemoveSecondDerivative(long iIndex)
{
  CheckIndex(iIndex);
  if (!_data.secondDerivativeFlags[static_cast<std::size_t>(iIndex)])
    return;
  Modify([&](std::vector<double>&, KORSplineLawTOVData& ioData) {
    ioData.secondDerivatives[static_cast<std::size_t>(iIndex)] = 0.0;
    ioData.secondDerivativeFlags[static_cast<std::size_t>(iIndex)] = 0;
  });
}

long KORSplineLawTOV::InsertConstraint(double iParameter, double iValue)
{
  const long n = GetNumberOfConstraintParameters();
  double low = 0.0;
  double high = 0.0;
  const long rank = LocateParameter(iParameter, low, high);
  // Outside the definition interval too: a constraint closer than KOREpsg to the end would make an
  // arc of no length.
  if (rank > 0 && std::fabs(iParameter - low) < KOREpsg)
    KORGeoThrowInputError(0x20008, iParameter, low);
  if (rank < n && std::fabs(iParameter - high) < KOREpsg)
    KORGeoThrowInputError(0x20007, iParameter, high);
  Modify([&](std::vector<double>& ioParameters, KORSplineLawTOVData& ioData) {
    const auto at = static_cast<std::ptrdiff_t>(rank);
    ioParameters.insert(ioParameters.begin() + at, iParameter);
    ioData.values.insert(ioData.values.begin() + at, iValue);
    ioData.slopes.insert(ioData.slopes.begin() + at, 0.0);
    ioData.slopeFlags.insert(ioData.slopeFlags.begin() + at, 0);
    ioData.secondDerivatives.insert(ioData.secondDerivatives.begin() + at, 0.0);
    ioData.secondDerivativeFlags.insert(ioData.secondDerivativeFlags.begin() + at, 0);
  });
  return 0;
}

void KORSplineLawTOV::RemoveConstraint(long iIndex)
{
  CheckIndex(iIndex);
  if (GetNumberOfConstraintParameters() <= 2)
    KORGeoThrowInternalError(0x20008, "RemoveConstraint");
  Modify([&](std::vector<double>& ioParameters, KORSplineLawTOVData& ioData) {
    const auto at = static_cast<std::ptrdiff_t>(iIndex);
    ioParameters.erase(ioParameters.begin() + at);
    ioData.values.erase(ioData.values.begin() + at);
    ioData.slopes.erase(ioData.slopes.begin() + at);
    ioData.slopeFlags.erase(ioData.slopeFlags.begin() + at);
    ioData.secondDerivatives.erase(ioData.secondDerivatives.begin() + at);
    ioData.secondDerivativeFlags.erase(ioData.secondDerivativeFlags.begin() + at);
  });
}

void KORSplineLawTOV::SetClosureAttribute(long iClosure)
{
  if (iClosure == _data.closed)
    return;
  Modify([&](std::vector<double>&, KORSplineLawTOVData& ioData) { ioData.closed = iClosure == 1 ? 1 : 0; });
}

// --- Queries and evaluation ----------------------------------------------------------------------

void KORSplineLawTOV::GetExtremums(double& oMin, double& oMax) const
{
  oMin = KORdoubleMax;
  oMax = -KORdoubleMax;
  for (long arc = 1; arc < GetNumberOfConstraintParameters(); ++arc)
  {
    const auto i = static_cast<std::size_t>(arc - 1);
    UpdateExtremums(Arc(arc), _parameters[i + 1] - _parameters[i], 1.0, oMin, oMax);
  }
}

void KORSplineLawTOV::EvalLaw(long iMask, long iCount, const double* iParameters, double* oResults) const
{
  for (long i = 0; i < iCount; ++i)
  {
    double t = iParameters[i];
    const long arc = LocateFoldedArc(t);
    StoreFunctionOrders(Arc(arc), t - _parameters[static_cast<std::size_t>(arc - 1)],
                        iMask, 1.0, oResults);
  }
}

void KORSplineLawTOV::EvalSubLaw(long iArc, long iMask, long iCount, const double* iParameters,
                                 double* oResults) const
{
  const KORMathPolynomX& arc = Arc(iArc);
  for (long i = 0; i < iCount; ++i)
    StoreFunctionOrders(arc, iParameters[i], iMask, 1.0, oResults);
}

KORMathFunctionX* KORSplineLawTOV::CreateArcEquation(long iArc) const
{
  return Arc(iArc).Duplicate();
}
