#include "KORFrFCombBuilders.h"

#include "KORCrvEvalCommand.h"
#include "KORCrvParam.h"
#include "KORFrFCombMF.h"
#include "KORFrFCombSupport.h"
#include "KORFrFExtractTangentMultiForm.h"
#include "KORFrFNurbsBipar.h"
#include "KORFrFNurbsMultiForm.h"
#include "KORFrFOpeInputError.h"
#include "KORGeoFactory.h"
#include "KORKnotVector.h"
#include "KORMathDirection.h"
#include "KORMathPoint.h"
#include "KORMathSetOfPoints.h"
#include "KORNurbsSurface.h"
#include "KORPLine.h"
#include "KORPlane.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

namespace
{
// The normal of a support that is planar within the resolution: a plane, or a NURBS surface whose
// poles span a plane and lie on it.
bool PlanarSupportNormal(const KORSurface* iSupport, double iResolution, KORMathVector& oNormal)
{
  if (const auto* plane = dynamic_cast<const KORPlane*>(iSupport))
  {
    KORMathPoint origin;
    plane->GetNormal(origin, oNormal);
    return true;
  }
  const auto* nurbs = dynamic_cast<const KORNurbsSurface*>(iSupport);
  if (!nurbs)
    return false;
  const KORFrFNurbsBipar form(nurbs, nullptr);
  const long count = form.GetNumberOfCPsU() * form.GetNumberOfCPsV();
  const KORMathSetOfPoints poles(count, form.GetControlPoints());
  KORMathPoint origin;
  KORMathVector first, second, third;
  if (poles.GetAffineSpace(origin, first, second, third) != 2)
    return false;
  KORMathVector normal = first ^ second;
  normal.Normalize();
  for (long i = 0; i < count; ++i)
    if (std::fabs((form.GetControlPoints()[i] - origin) * normal) > iResolution)
      return false;
  oNormal = normal;
  return true;
}

// The straight comb of a p-line on a plane: k + 1 segments (at least two), form i moved by i times the
// unit cross vector.
KORFrFNurbsMultiForm* PeignePlan(const KORPLine* iLine, const KORCrvLimits& iLimits, long iOrientation, long iSide,
                                 long iRows)
{
  KORMathPoint start, end;
  KORMathVector tangent;
  iLine->Eval(iLimits.GetStartParam(), KORCrvEvalCommand::EvalUpToFirstDerivative, &start, &tangent, nullptr,
              nullptr);
  iLine->Eval(iLimits.GetEndParam(), KORCrvEvalCommand::EvalPoint, &end, nullptr, nullptr, nullptr);
  KORSurParam uv;
  iLine->EvalUV(iLimits.GetStartParam(), KORCrvEvalCommand::EvalPoint, &uv, nullptr, nullptr, nullptr);
  KORMathDirection normal;
  iLine->GetSurface()->EvalNormal(uv, normal);
  if (iOrientation == -1)
    std::swap(start, end);
  tangent.Normalize();
  KORMathVector cross = static_cast<double>(iSide) * (normal ^ (static_cast<double>(iOrientation) * tangent));
  cross.Normalize();
  const long forms = iRows < 1 ? 2 : iRows + 1;
  std::vector<KORMathPoint> points(static_cast<size_t>(2 * forms));
  for (long f = 0; f < forms; ++f)
  {
    points[static_cast<size_t>(f)] = start + static_cast<double>(f) * cross;
    points[static_cast<size_t>(forms + f)] = end + static_cast<double>(f) * cross;
  }
  const KORMathSetOfPoints poles(2 * forms, points.data());
  return new KORFrFNurbsMultiForm(&poles, 2, forms);
}

// The cross-tangent comb sampled and fitted on the support, the cross vector orienting it.
KORFrFNurbsMultiForm* SampledComb(const KORGeoFactory* iFactory, const KORPLine* iLine, const KORCrvLimits& iLimits,
                                  long iOrientation, long iSide)
{
  const KORMathVector cross = KORFrFCrossVector(iLine, iLimits, iOrientation, iSide);
  KORFrFExtractTangentMultiForm extraction(iLine, &iLimits, iOrientation, KORFrFCombResolution(iFactory), &cross);
  extraction.Run();
  return extraction.GetTangentMultiForm();
}

// The strip of a non-rational NURBS surface between an iso-line and the nearer end of its knot span,
// turned so that the line is its first row across and runs the comb's way.
struct IsoStrip
{
  KORFrFNurbsBipar patch;
  // Direction of the multiform whose forms run along the line.
  long direction = 1;
  // +1 when the strip lies on the comb's side of the line, -1 when the comb continues it across.
  long continuation = 1;
};

IsoStrip MakeIsoStrip(const KORGeoFactory* iFactory, const KORPLine* iLine, const KORNurbsSurface* iSurface,
                      const KORCrvLimits& iLimits, long iOrientation, long iSide, long iMinAcross)
{
  const bool acrossU = iLine->IsIsoParametric() == KORIsoParameterU;
  const double resolution = KORFrFCombResolution(iFactory);
  double box[4] = {0.0, 0.0, 0.0, 0.0};
  KORSurLimits surfaceLimits;
  iSurface->GetLimits(surfaceLimits);
  surfaceLimits.GetExtremities(box[0], box[1], box[2], box[3]);
  KORSurParam ends[2];
  iLine->EvalUV(iLimits.GetStartParam(), KORCrvEvalCommand::EvalPoint, &ends[0], nullptr, nullptr, nullptr);
  iLine->EvalUV(iLimits.GetEndParam(), KORCrvEvalCommand::EvalPoint, &ends[1], nullptr, nullptr, nullptr);
  const auto acrossOf = [acrossU](const KORSurParam& iUV) { return acrossU ? iUV.GetParamU() : iUV.GetParamV(); };
  const auto alongOf = [acrossU](const KORSurParam& iUV) { return acrossU ? iUV.GetParamV() : iUV.GetParamU(); };
  const double across = acrossOf(ends[0]);
  double along[2] = {alongOf(ends[0]), alongOf(ends[1])};
  long reversal = 1;
  if (along[0] > along[1])
  {
    std::swap(along[0], along[1]);
    reversal = -1;
  }
  const double alongBox[2] = {acrossU ? box[1] : box[0], acrossU ? box[3] : box[2]};
  const double acrossBox[2] = {acrossU ? box[0] : box[1], acrossU ? box[2] : box[3]};
  const auto pointAt = [&](double iAlong) {
    KORSurParam uv;
    iSurface->CreateParam(acrossU ? across : iAlong, acrossU ? iAlong : across, uv);
    KORMathPoint point;
    iSurface->EvalPoint(uv, point);
    return point;
  };
  for (int e = 0; e < 2; ++e)
    if ((pointAt(along[e]) - pointAt(alongBox[e])).Norm() < resolution)
      along[e] = alongBox[e];

  const KORKnotVector* knots = acrossU ? iSurface->GetKnotVectorU() : iSurface->GetKnotVectorV();
  const double* values = nullptr;
  knots->GetKnots(values);
  const long count = knots->GetNumberOfKnots();
  long span = count - 2;
  for (long j = 0; j + 1 < count; ++j)
    if (values[j] <= across && across < values[j + 1])
    {
      span = j;
      break;
    }
  const bool stripAfter = std::fabs(across - values[span]) <= std::fabs(values[span + 1] - across);
  const double strip[2] = {stripAfter ? across : values[span], stripAfter ? values[span + 1] : across};

  const KORMathVector cross = KORFrFCrossVector(iLine, iLimits, iOrientation, iSide);
  KORSurParam middle;
  iLine->EvalUV(KORCrvParam(0.5, iLimits), KORCrvEvalCommand::EvalPoint, &middle, nullptr, nullptr, nullptr);
  KORMathVector su, sv;
  iSurface->EvalFirstDeriv(middle, su, sv);
  long continuation = cross * (acrossU ? su : sv) >= 0.0 ? 1 : -1;
  if (!stripAfter)
    continuation = -continuation;

  IsoStrip result{KORFrFNurbsBipar(iSurface, nullptr), acrossU ? 2 : 1, continuation};
  KORFrFNurbsBipar& patch = result.patch;
  const bool inside = strip[0] >= acrossBox[0] && strip[1] <= acrossBox[1] && along[0] >= alongBox[0] &&
                      along[1] <= alongBox[1] && along[1] > along[0];
  if (inside)
    patch.ActiveSplit(acrossU ? strip : along, acrossU ? along : strip);
  const long poles = acrossU ? patch.GetNumberOfCPsU() : patch.GetNumberOfCPsV();
  if (poles < iMinAcross)
  {
    if (acrossU)
      patch.IncreaseDegreeU(iMinAcross - poles);
    else
      patch.IncreaseDegreeV(iMinAcross - poles);
  }
  if (reversal * iOrientation == -1)
    patch.Invert(acrossU ? 2 : 1);
  if (!stripAfter)
    patch.Invert(acrossU ? 1 : 2);
  return result;
}

// The knot vector across a comb whose rows are not a strip of a surface: one Bezier arc with a pole per row,
// so that a patch made of the rows and this vector has as many poles across as the comb has rows.
KORKnotVector* TransverseBezierKnots(const KORFrFNurbsMultiForm& iComb)
{
  return new KORKnotVector(std::max(1L, iComb.GetNumberOfForms() - 1));
}

const KORNurbsSurface* NonRationalNurbs(const KORSurface* iSupport)
{
  const auto* nurbs = dynamic_cast<const KORNurbsSurface*>(iSupport);
  return nurbs && !nurbs->IsRational() ? nurbs : nullptr;
}

bool IsIsoLine(const KORPLine* iLine)
{
  const KORIsoParameter iso = iLine->IsIsoParametric();
  return iso == KORIsoParameterU || iso == KORIsoParameterV;
}

void CheckLineInput(const KORGeoFactory* iFactory, const KORPCurve* iLine, const char* iFunction, const char* iType)
{
  KORFrFCombRequire(iFactory, iFunction, "KORGeoFactory");
  KORFrFCombRequire(iLine, iFunction, iType);
  KORFrFCombRequire(iLine->GetSurface(), iFunction, "KORSurface");
}
} // namespace

