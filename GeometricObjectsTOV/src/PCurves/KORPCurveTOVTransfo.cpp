#include "KORPCurveTOV.h"

#include "KORAngleWindow.h"
#include "KORCloneManager.h"
#include "KORCrvEvalCommand.h"
#include "KORGeoFactory.h"
#include "KORMathConstants.h"
#include "KORMathDirection.h"
#include "KORMathPoint.h"
#include "KORMathTransformation.h"
#include "KORMathTransformation1D.h"
#include "KORMathTransformation2D.h"
#include "KORMathVector.h"
#include "KORPLine.h"
#include "KORPlane.h"
#include "KORPlaneTOV.h"
#include "KORSetOfCrvParams.h"
#include "KORSurface.h"
#include "KORTOVTypeCodes.h"
#include "KORTransfoManager.h"
#include "Curves/KORCurveServices.h"

#include <cmath>

// Inversion, invariance, transformations and projection of the p-curves.

namespace
{
bool IsIdentity1D(const KORMathTransformation1D& iMap)
{
  return iMap.GetMatrix1D() == 1.0 && iMap.GetVector1D() == 0.0;
}

// The orthogonal projection of space onto the plane through iOrigin of unit normal iNormal.
KORMathTransformation OrthogonalProjection(const KORMathPoint& iOrigin, const KORMathVector& iNormal)
{
  const double n[3] = {iNormal.GetX(), iNormal.GetY(), iNormal.GetZ()};
  const double shift = iNormal * (iOrigin - KORMathO);
  double coef[12];
  for (int column = 0; column < 3; ++column)
    for (int row = 0; row < 3; ++row)
      coef[3 * column + row] = (row == column ? 1.0 : 0.0) - n[row] * n[column];
  for (int row = 0; row < 3; ++row)
    coef[9 + row] = shift * n[row];
  KORMathTransformation projection;
  projection.SetCoef(coef);
  return projection;
}
} // namespace

// --- Inversion ---------------------------------------------------------------------------------

KORCurve::KORSolutionDiagnostic KORPCurveTOV::GetParam(const KORMathPoint& iPoint, KORCrvParam& oParam,
                                                       const KORCrvLimits& iLimits) const
{
  KORSurParam uv;
  if (Support("KORPCurveTOV::GetParam").GetParam(iPoint, uv) == KORSurface::KORNoSolution)
    return KORCurve::KORNoSolution;
  KORCrvParam found;
  const KORCurve::KORSolutionDiagnostic diagnostic = GetParamFromUV(uv, found);
  if (diagnostic == KORCurve::KORNoSolution || diagnostic == KORCurve::KORInfiniteSolutions)
    return diagnostic;
  if (diagnostic == KORCurve::KORSolutionOnSeam)
  {
    KORCrvLimits maxLimits;
    GetMaxLimits(maxLimits);
    double value = 0.0;
    ComputeAngle(found.GetParam(), iLimits.GetLowParam(), maxLimits.GetHighParam() - maxLimits.GetLowParam(), value);
    found.SetParam(value, GetParamReference());
  }
  if (!Contains(found, iLimits, KOREpsg))
    return KORCurve::KORNoSolution;
  oParam = found;
  if (diagnostic == KORCurve::KOROneSolution)
    return KORCurve::KOROneSolution;
  // On the seam only when the limits close the curve.
  const double gap = KORPointAt(*this, iLimits.GetStartParam()).DistanceTo(KORPointAt(*this, iLimits.GetEndParam()));
  return gap < GetResolution() ? KORCurve::KORSolutionOnSeam : KORCurve::KOROneSolution;
}

KORCurve::KORSolutionDiagnostic KORPCurveTOV::GetParam(const KORMathPoint& iPoint, KORCrvParam& oParam) const
{
  KORCrvLimits maxLimits;
  GetMaxLimits(maxLimits);
  return GetParam(iPoint, oParam, maxLimits);
}

// --- Invariance --------------------------------------------------------------------------------

unsigned char KORPCurveTOV::CheckBoundaryCrossing(const KORMathTransformation2D& iTransformation) const
{
  const KORSurface* support = GetSurface();
  if (!support)
    return 1;
  double c[6];
  iTransformation.GetCoef(c);
  const auto keeps = [](double iOne, double iZero1, double iZero2)
  { return std::fabs(iOne - 1.0) <= KOREpsg && std::fabs(iZero1) <= KOREpsg && std::fabs(iZero2) <= KOREpsg; };
  // u' = a u + c v + e, v' = b u + d v + f.
  if (support->IsClosedU() && !keeps(c[0], c[2], c[4]))
    return 0;
  if (support->IsClosedV() && !keeps(c[3], c[1], c[5]))
    return 0;
  return 1;
}

