#include "KOROlvRoutines.h"

#include "KOROlvRoutineSupport.h"
#include "KOROlvSurfaceGeometry.h"

#include <algorithm>
#include <limits>

namespace
{
int SurfaceValueCount(int iSelection)
{
  return 3 * ((iSelection & 1) + 2 * ((iSelection >> 1) & 1) + 3 * ((iSelection >> 2) & 1) +
              4 * ((iSelection >> 3) & 1));
}

void PatchBox(const char* iRoutine, bool iDefined, const int& iElement, const int* iPatches, double* oLow,
              double* oHigh, int& oCode)
{
  if (KOROlvInjected(iRoutine, oCode))
    return;
  const KOROlvElement* element = KOROlvAnyElement(iElement, oCode);
  if (!element)
    return;
  if (!iPatches || !oLow || !oHigh)
  {
    oCode = KOROlvCode::BufferTooSmall;
    return;
  }
  double low[2], high[2];
  oCode = KOROlvPatchBox(*element, iPatches[0], iPatches[1], iDefined, low, high);
  if (oCode == KOROlvCode::Ok || oCode == KOROlvCode::Unbounded)
    std::copy_n(low, 2, oLow), std::copy_n(high, 2, oHigh);
}
} // namespace

void ysrsel(const int& iElement, int* oPatches, int& oCode)
{
  if (KOROlvInjected("ysrsel", oCode))
    return;
  const KOROlvElement* element = KOROlvAnyElement(iElement, oCode);
  if (!element)
    return;
  int u = 0, v = 0;
  if (!oPatches)
    oCode = KOROlvCode::BufferTooSmall;
  else if (!(oCode = KOROlvSurfacePatches(*element, u, v)))
    oPatches[0] = u, oPatches[1] = v;
}

void yprlim(const int& iElement, const int* iPatches, double* oLow, double* oHigh, int& oCode)
{
  PatchBox("yprlim", false, iElement, iPatches, oLow, oHigh, oCode);
}

void yprdef(const int& iElement, const int* iPatches, double* oLow, double* oHigh, int& oCode)
{
  PatchBox("yprdef", true, iElement, iPatches, oLow, oHigh, oCode);
}

void yprlel(const int& iElement, int* oStartPatches, double* oStart, int* oEndPatches, double* oEnd, int& oCode)
{
  if (KOROlvInjected("yprlel", oCode))
    return;
  const KOROlvElement* element = KOROlvAnyElement(iElement, oCode);
  if (!element)
    return;
  if (!oStartPatches || !oStart || !oEndPatches || !oEnd)
  {
    oCode = KOROlvCode::BufferTooSmall;
    return;
  }
  int startPatches[2], endPatches[2];
  double start[2], end[2];
  oCode = KOROlvSurfaceLimits(*element, startPatches, start, endPatches, end);
  if (oCode == KOROlvCode::Ok || oCode == KOROlvCode::Unbounded)
  {
    std::copy_n(startPatches, 2, oStartPatches), std::copy_n(endPatches, 2, oEndPatches);
    std::copy_n(start, 2, oStart), std::copy_n(end, 2, oEnd);
  }
}

void ypreva(const int& iElement, const int* iPatches, const int& iCount, const double* iUV, const int& iSelection,
            double* oValues, int& oCode)
{
  if (KOROlvInjected("ypreva", oCode))
    return;
  const KOROlvElement* element = KOROlvAnyElement(iElement, oCode);
  if (!element)
    return;
  if (iCount != 1 || iSelection < 1 || iSelection > 15 || !iPatches || !iUV || !oValues)
  {
    oCode = KOROlvCode::BadIndex;
    return;
  }
  double values[30];
  oCode = KOROlvEvalSurface(*element, iPatches[0], iPatches[1], iUV[0], iUV[1], iSelection, values);
  if (oCode)
    return;
  // A point alone, the usual request, value by value: a block move costs more than three values.
  const int count = SurfaceValueCount(iSelection);
  if (count == 3)
    oValues[0] = values[0], oValues[1] = values[1], oValues[2] = values[2];
  else
    std::copy_n(values, count, oValues);
}

void surclo(const int& iElement, int& oKind, int& oCode)
{
  if (KOROlvInjected("surclo", oCode))
    return;
  const KOROlvElement* element = KOROlvAnyElement(iElement, oCode);
  if (!element)
    return;
  int kind = 0;
  if (!(oCode = KOROlvSurfaceClosure(*element, kind)))
    oKind = kind;
}

