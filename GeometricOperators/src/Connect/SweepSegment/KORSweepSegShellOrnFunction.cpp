#include "KORSweepSegShellOrnFunction.h"

#include "Connect/Chamfer/KORChamferTwistFunctionX.h"
#include "Connect/Geometry/KORConnectCurveJet.h"
#include "KORMathAttrIntegerValue.h"
#include "KORMathAttrList.h"
#include "KORMathAttrNames.h"
#include "KORMathConstants.h"
#include "KORMathHermiteQuintic.h"
#include "KORMathInterval.h"
#include "KORMathSetOfLongs.h"
#include "KORMathSetOfPointsND.h"
#include "KORTOVOutput.h"

#include <cmath>

namespace
{
constexpr long kShellSampling = 250;
constexpr long kTwistKind = 5;

long KORShellSign(double iValue)
{
  if (iValue < -KOREpsg)
    return 1;
  return iValue > KOREpsg ? -1 : 0;
}

// Coordinate iCoordinate of the quintic of span iSpan at the offset iDt.
double KORShellQuintic(const KORMathSetOfPointsND& iPoints, const KORMathSetOfPointsND& iFirst,
                       const KORMathSetOfPointsND& iSecond, long iSpan, double iLength, long iCoordinate, double iDt)
{
  double c[6];
  KORMathHermiteQuintic(iPoints.GetPoint(iSpan)[iCoordinate], iFirst.GetPoint(iSpan)[iCoordinate],
                        iSecond.GetPoint(iSpan)[iCoordinate], iPoints.GetPoint(iSpan + 1)[iCoordinate],
                        iFirst.GetPoint(iSpan + 1)[iCoordinate], iSecond.GetPoint(iSpan + 1)[iCoordinate], iLength,
                        c);
  return c[0] + iDt * (c[1] + iDt * (c[2] + iDt * (c[3] + iDt * (c[4] + iDt * c[5]))));
}
} // namespace

KORSweepSegShellOrnFunction::KORSweepSegShellOrnFunction(const KORMathSetOfPointsND& iParameters,
                                                         const KORMathSetOfPointsND& iPoints,
                                                         const KORMathSetOfPointsND& iFirst,
                                                         const KORMathSetOfPointsND& iSecond,
                                                         const KORSweepSegmentEquations& iEquations, double iUMid,
                                                         double iVMid)
  : _parameters(iParameters), _points(iPoints), _first(iFirst), _second(iSecond), _equations(iEquations),
    _normal(iEquations.s[0], iEquations.s[1], iEquations.s[2], iUMid, iVMid)
{
}

double KORSweepSegShellOrnFunction::Eval(const double& iT) const
{
  const long n = _parameters.GetNumberOfPoints();
  if (n < 2)
    return 0.0;
  long i = 0;
  while (iT > _parameters.GetPoint(i + 1)[0] && i < n - 2)
    ++i;
  const double dt = iT - _parameters.GetPoint(i)[0];
  const double length = _parameters.GetPoint(i + 1)[0] - _parameters.GetPoint(i)[0];
  const double t = KORShellQuintic(_points, _first, _second, i, length, 2, dt);
  const double u = KORShellQuintic(_points, _first, _second, i, length, 0, dt);
  const double v = KORShellQuintic(_points, _first, _second, i, length, 1, dt);
  KORSweepSegmentJet jet;
  KORConnectCurveJet(_equations.g, t, jet.G, jet.G1, jet.G2);
  KORSweepSegmentSurfaceJet(_equations, u, v, jet);
  KORMathVector normal;
  if (!_normal.EvalNormal(u, v, normal, jet.Su, jet.Sv))
    return 0.0;
  const KORMathVector w = jet.G - jet.S;
  const KORMathVector b = w - (w * normal) * normal;
  // b = a Su + c Sv by Cramer's rule on the two coordinates off the first sizeable one of Su ^ Sv.
  const KORMathVector cross = jet.Su ^ jet.Sv;
  const double crossed[3] = {cross.GetX(), cross.GetY(), cross.GetZ()};
  int k = 0;
  while (k < 3 && std::fabs(crossed[k]) < KOREpsg)
    ++k;
  if (k == 3)
    return 0.0;
  double su[3];
  double sv[3];
  double bb[3];
  jet.Su.GetCoord(su);
  jet.Sv.GetCoord(sv);
  b.GetCoord(bb);
  const int i0 = (k + 1) % 3;
  const int i1 = (k + 2) % 3;
  const double det = su[i0] * sv[i1] - su[i1] * sv[i0];
  const double a = (bb[i0] * sv[i1] - bb[i1] * sv[i0]) / det;
  const double c = (su[i0] * bb[i1] - su[i1] * bb[i0]) / det;
  const double square = b.SquareNorm();
  if (square < KORSquareEpsg)
    return 0.0;
  return ((a * a * jet.Suu + 2.0 * a * c * jet.Suv + c * c * jet.Svv) * normal) / square;
}