KORFrFNurbsMultiForm* ExtrapolPeigne(const KORGeoFactory* iFactory, const KORPCurve* iCurve, KORCrvLimits iLimits,
                                     long iOrientation, long iSide, long iExtraction, KORMathVector* iVectors)
{
  CheckLineInput(iFactory, iCurve, "ExtrapolPeigne", "KORPCurve");
  KORMathVector ends[2];
  if (iVectors)
  {
    ends[0] = iVectors[0];
    ends[1] = iVectors[1];
  }
  else
    ends[0] = ends[1] = KORFrFCrossVector(iCurve, iLimits, iOrientation, iSide);
  KORMathVector normal;
  if (PlanarSupportNormal(iCurve->GetSurface(), KORFrFCombResolution(iFactory), normal))
    return EstimerPeigne(iFactory, iCurve, iLimits, iOrientation, ends, &normal);
  if (iExtraction < 0)
    return nullptr;
  KORFrFExtractTangentMultiForm extraction(iCurve, &iLimits, iOrientation, KORFrFCombResolution(iFactory), &ends[0],
                                           &ends[1], nullptr);
  extraction.Run();
  return extraction.GetTangentMultiForm();
}

KORFrFCombMF* ExtrapolCombMF(const KORGeoFactory* iFactory, const KORPCurve* iCurve, KORCrvLimits iLimits,
                             long iOrientation, long iSide, long iExtraction, KORMathVector* iVectors)
{
  return KORFrFCombOf(std::unique_ptr<KORFrFNurbsMultiForm>(
    ExtrapolPeigne(iFactory, iCurve, iLimits, iOrientation, iSide, iExtraction, iVectors)));
}

