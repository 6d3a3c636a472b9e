#include "KORCheckSurface.h"

#include "Analysis/KOREquationUse.h"
#include "KORGeoObIntError.h"
#include "KORGeoThrow.h"
#include "KORMathConstants.h"
#include "KORMathFunctionXY.h"
#include "KORMathPoint.h"
#include "KORSurParam.h"
#include "KORSurface.h"
#include "KORTOVOutput.h"

#include <cmath>

namespace
{
// Squared gaps above this are findings.
constexpr double kSquareGap = 1e-12;

// The point and the first and second partials of a patch at local (u, v).
struct PatchJet
{
  KORMathVector value[6];

  PatchJet(const KORSurface& iSurface, long iPatchU, long iPatchV, double iU, double iV)
  {
    const KORMathFunctionXY* coordinates[3] = {nullptr, nullptr, nullptr};
    iSurface.GetEquation(iPatchU, iPatchV, coordinates[0], coordinates[1], coordinates[2]);
    double d[3][6] = {};
    for (int c = 0; c < 3; ++c)
      coordinates[c]->Eval(iU, iV, 7, &d[c][0], &d[c][1], &d[c][2], &d[c][3], &d[c][4], &d[c][5]);
    for (int k = 0; k < 6; ++k)
      value[k] = KORMathVector(d[0][k], d[1][k], d[2][k]);
  }
};

struct PatchCorners
{
  double lowU, lowV, highU, highV;

  PatchCorners(const KORSurface& iSurface, long iPatchU, long iPatchV)
  {
    KORSurLimits limits;
    iSurface.GetInternalMaxLimits(iPatchU, iPatchV, limits);
    long lowPatchU = 0, lowPatchV = 0, highPatchU = 0, highPatchV = 0;
    limits.GetLocalExtremities(lowU, lowV, highU, highV, lowPatchU, lowPatchV, highPatchU, highPatchV);
  }
};

constexpr const char* kContinuityTexts[6] = {
  "C0 continuity problem between patch (",          "C1 continuity problem along DU between patch (",
  "C1 continuity problem along DV between patch (",  "C2 continuity problem along DU2 between patch (",
  "C2 continuity problem along DUV between patch (", "C2 continuity problem along DV2 between patch ("};
} // namespace

KORCheckSurface::KORCheckSurface(KORGeoFactory* iFactory, KORSurface* iSurface)
  : KORTOVOperator(iFactory), _surface(iSurface)
{
  _surface->GetLimits(_limits);
}

void KORCheckSurface::SetLimits(const KORSurLimits& iLimits) { _limits = iLimits; }

void KORCheckSurface::SetConsoleOutput() { _console = true; }

int KORCheckSurface::Run()
{
  _badGeometry = false;
  const KOREquationUse<KORSurface> use(_surface);
  CheckCoherence();
  const KORSurParam low = _limits.GetStartParam();
  const KORSurParam high = _limits.GetEndParam();
  KORSurParam maxHigh;
  KORSurLimits maxLimits;
  _surface->GetMaxLimits(maxLimits);
  maxHigh = maxLimits.GetEndParam();
  for (long i = low.GetPatchNumberU(); i <= high.GetPatchNumberU(); ++i)
    for (long j = low.GetPatchNumberV(); j <= high.GetPatchNumberV(); ++j)
    {
      CheckContinuity(i, j, maxHigh.GetPatchNumberU(), maxHigh.GetPatchNumberV());
      CheckPrecision(i, j);
    }
  return 0;
}

void KORCheckSurface::Report(const char* iText, double iValue)
{
  _badGeometry = true;
  if (_console)
    KORTOVOutput::_std_out << iText << iValue << KORTOVOutput::endl;
}

