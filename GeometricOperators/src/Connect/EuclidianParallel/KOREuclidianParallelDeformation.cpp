// The deformation of a Euclidian parallel piece so that its curve on the surface ends at given points.
#include "KOREuclidianParallelPieceMk2.h"

#include "Connect/Marching/KORConnectEvaluation.h"
#include "Frame/KORCurveTypeCodes.h"
#include "KORMathConstants.h"
#include "KORMathFunctionX.h"
#include "KORMathVector2D.h"
#include "KORPSpline.h"
#include "KORSurParam.h"
#include "KORSurface.h"
#include "KORTOVOutput.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace
{
// The five values a deformation moves: u, v and S.
constexpr long kParallelDeformed[5] = {1, 2, 6, 7, 8};
constexpr double kParallelDampedStep = 0.6;

// A polynomial of degree 5 at tau: value, first and second derivative.
void KORParallelLaw(const double* iC, double iTau, double& oValue, double& oFirst, double& oSecond)
{
  oValue = iC[0] + iTau * (iC[1] + iTau * (iC[2] + iTau * (iC[3] + iTau * (iC[4] + iTau * iC[5]))));
  oFirst = iC[1] + iTau * (2.0 * iC[2] + iTau * (3.0 * iC[3] + iTau * (4.0 * iC[4] + iTau * 5.0 * iC[5])));
  oSecond = 2.0 * iC[2] + iTau * (6.0 * iC[3] + iTau * (12.0 * iC[4] + iTau * 20.0 * iC[5]));
}
} // namespace

void KOREuclidianParallelPieceMk2::DataAt(long iArc, double iT, double* oValues, double* oDerivatives) const
{
  const double offset = iT - _parameters.GetPoint(iArc)[0];
  for (int k = 0; k < 5; ++k)
  {
    double c[6];
    QuinticCoefficients(iArc, kParallelDeformed[k], c);
    double second = 0.0;
    KORParallelLaw(c, offset, oValues[k], oDerivatives[k], second);
  }
}

void KOREuclidianParallelPieceMk2::TargetGaps(long iArc, double iT, const KORSurParam& iTarget, double* oGaps) const
{
  double values[5];
  double derivatives[5];
  DataAt(iArc, iT, values, derivatives);
  const KORMathPoint target = KORPointAt(*Record(1)->description.surface, iTarget);
  const double wanted[5] = {iTarget.GetParamU(), iTarget.GetParamV(), target.GetX(), target.GetY(), target.GetZ()};
  for (int k = 0; k < 5; ++k)
    oGaps[k] = wanted[k] - values[k];
}

void KOREuclidianParallelPieceMk2::StepTowards(long iArc, const KORSurParam& iTarget, double& ioT) const
{
  double values[5];
  double derivatives[5];
  DataAt(iArc, ioT, values, derivatives);
  double gaps[5];
  TargetGaps(iArc, ioT, iTarget, gaps);
  double g = 0.0;
  double square = 0.0;
  for (int k = 0; k < 5; ++k)
  {
    g += derivatives[k] * gaps[k];
    square += derivatives[k] * derivatives[k];
  }
  if (square > KOREpsilon)
    ioT += kParallelDampedStep * g / square;
  ioT = std::clamp(ioT, _parameters.GetPoint(iArc)[0], _parameters.GetPoint(iArc + 1)[0]);
}