KORFrFNurbsMultiForm* ExtrairePeigne(const KORGeoFactory* iFactory, const KORPLine* iLine, KORCrvLimits iLimits,
                                     long iOrientation, long iSide, long iRows, KORKnotVector*& oTransverse)
{
  oTransverse = nullptr;
  CheckLineInput(iFactory, iLine, "ExtrairePeigne", "KORPLine");
  const KORSurface* support = iLine->GetSurface();
  if (dynamic_cast<const KORPlane*>(support))
  {
    auto comb = std::unique_ptr<KORFrFNurbsMultiForm>(PeignePlan(iLine, iLimits, iOrientation, iSide, iRows));
    oTransverse = TransverseBezierKnots(*comb);
    return comb.release();
  }
  const KORNurbsSurface* nurbs = NonRationalNurbs(support);
  // Off iso-lines the strip is not defined: the comb is sampled as on any other support.
  if (!nurbs || !IsIsoLine(iLine))
  {
    auto comb = std::unique_ptr<KORFrFNurbsMultiForm>(SampledComb(iFactory, iLine, iLimits, iOrientation, iSide));
    if (comb)
      oTransverse = TransverseBezierKnots(*comb);
    return comb.release();
  }
  const IsoStrip strip = MakeIsoStrip(iFactory, iLine, nurbs, iLimits, iOrientation, iSide, iRows + 1);
  const KORFrFNurbsMultiForm rows(&strip.patch, strip.direction);
  auto comb = std::make_unique<KORFrFNurbsMultiForm>(rows, 1, strip.continuation, iRows >= 2 ? iRows : 1);
  oTransverse = new KORKnotVector(
    *(strip.direction == 2 ? strip.patch.GetKnotVectorU() : strip.patch.GetKnotVectorV()));
  return comb.release();
}