unsigned char KORPCurveTOV::IsInvariant(const KORMathTransformation& iTransformation,
                                        KORMathTransformation1D* oParamMapping) const
{
  if (!KORCurveTOV::IsInvariant(iTransformation, oParamMapping))
    return 0;
  const KORSurface* support = GetSurface();
  if (!support || (!support->IsClosedU() && !support->IsClosedV()))
    return 1;
  KORMathTransformation2D uvMap;
  if (!support->IsInvariant(iTransformation, &uvMap))
    return 0;
  return CheckBoundaryCrossing(uvMap);
}

unsigned char KORPCurveTOV::IsInvariantUV(const KORMathTransformation2D& iTransformation,
                                          KORMathTransformation1D* oParamMapping) const
{
  double ratio = 1.0;
  if (!iTransformation.IsScaling(ratio) || ratio != 1.0)
    return 0;
  if (oParamMapping)
    oParamMapping->SetCoef(1.0, 0.0);
  return 1;
}

// --- Transformations ---------------------------------------------------------------------------

void KORPCurveTOV::Move3D(KORTransfoManager& iManager)
{
  KORSurface* support = GetSurface();
  KORSurface* image = nullptr;
  KORMathTransformation2D* uvMap = nullptr;
  iManager.ComputeUV(support, image, uvMap);
  if (image && image != support)
    SetSurface(image);
  if (uvMap && !IsIdentity2D(*uvMap, 0, nullptr, nullptr))
    ApplyTransformation2D(*uvMap, nullptr);
}

KORGeometry* KORPCurveTOV::CloneAndMove3D(KORTransfoManager& iManager)
{
  KORSurface* image = nullptr;
  KORMathTransformation2D* uvMap = nullptr;
  iManager.ComputeUV(GetSurface(), image, uvMap);
  auto* clone = dynamic_cast<KORGeometry*>(Clone(iManager));
  auto* cloneImpl = clone ? dynamic_cast<KORPCurveTOV*>(GetImpl(clone)) : nullptr;
  if (!cloneImpl)
    return clone;
  if (!uvMap)
  {
    cloneImpl->IsModified();
    return clone;
  }
  if (IsIdentity2D(*uvMap, 0, nullptr, nullptr))
    return clone;
  KORMathTransformation1D paramMap;
  cloneImpl->ApplyTransformation2D(*uvMap, &paramMap);
  if (!IsIdentity1D(paramMap))
    iManager.SetTransfoW(const_cast<KORCurve*>(GetCurveInterface()), paramMap);
  return clone;
}

unsigned char KORPCurveTOV::IsDeepConfused(KORTransfoManager& iManager, const KORGeometry* iOther) const
{
  const auto* other = dynamic_cast<const KORCurve*>(iOther);
  if (!other || !iOther->IsATypeOf(KORCurveType))
    return 0;
  KORMathTransformation* transformation = nullptr;
  iManager.GetMathTransformation(transformation);
  if (!transformation)
    return 0;
  KORMathTransformation1D paramMap;
  if (IsConfused(*transformation, other, &paramMap) != 1)
    return 0;
  // The supports of two confused p-curves go together, when they are images of one another.
  const auto* otherPCurve = dynamic_cast<const KORPCurve*>(iOther);
  KORSurface* support = GetSurface();
  KORSurface* otherSupport = otherPCurve && iOther->IsATypeOf(KORPCurveType) ? otherPCurve->GetSurface() : nullptr;
  if (support && otherSupport && support != otherSupport && support->IsConfused(*transformation, otherSupport, nullptr))
    iManager.Add(support, otherSupport);
  iManager.SetTransfoW(const_cast<KORCurve*>(GetCurveInterface()), paramMap);
  return 1;
}

KORPCurve::KORCreationDiagnostic KORPCurveTOV::CreateEquivalentPCurve(KORMathTransformation2D* iTransformation,
                                                                      KORSurface* iSurface, KORPCurve*& oPCurve,
                                                                      KORMathTransformation1D& oParamMapping) const
{
  oParamMapping.SetCoef(1.0, 0.0);
  KORCloneManager manager(GetFactory(), KORCloneManager::KORCloneDuplicateAll);
  KORSurface* support = GetSurface();
  if (support && iSurface)
    manager.Add(support, iSurface);
  auto* self = static_cast<KORITOVObject*>(GetInterface());
  manager.Add(self, nullptr);
  manager.Run();
  KORITOVObject* image = manager.ReadImage(self);
  auto* imageImpl = image && image != self ? dynamic_cast<KORPCurveTOV*>(GetImpl(image)) : nullptr;
  if (!imageImpl)
    return KORPCurve::KORCreationFailed;
  oPCurve = dynamic_cast<KORPCurve*>(image);
  if (iTransformation && !IsIdentity2D(*iTransformation, 0, nullptr, nullptr))
    imageImpl->ApplyTransformation2D(*iTransformation, &oParamMapping);
  return KORPCurve::KORCreationDone;
}

