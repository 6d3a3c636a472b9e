#include "KORMathTrigonometricRoots.h"

#include "KORBrent.h"
#include "KORMathAttrList.h"
#include "KORMathAttrNames.h"
#include "KORMathConstants.h"
#include "KORMathFunctionX.h"
#include "KORMathSetOfPointsND.h"
#include "KORPolynomialRoots.h"
#include "Functions/KORSampling.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace
{
constexpr int kMaxDegree = KORMathTrigonometricRootsMaxDegree;
// Pieces of at most a quarter turn keep the half-angle tangent within tan(pi / 8).
constexpr double kPieceAngle = 0.5 * KORPI;
constexpr int kMaxPieces = 64;
constexpr int kMaxCritical = kMaxPieces * 2 * kMaxDegree;
// |f| must exceed this many value tolerances at the ends and extrema, and the band where a crossing is
// within the tolerance be this many times narrower than a sampling cell: then the general search sees
// each crossing as one root and nothing else.
constexpr double kClearance = 4.0;

// c0 + sum over m of a[m] cos(m theta) + b[m] sin(m theta), theta = k t.
struct TrigonometricPolynomial
{
  int degree = 0;
  double c0 = 0.0;
  double a[kMaxDegree + 1] = {};
  double b[kMaxDegree + 1] = {};

  double At(double iAngle) const
  {
    double value = c0;
    for (int m = 1; m <= degree; ++m)
      value += a[m] * std::cos(m * iAngle) + b[m] * std::sin(m * iAngle);
    return value;
  }
};

// The coefficients from 2n + 1 values over one turn from iStart, checked at the 2n + 1 angles halfway.
bool Fit(const KORMathFunctionX& iFunction, double iFrequency, int iDegree, double iStart,
         TrigonometricPolynomial& oPolynomial)
{
  const int count = 2 * iDegree + 1;
  const double step = KOR2PI / count;
  double values[2 * kMaxDegree + 1];
  double scale = 0.0;
  oPolynomial.degree = iDegree;
  const double startAngle = iFrequency * iStart;
  for (int j = 0; j < count; ++j)
  {
    values[j] = iFunction.Eval(iStart + j * step / iFrequency);
    if (!std::isfinite(values[j]))
      return false;
    scale = std::max(scale, std::fabs(values[j]));
    oPolynomial.c0 += values[j] / count;
  }
  for (int m = 1; m <= iDegree; ++m)
    for (int j = 0; j < count; ++j)
    {
      const double angle = startAngle + j * step;
      oPolynomial.a[m] += 2.0 * values[j] * std::cos(m * angle) / count;
      oPolynomial.b[m] += 2.0 * values[j] * std::sin(m * angle) / count;
    }
  const double allowed = 1e-10 * (1.0 + scale);
  for (int j = 0; j < count; ++j)
  {
    const double t = iStart + (j + 0.5) * step / iFrequency;
    if (!(std::fabs(oPolynomial.At(iFrequency * t) - iFunction.Eval(t)) <= allowed))
      return false;
  }
  return true;
}

// Coefficients of (1 + i x)^(2m), real and imaginary parts, m <= kMaxDegree.
void HalfAnglePower(int iM, double* oReal, double* oImaginary)
{
  std::array<double, 2 * kMaxDegree + 1> real{}, imaginary{};
  real[0] = 1.0;
  for (int power = 0; power < 2 * iM; ++power)
    for (int i = power + 1; i >= 1; --i)
    {
      // (r + i s)(1 + i x): the x^i term gains i times the x^(i-1) term.
      const double r = real[i] - imaginary[i - 1];
      const double s = imaginary[i] + real[i - 1];
      real[i] = r;
      imaginary[i] = s;
    }
  std::copy(real.begin(), real.end(), oReal);
  std::copy(imaginary.begin(), imaginary.end(), oImaginary);
}

// (1 + x^2)^iPower times iFactor, added to ioPolynomial (ascending powers).
void AddOnePlusSquare(int iPower, const double* iFactor, int iFactorDegree, double* ioPolynomial)
{
  double binomial = 1.0;
  for (int k = 0; k <= iPower; ++k)
  {
    for (int i = 0; i <= iFactorDegree; ++i)
      ioPolynomial[2 * k + i] += binomial * iFactor[i];
    binomial = binomial * (iPower - k) / (k + 1);
  }
}

// The angles in [iLow, iHigh] where the slope of iPolynomial vanishes, appended to oAngles: on each
// piece of at most a quarter turn about its middle c, with x = tan((theta - c) / 2), the slope times
// (1 + x^2)^n is a polynomial of degree 2n in x.
bool CriticalAngles(const TrigonometricPolynomial& iPolynomial, double iLow, double iHigh, double* oAngles,
                    int& ioCount)
{
  const int n = iPolynomial.degree;
  const int pieces = std::max(1, static_cast<int>(std::ceil((iHigh - iLow) / kPieceAngle)));
  if (pieces > kMaxPieces)
    return false;
  struct Sink
  {
    double centre;
    double* angles;
    int* count;
  };
  for (int p = 0; p < pieces; ++p)
  {
    const double from = iLow + (iHigh - iLow) * p / pieces;
    const double to = p + 1 == pieces ? iHigh : iLow + (iHigh - iLow) * (p + 1) / pieces;
    const double centre = 0.5 * (from + to);
    const double reach = std::tan(0.25 * (to - from));
    std::array<double, 2 * kMaxDegree + 1> polynomial{};
    for (int m = 1; m <= n; ++m)
    {
      // The slope's m-th terms, m b cos(m theta) - m a sin(m theta), about the centre.
      const double c = m * iPolynomial.b[m];
      const double s = -m * iPolynomial.a[m];
      const double alongCos = c * std::cos(m * centre) + s * std::sin(m * centre);
      const double alongSin = s * std::cos(m * centre) - c * std::sin(m * centre);
      double real[2 * kMaxDegree + 1], imaginary[2 * kMaxDegree + 1], term[2 * kMaxDegree + 1];
      HalfAnglePower(m, real, imaginary);
      for (int i = 0; i <= 2 * m; ++i)
        term[i] = alongCos * real[i] + alongSin * imaginary[i];
      AddOnePlusSquare(n - m, term, 2 * m, polynomial.data());
    }
    Sink sink{centre, oAngles, &ioCount};
    const auto visit = [](void* ioSink, double iX) {
      Sink& into = *static_cast<Sink*>(ioSink);
      if (*into.count < kMaxCritical)
        into.angles[(*into.count)++] = into.centre + 2.0 * std::atan(iX);
    };
    if (KORPolynomialRoots(polynomial.data(), 2 * n, KORMathInterval(-reach, reach), -1.0, visit, &sink) != 0)
      return false; // a constant polynomial: no extremum to stand on
  }
  return ioCount < kMaxCritical;
}

// The value tolerance and the sampling cell of the general search with these options.
void SearchTolerances(const KORMathFunctionX& iFunction, const KORMathInterval& iDomain,
                      const KORMathAttrList* iOptions, double& oTolerance, double& oCell)
{
  long samples = KORDefaultSearchSamples;
  if (!iOptions || !iOptions->GetIntegerValue(AttrFunctionXSamplingPoints, samples) || samples < 1)
    samples = KORDefaultSearchSamples;
  oCell = iDomain.Width() / static_cast<double>(samples);
  if (iOptions && iOptions->GetDoubleValue(AttrFunctionXAbsoluteTolerance, oTolerance))
  {
    oTolerance = std::fabs(oTolerance);
    return;
  }
  double largest = 0.0;
  for (long i = 0; i <= samples; ++i)
    largest = std::max(largest, std::fabs(iFunction.Eval(KORMathGridNode(iDomain, samples + 1, i))));
  oTolerance = KOREpsg * (1.0 + largest);
}
} // namespace