namespace
{
// Newton steps on (S - P) . Su = 0, (S - P) . Sv = 0 within the patch box.
int RefineSurfaceFoot(const KOROlvElement& iElement, const int* iPatches, const double* iPoint, const double* iLow,
                      const double* iHigh, double* ioUV)
{
  for (int step = 0; step < 40; ++step)
  {
    double v[18];
    if (int code = KOROlvEvalSurface(iElement, iPatches[0], iPatches[1], ioUV[0], ioUV[1], 1 | 2 | 4, v))
      return code;
    const double r[3] = {v[0] - iPoint[0], v[1] - iPoint[1], v[2] - iPoint[2]};
    auto dot = [](const double* a, const double* b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; };
    const double* su = v + 3;
    const double* sv = v + 6;
    const double fu = dot(r, su), fv = dot(r, sv);
    const double a = dot(su, su) + dot(r, v + 9), b = dot(su, sv) + dot(r, v + 12), c = dot(sv, sv) + dot(r, v + 15);
    const double det = a * c - b * b;
    if (!(std::fabs(det) > 0.0))
      return KOROlvCode::Ok;
    const double du = (c * fu - b * fv) / det, dv = (a * fv - b * fu) / det;
    const double u = std::clamp(ioUV[0] - du, iLow[0], iHigh[0]);
    const double w = std::clamp(ioUV[1] - dv, iLow[1], iHigh[1]);
    const bool done = std::fabs(u - ioUV[0]) <= 1e-15 * std::max(1.0, std::fabs(u)) &&
                      std::fabs(w - ioUV[1]) <= 1e-15 * std::max(1.0, std::fabs(w));
    ioUV[0] = u, ioUV[1] = w;
    if (done)
      return KOROlvCode::Ok;
  }
  return KOROlvCode::Ok;
}
} // namespace

void wsddow(const double* iPoint, const int& iElement, double& oDistance, int* oPatches, double* oUV, int& oCode)
{
  if (KOROlvInjected("wsddow", oCode))
    return;
  const KOROlvElement* element = KOROlvAnyElement(iElement, oCode);
  if (!element)
    return;
  if (!iPoint || !KOROlvFinite(iPoint, 3) || !oPatches || !oUV)
  {
    oCode = KOROlvCode::NotFinite;
    return;
  }
  int startPatches[2], endPatches[2];
  double start[2], end[2];
  if ((oCode = KOROlvSurfaceLimits(*element, startPatches, start, endPatches, end)))
    return;
  constexpr int kSamples = 16;
  double best = std::numeric_limits<double>::infinity();
  int bestPatches[2] = {startPatches[0], startPatches[1]};
  double bestUV[2] = {start[0], start[1]}, bestLow[2] = {0, 0}, bestHigh[2] = {0, 0};
  for (int pu = startPatches[0]; pu <= endPatches[0]; ++pu)
    for (int pv = startPatches[1]; pv <= endPatches[1]; ++pv)
    {
      double low[2], high[2];
      if ((oCode = KOROlvPatchBox(*element, pu, pv, false, low, high)))
        return;
      for (int i = 0; i <= kSamples; ++i)
        for (int j = 0; j <= kSamples; ++j)
        {
          const double u = low[0] + (high[0] - low[0]) * i / kSamples;
          const double v = low[1] + (high[1] - low[1]) * j / kSamples;
          double p[3];
          if ((oCode = KOROlvEvalSurface(*element, pu, pv, u, v, 1, p)))
            return;
          const double d = (p[0] - iPoint[0]) * (p[0] - iPoint[0]) + (p[1] - iPoint[1]) * (p[1] - iPoint[1]) +
                           (p[2] - iPoint[2]) * (p[2] - iPoint[2]);
          if (d < best)
          {
            best = d, bestPatches[0] = pu, bestPatches[1] = pv, bestUV[0] = u, bestUV[1] = v;
            std::copy_n(low, 2, bestLow), std::copy_n(high, 2, bestHigh);
          }
        }
    }
  if ((oCode = RefineSurfaceFoot(*element, bestPatches, iPoint, bestLow, bestHigh, bestUV)))
    return;
  double p[3];
  if ((oCode = KOROlvEvalSurface(*element, bestPatches[0], bestPatches[1], bestUV[0], bestUV[1], 1, p)))
    return;
  oDistance = std::sqrt((p[0] - iPoint[0]) * (p[0] - iPoint[0]) + (p[1] - iPoint[1]) * (p[1] - iPoint[1]) +
                        (p[2] - iPoint[2]) * (p[2] - iPoint[2]));
  std::copy_n(bestPatches, 2, oPatches);
  std::copy_n(bestUV, 2, oUV);
}

void verdir(const double& iTolerance, const double* iBlock, int& oInvalid)
{
  int code = 0;
  KOROlvInjected("verdir", code);
  oInvalid = 1;
  KOROlvModel& model = KOROlvModel::Instance();
  const KOROlvDataAreas& areas = model.GetDataAreas();
  const KOROlvElement* element = model.FindElement(model.GetLocated());
  if (!element || !iBlock || areas.data.empty() || iBlock != areas.data.data() + areas.decale[8] ||
      !std::isfinite(iTolerance))
    return;
  int patchesU = 0, patchesV = 0;
  if (KOROlvSurfacePatches(*element, patchesU, patchesV))
    return;
  for (int pu = 1; pu <= patchesU; ++pu)
    for (int pv = 1; pv <= patchesV; ++pv)
    {
      double low[2], high[2], d[6];
      const int box = KOROlvPatchBox(*element, pu, pv, false, low, high);
      if ((box && box != KOROlvCode::Unbounded) ||
          KOROlvEvalSurface(*element, pu, pv, 0.5 * (low[0] + high[0]), 0.5 * (low[1] + high[1]), 2, d))
        return;
      const double n[3] = {d[1] * d[5] - d[2] * d[4], d[2] * d[3] - d[0] * d[5], d[0] * d[4] - d[1] * d[3]};
      if (!(std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]) > iTolerance))
        return;
    }
  oInvalid = 0;
}