KORFrFNurbsMultiForm* ExtrairePeigne(const KORGeoFactory* iFactory, const KORPLine* iLine, KORCrvLimits iLimits,
                                     long iOrientation, long iSide, long iRows)
{
  KORKnotVector* transverse = nullptr;
  KORFrFNurbsMultiForm* comb = ExtrairePeigne(iFactory, iLine, iLimits, iOrientation, iSide, iRows, transverse);
  delete transverse;
  return comb;
}

KORFrFCombMF* ExtraireCombMF(const KORGeoFactory* iFactory, const KORPLine* iLine, KORCrvLimits iLimits,
                             long iOrientation, long iSide)
{
  CheckLineInput(iFactory, iLine, "ExtraireCombMF", "KORPLine");
  const KORSurface* support = iLine->GetSurface();
  if (dynamic_cast<const KORPlane*>(support))
    return KORFrFCombOf(std::unique_ptr<KORFrFNurbsMultiForm>(PeignePlan(iLine, iLimits, iOrientation, iSide, 2)));
  const KORNurbsSurface* nurbs = NonRationalNurbs(support);
  if (!nurbs || !IsIsoLine(iLine))
    return KORFrFCombOf(
      std::unique_ptr<KORFrFNurbsMultiForm>(SampledComb(iFactory, iLine, iLimits, iOrientation, iSide)));
  const IsoStrip strip = MakeIsoStrip(iFactory, iLine, nurbs, iLimits, iOrientation, iSide, 3);
  std::unique_ptr<KORFrFCombMF> comb(
    KORFrFCombOf(std::make_unique<KORFrFNurbsMultiForm>(&strip.patch, strip.direction)));
  if (strip.continuation == 1)
    return comb.release();
  return comb->ComputeOppositeCombMF();
}

KORPLine* ExtraireIsoPeigne(KORGeoFactory* iFactory, const KORPLine* iLine, KORCrvLimits iLimits, long iOrientation,
                            long iSide, long iRows)
{
  CheckLineInput(iFactory, iLine, "ExtraireIsoPeigne", "KORPLine");
  if (!dynamic_cast<const KORPlane*>(iLine->GetSurface()))
    KORFrFRaise(0x20004, __FILE__, __LINE__, "KORPLine", "KORNurbsSurface", "FrFUtiBipar::ExtraireIsoPeigne");
  std::unique_ptr<KORFrFNurbsMultiForm> comb(PeignePlan(iLine, iLimits, iOrientation, iSide, iRows));
  const KORFrFNurbsBipar patch(comb.get(), 1, 2);
  KORNurbsSurface* surface = patch.ConvertToNurbsSurface(iFactory);
  KORSurLimits limits;
  surface->GetLimits(limits);
  return iFactory->CreatePLine(KORSurParam(0.0, 0.0, limits), KORSurParam(1.0, 0.0, limits), surface);
}