long KOREuclidianParallelPieceMk2::DeformTracks(KORCrvParam* ioStart[2], KORSurParam* iStartTarget[2],
                                                KORCrvParam* ioEnd[2], KORSurParam* iEndTarget[2])
{
  KORConnectPieceSupport* record = Record(1);
  auto* spline = record->pcurve && record->pcurve->IsATypeOf(KORCurveTypeCode::PSpline)
                   ? dynamic_cast<KORPSpline*>(record->pcurve)
                   : nullptr;
  const long n = GetNumberOfSamples();
  if (!spline || n < 2)
    return 0;
  KORTOVOutput& out = KORTOVOutput::_std_out;
  const double* t = _parameters.GetPoints();
  out << KORTOVOutput::endl << std::string(57, '*').c_str() << KORTOVOutput::endl;
  for (long i = 0; i < n; ++i)
    out << "  " << t[i];
  out << KORTOVOutput::endl;
  KORCrvParam* reports[2] = {ioStart[1], ioEnd[1]};
  const KORSurParam* targets[2] = {iStartTarget[1], iEndTarget[1]};
  double at[2] = {};
  for (int e = 0; e < 2; ++e)
  {
    if (!reports[e])
      continue;
    ReportOnTrack(1, *reports[e], at[e]);
    double onTrack = at[e];
    const long arc = LocateArc(onTrack, e == 0 ? 1 : -1);
    double values[5];
    double derivatives[5];
    DataAt(arc, onTrack, values, derivatives);
    out << (e == 0 ? " Start : ->  " : " End : ->  ") << at[e] << (e == 0 ? "  et StartReport : ->  " : "  et EndReport : ->  ")
        << reports[e]->GetParam() << KORTOVOutput::endl;
    out << "Param : " << values[0] << " , " << values[1] << KORTOVOutput::endl;
    out << "Point : " << values[2] << " , " << values[3] << " , " << values[4] << KORTOVOutput::endl;
  }
  if (!reports[0] || !reports[1] || !targets[0] || !targets[1])
    return 1;

  double ts = at[0];
  double te = at[1];
  const long is = LocateArc(ts, 1);
  const long ie = LocateArc(te, -1);
  StepTowards(is, *targets[0], ts);
  StepTowards(ie, *targets[1], te);
  double startGaps[5];
  double endGaps[5];
  TargetGaps(is, ts, *targets[0], startGaps);
  TargetGaps(ie, te, *targets[1], endGaps);
  const double ta = t[is];
  const double tb = t[ie + 1];
  const double length = tb - ta;
  const bool atFirst = std::fabs(ts - t[0]) < KOREpsg;
  const bool atLast = std::fabs(te - t[n - 1]) < KOREpsg;
  for (int k = 0; k < 5; ++k)
  {
    const double ds = startGaps[k];
    const double de = endGaps[k];
    // Both reports at one track parameter: no secant to follow.
    const double slope = te != ts ? (de - ds) / (te - ts) : 0.0;
    double startSlope = 0.0;
    if (atFirst)
      startSlope = slope;
    else if (slope * ds > 0.0)
      startSlope = 0.3 * ds / (ts - t[0]);
    double endSlope = 0.0;
    if (atLast)
      endSlope = slope;
    else if (slope * de < 0.0)
      endSlope = -0.3 * de / (t[n - 1] - te);
    double law[6] = {};
    if (length > 0.0)
      ComputeQuinticCorrection(ds, startSlope, de, endSlope, ts - ta, te - ta, length, law);
    double atStart[3];
    double atEnd[3];
    KORParallelLaw(law, 0.0, atStart[0], atStart[1], atStart[2]);
    KORParallelLaw(law, length, atEnd[0], atEnd[1], atEnd[2]);
    const long c = kParallelDeformed[k];
    for (long i = 0; i < n; ++i)
    {
      double value = 0.0;
      double first = 0.0;
      double second = 0.0;
      if (t[i] < ta)
      {
        // Carried on straight, so that the track stays whole at ta.
        value = atStart[0] + atStart[1] * (t[i] - ta);
        first = atStart[1];
      }
      else if (t[i] > tb)
      {
        value = atEnd[0] + atEnd[1] * (t[i] - tb);
        first = atEnd[1];
      }
      else
        KORParallelLaw(law, t[i] - ta, value, first, second);
      _points.GetPoints()[i * _dimension + c] += value;
      _first.GetPoints()[i * _dimension + c] += first;
      _second.GetPoints()[i * _dimension + c] += second;
    }
  }
  out << "Num Arc : " << is << "  et  " << ie << KORTOVOutput::endl;
  TargetGaps(is, ts, *targets[0], startGaps);
  TargetGaps(ie, te, *targets[1], endGaps);
  out << "                  Point : " << startGaps[2] << " , " << startGaps[3] << " , " << startGaps[4]
      << KORTOVOutput::endl;
  out << "Erreur sur Debut Param : " << startGaps[0] << " , " << startGaps[1] << KORTOVOutput::endl;
  out << "               Point : " << endGaps[2] << " , " << endGaps[3] << " , " << endGaps[4] << KORTOVOutput::endl;
  out << "Erreur sur Fin Param : " << endGaps[0] << " , " << endGaps[1] << KORTOVOutput::endl;
  out << "Tag de la courbe deformee : " << spline->GetPersistentTag() << KORTOVOutput::endl;

  KORSurface* surface = record->description.surface;
  for (long i = 0; i < n; ++i)
  {
    const double* x = _points.GetPoint(i);
    const double* d = _first.GetPoint(i);
    const double* s = _second.GetPoint(i);
    spline->SetOnePoint(i + 1, KORSurParamAt(*surface, x[1], x[2]));
    spline->SetOneTangent(i + 1, KORMathVector2D(d[1], d[2]));
    spline->SetOneSecondDerivative(i + 1, KORMathVector2D(s[1], s[2]));
  }
  RebuildInterpolation();
  ReportOnSupport(ts, 1, *reports[0]);
  ReportOnSupport(te, 1, *reports[1]);
  return 1;
}

void KOREuclidianParallelPieceMk2::RebuildInterpolation()
{
  KORConnectPieceSupport* record = Record(1);
  if (!record->interpolation)
    return;
  const auto* spline = static_cast<const KORPSpline*>(record->pcurve);
  const long n = GetNumberOfSamples();
  std::vector<double> x(static_cast<std::size_t>(n));
  std::vector<double> y(static_cast<std::size_t>(n));
  for (long i = 0; i < n; ++i)
  {
    const double* p = _points.GetPoint(i);
    KORCrvParam onSpline;
    spline->GetParamFromUV(KORSurParamAt(*record->description.surface, p[1], p[2]), onSpline);
    x[static_cast<std::size_t>(i)] = onSpline.GetParam();
    y[static_cast<std::size_t>(i)] = _parameters.GetPoint(i)[0];
  }
  KORCrvLimits limits;
  spline->GetLimits(limits);
  const double start = limits.GetLowParam();
  const double end = limits.GetHighParam();
  if (n >= 2 && std::fabs(x.front() - x.back()) < KOREpsg)
  {
    double& moved = std::fabs(x[static_cast<std::size_t>(n - 2)] - x[static_cast<std::size_t>(n - 1)]) <= std::fabs(x[0] - x[1]) ? x.front() : x.back();
    moved = std::fabs(moved - end) <= std::fabs(moved - start) ? start : end;
  }
  record->interpolation.reset(KORMathFunctionX::CreateCubicInterpolation(n, x.data(), y.data()));
}