void KORCheckSurface::CheckCoherence()
{
  const KORSurParam param(0.33, 0.33, _limits);
  KORMathPoint point;
  _surface->EvalPoint(param, point);
  const KORMathFunctionXY* coordinates[3] = {nullptr, nullptr, nullptr};
  _surface->GetGlobalEquation(coordinates[0], coordinates[1], coordinates[2]);
  const double u = param.GetParamU(), v = param.GetParamV();
  const KORMathPoint fromEquation(coordinates[0]->Eval(u, v), coordinates[1]->Eval(u, v), coordinates[2]->Eval(u, v));
  const double square = point.SquareDistanceTo(fromEquation);
  if (square > kSquareGap)
    Report("Evaluation of surface and equation are not coherent, gap is ", std::sqrt(square));
}

// The high corner of patch (i, j) against the patches that share it, each in its own equations.
void KORCheckSurface::CheckContinuity(long iPatchU, long iPatchV, long iLastPatchU, long iLastPatchV)
{
  const PatchCorners own(*_surface, iPatchU, iPatchV);
  const PatchJet reference(*_surface, iPatchU, iPatchV, own.highU, own.highV);
  for (const auto& [stepU, stepV] : {std::pair{1L, 0L}, {0L, 1L}, {1L, 1L}})
  {
    const long patchU = iPatchU + stepU, patchV = iPatchV + stepV;
    if (patchU > iLastPatchU || patchV > iLastPatchV)
      continue;
    const PatchCorners other(*_surface, patchU, patchV);
    const PatchJet neighbour(*_surface, patchU, patchV, stepU ? other.lowU : other.highU,
                             stepV ? other.lowV : other.highV);
    for (int k = 0; k < 6; ++k)
    {
      const double square = (neighbour.value[k] - reference.value[k]).SquareNorm();
      if (square <= kSquareGap)
        continue;
      _badGeometry = true;
      if (_console)
        KORTOVOutput::_std_out << kContinuityTexts[k] << iPatchU << "," << iPatchV << ") and (" << patchU << ","
                               << patchV << ")" << KORTOVOutput::endl
                               << "Delta is : " << std::sqrt(square) << KORTOVOutput::endl;
    }
  }
}

// Steps of one epsilon at the high corner must move the patch about as its derivatives predict.
void KORCheckSurface::CheckPrecision(long iPatchU, long iPatchV)
{
  const PatchCorners corner(*_surface, iPatchU, iPatchV);
  const double u = corner.highU, v = corner.highV;
  const double du = (std::fabs(u) + 1.0) * KOREpsilon;
  const double dv = (std::fabs(v) + 1.0) * KOREpsilon;
  const KORMathFunctionXY* coordinates[3] = {nullptr, nullptr, nullptr};
  _surface->GetEquation(iPatchU, iPatchV, coordinates[0], coordinates[1], coordinates[2]);
  const auto pointAt = [&](double iU, double iV) {
    return KORMathPoint(coordinates[0]->Eval(iU, iV), coordinates[1]->Eval(iU, iV), coordinates[2]->Eval(iU, iV));
  };
  const KORMathPoint origin = pointAt(u, v);
  double largest = 0.0;
  for (const KORMathPoint& moved : {pointAt(u, v - dv), pointAt(u - du, v), pointAt(u - du, v - dv)})
    largest = std::fmax(largest, origin.SquareDistanceTo(moved));
  if (largest <= KORSquareEpsg)
    return;
  const PatchJet jet(*_surface, iPatchU, iPatchV, u, v);
  const double predicted = du * du * jet.value[1].SquareNorm() + dv * dv * jet.value[2].SquareNorm();
  if (predicted < 1e-6 * largest)
    Report("Imprecise surface, SquareDist = ", largest);
}

KORError** KORCheckSurface::GetCheckResult(long& oCount) const
{
  oCount = 0;
  if (!_badGeometry)
    return nullptr;
  auto** errors = new KORError*[1];
  errors[0] = new KORGeoObIntError(13, "GeoObIntBadGeometry", KORGeometricObjectsCatalog);
  oCount = 1;
  return errors;
}