// --- Projection onto a plane -------------------------------------------------------------------

KORCurve::KORProjectionDiagnostic KORPCurveTOV::CreateProjection(KORPlane* iPlane, KORPCurve*& oPCurve,
                                                                 KORSetOfCrvParams* iParams,
                                                                 KORSetOfCrvParams* oImageParams) const
{
  KORSurface* support = GetSurface();
  auto* supportPlane = dynamic_cast<KORPlane*>(support);
  if (!iPlane || !supportPlane || !support->IsATypeOf(KORPlaneTOVConstants.typeCode))
    return KORCurveTOV::CreateProjection(iPlane, oPCurve, iParams, oImageParams);
  KORMathPoint supportOrigin;
  KORMathVector supportNormal;
  supportPlane->GetNormal(supportOrigin, supportNormal);
  KORMathPoint targetOrigin;
  KORMathVector targetNormal;
  iPlane->GetNormal(targetOrigin, targetNormal);

  // A support standing perpendicular to the target projects onto a segment.
  if (supportNormal.IsOrthogonal(targetNormal))
  {
    KORCrvParam ends[2];
    if (iParams && iParams->GetNumberOfPoints() >= 2)
    {
      iParams->GetPoint(0, ends[0]);
      iParams->GetPoint(iParams->GetNumberOfPoints() - 1, ends[1]);
    }
    else
    {
      GetStartLimit(ends[0]);
      GetEndLimit(ends[1]);
    }
    const KORMathPoint points[2] = {KORPointAt(*this, ends[0]), KORPointAt(*this, ends[1])};
    if (points[0].DistanceTo(points[1]) < GetResolution())
      return KORCurve::KORProjectionDegenerateMap;
    KORSurParam planeEnds[2];
    if (iPlane->GetParam(points[0], planeEnds[0]) != KORSurface::KORNoSolution &&
        iPlane->GetParam(points[1], planeEnds[1]) != KORSurface::KORNoSolution)
    {
      if (!iPlane->Compare(planeEnds[0], planeEnds[1]))
        return KORCurve::KORProjectionCoincidentEnds;
      KORPLine* line = iPlane->GetContainer()->CreatePLine(planeEnds[0], planeEnds[1], iPlane);
      oPCurve = line;
      if (iParams && oImageParams)
      {
        const long count = iParams->GetNumberOfPoints();
        oImageParams->SetNumberOfPoints(count);
        oImageParams->SetReference(line->GetParamReference());
        for (long i = 0; i < count; ++i)
        {
          KORCrvParam param;
          iParams->GetPoint(i, param);
          KORCrvParam image;
          line->GetParam(KORPointAt(*this, param), image);
          oImageParams->SetPoint(i, image);
        }
      }
      return KORCurve::KORProjectionDone;
    }
  }
  else
  {
    // The support maps onto the target by the orthogonal projection: the same curve through the map
    // of their parameter planes.
    const KORMathTransformation projection = OrthogonalProjection(targetOrigin, KORMathDirection(targetNormal));
    KORMathTransformation2D uvMap;
    KORMathTransformation1D paramMap;
    if (support->IsConfused(projection, iPlane, &uvMap) &&
        CreateEquivalentPCurve(&uvMap, iPlane, oPCurve, paramMap) == KORPCurve::KORCreationDone)
    {
      if (iParams && oImageParams)
      {
        const long count = iParams->GetNumberOfPoints();
        oImageParams->SetNumberOfPoints(count);
        oImageParams->SetReference(oPCurve->GetParamReference());
        for (long i = 0; i < count; ++i)
        {
          KORCrvParam param;
          iParams->GetPoint(i, param);
          oImageParams->SetPoint(i, KORCrvParam(paramMap.Apply(param.GetParam()), oPCurve->GetParamReference()));
        }
      }
      return KORCurve::KORProjectionDone;
    }
  }
  return KORCurveTOV::CreateProjection(iPlane, oPCurve, iParams, oImageParams);
}