KORSweepSegmentShell KORComputeSweepSegmentShell(const KORSweepSegShellOrnFunction& iFunction, double iFirst,
                                                 double iLast)
{
  KORSweepSegmentShell shell;
  KORTOVOutput& out = KORTOVOutput::_std_out;
  const KORMathAttrIntegerValue sampling(AttrFunctionXSamplingPoints, kShellSampling);
  const KORMathAttrList options(sampling);
  KORMathSetOfPointsND roots(1);
  const KORMathDiagnostic diagnostic = iFunction.Solve(KORMathInterval(iFirst, iLast), roots, &options);
  if (diagnostic != 0)
  {
    out << "Diagnostic : " << static_cast<long>(diagnostic) << KORTOVOutput::endl << KORTOVOutput::endl;
    return shell;
  }
  std::vector<double>& bounds = shell.boundaries;
  for (long i = 0; i < roots.GetNumberOfPoints(); ++i)
    bounds.push_back(roots.GetPoint(i)[0]);
  if (bounds.empty() || std::fabs(bounds.front() - iFirst) > KOREpsg)
    bounds.insert(bounds.begin(), iFirst);
  if (std::fabs(bounds.back() - iLast) > KOREpsg)
    bounds.push_back(iLast);
  // Each zone's sign at its middle; a zone of its neighbour's sign joins it.
  for (std::size_t z = 0; z + 1 < bounds.size();)
  {
    const long sign = KORShellSign(iFunction.Eval(0.5 * (bounds[z] + bounds[z + 1])));
    if (z > 0 && sign == shell.signs.back())
    {
      bounds.erase(bounds.begin() + static_cast<std::ptrdiff_t>(z));
      continue;
    }
    shell.signs.push_back(sign);
    ++z;
  }
  out << "Affichage des resultats de KORSweepSegmentPieceCrvSurMk2::ComputeShellOrientation" << KORTOVOutput::endl;
  out << "   Nombre de solutions trouvees : " << static_cast<long>(bounds.size()) << KORTOVOutput::endl;
  out << "   Affichage des zones et de leur signe : " << KORTOVOutput::endl;
  for (std::size_t z = 0; z < shell.signs.size(); ++z)
    out << "    Pour la zone [ " << bounds[z] << " , " << bounds[z + 1] << " ] , l'orientation est : "
        << shell.signs[z] << KORTOVOutput::endl;
  shell.orientation = bounds.size() > 2 ? 2 : (shell.signs.empty() ? 0 : shell.signs.front());
  return shell;
}

bool KORFindSweepSegmentTwists(const KORMathSetOfPointsND& iPoints, const KORMathSetOfPointsND& iFirst,
                               const KORMathSetOfPointsND& iSecond, const KORMathSetOfPointsND& iParameters,
                               KORMathSetOfPointsND*& ioZones, KORMathSetOfLongs*& ioKinds)
{
  const long n = iParameters.GetNumberOfPoints();
  std::vector<double> bounds;
  double firstValue = 0.0;
  for (long i = 1; i < n; ++i)
  {
    const double start = iParameters.GetPoint(i - 1)[0];
    const double length = iParameters.GetPoint(i)[0] - start;
    double coefficients[6][6];
    const double* quintics[6];
    for (int q = 0; q < 6; ++q)
    {
      const long c = 4 + q;
      KORMathHermiteQuintic(iPoints.GetPoint(i - 1)[c], iFirst.GetPoint(i - 1)[c], iSecond.GetPoint(i - 1)[c],
                            iPoints.GetPoint(i)[c], iFirst.GetPoint(i)[c], iSecond.GetPoint(i)[c], length,
                            coefficients[q]);
      quintics[q] = coefficients[q];
    }
    const KORChamferTwistFunctionX twist(quintics);
    if (i == 1)
      firstValue = twist.Eval(0.0);
    KORMathSetOfPointsND roots(1);
    twist.Solve(KORMathInterval(0.0, length), roots);
    for (long r = 0; r < roots.GetNumberOfPoints(); ++r)
    {
      const double sigma = roots.GetPoint(r)[0];
      if (std::fabs(twist.EvalFirstDeriv(sigma)) > KOREpsg)
        bounds.push_back(start + sigma);
    }
  }
  if (bounds.empty() && n >= 2 && firstValue < -KOREpsg)
  {
    bounds.push_back(iParameters.GetPoint(0)[0]);
    bounds.push_back(iParameters.GetPoint(n - 1)[0]);
  }
  if (bounds.empty())
    return false;
  const bool created = !ioZones;
  if (created)
  {
    ioZones = new KORMathSetOfPointsND(2);
    ioKinds = new KORMathSetOfLongs();
  }
  for (std::size_t b = 0; b < bounds.size(); b += 2)
  {
    const double zone[2] = {bounds[b], b + 1 < bounds.size() ? bounds[b + 1] : iParameters.GetPoint(n - 1)[0]};
    ioZones->AddPoint(zone);
    ioKinds->AddLong(kTwistKind);
    if (created)
      KORTOVOutput::_std_out << "Twist de type " << kTwistKind << KORTOVOutput::endl << "from  " << zone[0] << " to "
                             << zone[1] << KORTOVOutput::endl;
  }
  return created;
}