bool KORMathTrigonometricRoots(const KORMathFunctionX& iFunction, double iFrequency, int iDegree,
                               const KORMathInterval& iDomain, const KORMathAttrList* iOptions,
                               KORMathSetOfPointsND& ioRoots)
{
  const double low = iDomain.GetLow();
  const double high = iDomain.GetHigh();
  if (iDegree < 1 || iDegree > kMaxDegree || !(low < high) || !std::isfinite(low) || !std::isfinite(high) ||
      !(iFrequency != 0.0) || !std::isfinite(iFrequency))
    return false;
  TrigonometricPolynomial polynomial;
  if (!Fit(iFunction, iFrequency, iDegree, low, polynomial))
    return false;
  double tolerance = 0.0;
  double cell = 0.0;
  SearchTolerances(iFunction, iDomain, iOptions, tolerance, cell);
  const double clearance = kClearance * tolerance;

  // The ends and the extrema, in increasing t: f is monotone between two of them.
  std::array<double, kMaxCritical + 2> stops;
  int count = 0;
  const double angles[2] = {std::min(iFrequency * low, iFrequency * high),
                            std::max(iFrequency * low, iFrequency * high)};
  if (!CriticalAngles(polynomial, angles[0], angles[1], stops.data() + 1, count))
    return false;
  for (int i = 1; i <= count; ++i)
    stops[i] /= iFrequency;
  std::sort(stops.begin() + 1, stops.begin() + 1 + count);
  stops[0] = low;
  int last = 1;
  for (int i = 1; i <= count; ++i)
    if (stops[i] > low && stops[i] < high)
      stops[last++] = stops[i];
  stops[last] = high;

  std::array<double, kMaxCritical + 2> values;
  for (int i = 0; i <= last; ++i)
  {
    values[i] = iFunction.Eval(stops[i]);
    if (!(std::fabs(values[i]) > clearance))
      return false;
  }
  const double abscissaTolerance = KORAbscissaTolerance(iDomain);
  const auto value = [&iFunction](double iT) { return iFunction.Eval(iT); };
  std::array<double, kMaxCritical + 1> roots;
  int found = 0;
  for (int i = 0; i < last; ++i)
  {
    if ((values[i] > 0.0) == (values[i + 1] > 0.0))
      continue;
    const double root = KORBrentRoot(value, stops[i], values[i], stops[i + 1], values[i + 1], abscissaTolerance);
    // A steep crossing, apart from the previous one by more than a cell: one root of the general search.
    if (!(std::fabs(iFunction.EvalFirstDeriv(root)) * cell > 2.0 * kClearance * tolerance) ||
        (found > 0 && !(root - roots[found - 1] > cell)))
      return false;
    roots[found++] = root;
  }
  for (int i = 0; i < found; ++i)
    ioRoots.AddPoint(&roots[i]);
  return true;
}
