#include "KORSmoothOffsetSurfaceMk2.h"

#include "KORCreateFitting.h"
#include "KORCrvLimits.h"
#include "KORError.h"
#include "KORFitting.h"
#include "KORFrFNurbsMultiForm.h"
#include "KORGeoFactory.h"
#include "KORMathConstants.h"
#include "KORMathFunctionX.h"
#include "KORMathSetOfPointsND.h"
#include "KORNurbsSurface.h"
#include "KORPCurve.h"
#include "KORPLine.h"
#include "KORPNurbs.h"
#include "KORSurfaceOffsetsLock.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace
{
constexpr long kSmoothOffsetCurveSamples = 100;

struct SmoothOffsetCurveFittingRemover
{
  void operator()(KORFitting* iFitting) const { Remove(iFitting); }
};

bool SmoothOffsetInside(double iU, double iV, const double iBox[4])
{
  const double slack = KORSqrtEpsg * std::max({1.0, std::fabs(iBox[2] - iBox[0]), std::fabs(iBox[3] - iBox[1])});
  return iU >= iBox[0] - slack && iU <= iBox[2] + slack && iV >= iBox[1] - slack && iV <= iBox[3] + slack;
}
} // namespace

double KORSmoothOffsetSurfaceMk2::PieceParam(int iDir, long iPiece, double iParam) const
{
  if (Breaks(iDir) == 0)
    return iParam;
  long first = 0;
  const std::vector<long>& pieces = _grid.Pieces(iDir);
  for (long p = 0; p < iPiece; ++p)
    first += pieces[static_cast<size_t>(p)];
  const long last = first + pieces[static_cast<size_t>(iPiece)] - 1;
  const std::vector<double>& base = _grid.Params(iDir);
  const std::vector<double>& fitted = iDir == 0 ? _fitParamsU : _fitParamsV;
  if (last <= first)
    return fitted[static_cast<size_t>(first)];
  // The sampling interval that holds the parameter, or the end one, interpolated linearly.
  long k = first;
  while (k + 1 < last && iParam > base[static_cast<size_t>(k + 1)] + KOREpsg)
    ++k;
  const double b0 = base[static_cast<size_t>(k)], b1 = base[static_cast<size_t>(k + 1)];
  const double f0 = fitted[static_cast<size_t>(k)], f1 = fitted[static_cast<size_t>(k + 1)];
  if (std::fabs(b1 - b0) <= KOREpsg)
    return f0;
  return f0 + (iParam - b0) / (b1 - b0) * (f1 - f0);
}

KORPCurve* KORSmoothOffsetSurfaceMk2::OffsetACurve(const KORPCurve* iCurve, long iIndex, short& oStatus)
{
  oStatus = 2;
  KORNurbsSurface* piece = GetOffsetSurface(iIndex);
  if (!piece || !iCurve)
    return nullptr;
  const long pieceU = iIndex / (Breaks(1) + 1), pieceV = iIndex % (Breaks(1) + 1);
  KORSurLimits pieceLimits;
  piece->GetLimits(pieceLimits);
  double box[4];
  pieceLimits.GetExtremities(box[0], box[1], box[2], box[3]);

  // Samples of the curve mapped to the piece; runs outside the piece keep only their ends.
  const KORSurfaceOffsetsLock<KORPCurve> lock(iCurve);
  const KORMathFunctionX *curveU = nullptr, *curveV = nullptr;
  iCurve->GetGlobalEquationUV(curveU, curveV);
  KORCrvLimits limits;
  iCurve->GetLimits(limits);
  double low = 0.0, high = 0.0;
  limits.GetExtremities(low, high);
  const bool straight = dynamic_cast<const KORPLine*>(iCurve) != nullptr;
  const long samples = straight ? 2 : kSmoothOffsetCurveSamples;
  std::vector<double> uv(static_cast<size_t>(2 * samples));
  std::vector<char> inside(static_cast<size_t>(samples));
  for (long k = 0; k < samples; ++k)
  {
    const double t = low + (high - low) * static_cast<double>(k) / static_cast<double>(samples - 1);
    double* at = uv.data() + 2 * k;
    at[0] = PieceParam(0, pieceU, curveU->Eval(t));
    at[1] = PieceParam(1, pieceV, curveV->Eval(t));
    inside[static_cast<size_t>(k)] = SmoothOffsetInside(at[0], at[1], box) ? 1 : 0;
  }
  KORMathSetOfPointsND mapped(2, samples);
  for (long k = 0; k < samples; ++k)
  {
    const bool kept = k == 0 || k + 1 == samples || inside[static_cast<size_t>(k - 1)] ||
                      inside[static_cast<size_t>(k)] || inside[static_cast<size_t>(k + 1)];
    if (kept)
      mapped.AddPoint(uv.data() + 2 * k);
  }
  const long count = mapped.GetNumberOfPoints();
  const double* first = mapped.GetPoint(0);
  const double* last = mapped.GetPoint(count - 1);
  KORPCurve* result = nullptr;
  if (!straight && count > 2)
  {
    try
    {
      std::unique_ptr<KORFitting, SmoothOffsetCurveFittingRemover> fitting(CreateFitting(nullptr, _tolerance, ADVANCED));
      fitting->SetDimension(2);
      fitting->SetNumberOfFormsAndPoints(1, count, 0);
      fitting->SetFormPoints(1, &mapped, 0);
      if (count < 6)
        fitting->SetDegree(count - 1);
      fitting->Run();
      const std::unique_ptr<KORFrFNurbsMultiForm> form(fitting->GetResult());
      result = form->ConvertToPNurbs(_factory, piece);
    }
    catch (const KORError&)
    {
      result = nullptr;
    }
  }
  if (!result)
    result = _factory->CreatePLine(piece->CreateParam(first[0], first[1]), piece->CreateParam(last[0], last[1]), piece);

  KORSurLimits curveBox;
  result->GetBoundingBoxUV(curveBox);
  if (pieceLimits.IsContaining(curveBox, KORSqrtEpsg))
    oStatus = 0;
  else if (pieceLimits.IsIntersecting(curveBox, KORSqrtEpsg))
    oStatus = 1;
  return result;
}
