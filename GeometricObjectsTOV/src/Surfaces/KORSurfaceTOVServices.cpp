#include "KORSurfaceTOV.h"

#include "Curves/KORCurveServices.h"
#include "Geometry/KORGeometricTests.h"
#include "KORGeoFactory.h"
#include "KORGeoThrow.h"
#include "KORLinearTransfoSurface.h"
#include "KORMK_CHECKUP.h"
#include "KORMathConstants.h"
#include "KORMathDirection.h"
#include "KORMathFunctionXY.h"
#include "KORMathGridOfPoints.h"
#include "KORMathNormal.h"
#include "KORMathPoint.h"
#include "KORMathPoint2D.h"
#include "KORMathTransformation.h"
#include "KORMathTransformation2D.h"
#include "KORMathVector.h"
#include "KORProcOffsetSurface.h"
#include "KORString.h"
#include "KORSurEvalCommand.h"
#include "KORSurEvalLocal.h"
#include "KORSurEvalResult.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"
#include "KORSurfaceGrid.h"
#include "KORTOVCheck.h"
#include "KORTOVOutput.h"
#include "KORTOVTypeCodes.h"
#include "KORTransfoManager.h"
#include "KORWriteUneSeuleFois.h"

#include <atomic>
#include <cmath>

// Evaluations and geometric tests of KORSurfaceTOV built on the concrete class's evaluators:
// normals, local and multiple evaluation, invariance, confusion, copies, offsets, check-up.

namespace
{
// Thresholds of a regular normal: |Su|^2, |Sv|^2 and |Su ^ Sv|^2 / (|Su|^2 + |Sv|^2 + 1).
constexpr double kSurfaceNormalThreshold = 1e-12;
// Shift of a fallback normal evaluated on the limits.
constexpr double kSurfaceNormalShift = 0.001;
// Samples of the invariance test, and those that give the parameter map.
constexpr int kSurfaceInvarianceSamples = 10;
constexpr int kSurfaceInvarianceMapSamples = 3;

void SetSurfaceIdentity(KORMathTransformation2D* oMapping)
{
  if (oMapping)
    *oMapping = KORMathTransformation2D(1.0, 0.0, 0.0, 1.0, 0.0, 0.0);
}
} // namespace

// --- Normals -----------------------------------------------------------------------------------

void KORSurfaceTOV::EvalNormal(const KORSurParam& iParam, KORMathDirection& oNormal) const
{
  KORMathVector su;
  KORMathVector sv;
  EvalFirstDeriv(iParam, su, sv);
  const KORMathVector normal = su ^ sv;
  const double a = su.SquareNorm();
  const double b = sv.SquareNorm();
  if (a >= kSurfaceNormalThreshold && b >= kSurfaceNormalThreshold &&
      normal.SquareNorm() >= kSurfaceNormalThreshold * (a + b + 1.0))
  {
    oNormal = KORMathDirection(normal);
    return;
  }
  FallbackNormal(iParam, su, sv, oNormal);
}

void KORSurfaceTOV::FallbackNormal(const KORSurParam& iParam, const KORMathVector& iSu, const KORMathVector& iSv,
                                   KORMathDirection& oNormal) const
{
  EquationLock lock(*this);
  const KORMathFunctionXY* equations[3] = {nullptr, nullptr, nullptr};
  GetGlobalEquation(equations[0], equations[1], equations[2]);
  KORSurLimits limits;
  GetLimits(limits);
  double uMin = 0.0;
  double vMin = 0.0;
  double uMax = 0.0;
  double vMax = 0.0;
  limits.GetExtremities(uMin, vMin, uMax, vMax);
  const KORMathNormal evaluator(equations[0], equations[1], equations[2], 0.5 * (uMin + uMax), 0.5 * (vMin + vMax));

  double u = 0.0;
  double v = 0.0;
  iParam.GetParams(u, v);
  const bool vanishingU = iSu.SquareNorm() < kSurfaceNormalThreshold;
  const bool vanishingV = !vanishingU && iSv.SquareNorm() < kSurfaceNormalThreshold;
  const KORMathVector su = vanishingU ? KORMathVector() : iSu;
  const KORMathVector sv = vanishingV ? KORMathVector() : iSv;
  KORMathVector normal;
  if (!evaluator.EvalNormal(u, v, normal, su, sv))
  {
    if (u == uMin)
      u += kSurfaceNormalShift;
    else if (u == uMax)
      u -= kSurfaceNormalShift;
    if (v == vMin)
      v += kSurfaceNormalShift;
    else if (v == vMax)
      v -= kSurfaceNormalShift;
    evaluator.EvalNormal(u, v, normal);
  }
  oNormal = KORMathDirection(normal);
}

KORMathDirection KORSurfaceTOV::EvalNormal(const KORSurParam& iParam) const
{
  static std::atomic<bool> warned{false};
  KORWriteUneSeuleFois(warned, "Warning. Ne plus utiliser KORMathDirection KORSurfaceTOV::EvalNormal(...) . "
                               "Remplacer par void KORSurfaceTOV::EvalNormal(...) .");
  KORMathDirection normal;
  EvalNormal(iParam, normal);
  return normal;
}

// --- Local and multiple evaluation -------------------------------------------------------------

void KORSurfaceTOV::EvalLocal(const KORSurParam& iParam, const KORSurEvalCommand& iCommand,
                              KORSurEvalLocal& oResult) const
{
  oResult.SetCommand(iCommand);
  if (iCommand.IsSetToEvalPoint())
  {
    KORMathPoint point;
    EvalPoint(iParam, point);
    oResult.SetPoint(point);
  }
  if (iCommand.IsSetToEvalNormal())
  {
    KORMathDirection normal;
    EvalNormal(iParam, normal);
    oResult.SetNormal(normal);
  }
  if (iCommand.IsSetToEvalFirstDeriv())
  {
    KORMathVector du;
    KORMathVector dv;
    EvalFirstDeriv(iParam, du, dv);
    oResult.SetFirstDerivU(du);
    oResult.SetFirstDerivV(dv);
  }
  if (iCommand.IsSetToEvalSecondDeriv())
  {
    KORMathVector duu;
    KORMathVector duv;
    KORMathVector dvv;
    EvalSecondDeriv(iParam, duu, duv, dvv);
    oResult.SetSecondDerivU2(duu);
    oResult.SetSecondDerivUV(duv);
    oResult.SetSecondDerivV2(dvv);
  }
  if (iCommand.IsSetToEvalThirdDeriv())
  {
    KORMathVector duuu;
    KORMathVector duuv;
    KORMathVector duvv;
    KORMathVector dvvv;
    EvalThirdDeriv(iParam, duuu, duuv, duvv, dvvv);
    oResult.SetThirdDerivU3(duuu);
    oResult.SetThirdDerivU2V(duuv);
    oResult.SetThirdDerivUV2(duvv);
    oResult.SetThirdDerivV3(dvvv);
  }
}

void KORSurfaceTOV::EvalMultiple(const KORSurLimits& iLimits, long iNbPointsU, long iNbPointsV,
                                 const KORSurEvalCommand& iCommand, KORSurEvalResult& oResult) const
{
  oResult.SetCommand(iCommand);
  oResult.SetNumberOfPoints(iNbPointsU, iNbPointsV);
  double uLow = 0.0;
  double vLow = 0.0;
  double uHigh = 0.0;
  double vHigh = 0.0;
  iLimits.GetExtremities(uLow, vLow, uHigh, vHigh);
  for (long i = 0; i < iNbPointsU; ++i)
  {
    const double u = KORSurfaceGridValue(uLow, uHigh, iNbPointsU, i);
    for (long j = 0; j < iNbPointsV; ++j)
    {
      KORSurParam param;
      CreateParam(u, KORSurfaceGridValue(vLow, vHigh, iNbPointsV, j), param);
      KORSurEvalLocal local;
      EvalLocal(param, iCommand, local);
      oResult.SetLocalResult(i, j, local);
    }
  }
}

void KORSurfaceTOV::Eval(const KORSurLimits& iLimits, long iOptions, KORMathGridOfPoints* oPoints,
                         KORMathGridOfVectors* oFirst, KORMathGridOfVectors* oSecond) const
{
  long nbU = 0;
  long nbV = 0;
  CheckEvalPointsCount(iOptions, oPoints, oFirst, oSecond, nbU, nbV);
  if (nbU < 1 || nbV < 1)
    return;
  EvalGrid(iLimits, iOptions, nbU, nbV, oPoints, oFirst, oSecond);
}

void KORSurfaceTOV::EvalGrid(const KORSurLimits& iLimits, long iOptions, long iNbU, long iNbV,
                             KORMathGridOfPoints* oPoints, KORMathGridOfVectors* oFirst,
                             KORMathGridOfVectors* oSecond) const
{
  double uLow = 0.0;
  double vLow = 0.0;
  double uHigh = 0.0;
  double vHigh = 0.0;
  iLimits.GetExtremities(uLow, vLow, uHigh, vHigh);
  const bool points = (iOptions & 1) && oPoints;
  const bool first = (iOptions & 2) && oFirst;
  const bool second = (iOptions & 4) && oSecond;
  for (long j = 0; j < iNbV; ++j)
  {
    const double v = KORSurfaceGridValue(vLow, vHigh, iNbV, j);
    for (long i = 0; i < iNbU; ++i)
    {
      KORSurParam param;
      CreateParam(KORSurfaceGridValue(uLow, uHigh, iNbU, i), v, param);
      const long node = i + j * iNbU;
      if (points && i < oPoints->GetNumberOfRows() && j < oPoints->GetNumberOfColumns())
      {
        KORMathPoint point;
        EvalPoint(param, point);
        oPoints->SetPoint(point, i, j);
      }
      if (first)
      {
        KORMathVector du;
        KORMathVector dv;
        EvalFirstDeriv(param, du, dv);
        KORSetGridVector(oFirst, 2 * node, du);
        KORSetGridVector(oFirst, 2 * node + 1, dv);
      }
      if (second)
      {
        KORMathVector duu;
        KORMathVector duv;
        KORMathVector dvv;
        EvalSecondDeriv(param, duu, duv, dvv);
        KORSetGridVector(oSecond, 3 * node, duu);
        KORSetGridVector(oSecond, 3 * node + 1, duv);
        KORSetGridVector(oSecond, 3 * node + 2, dvv);
      }
    }
  }
}

// --- Invariance and confusion ------------------------------------------------------------------

unsigned char KORSurfaceTOV::IsInvariant(const KORMathTransformation& iTransformation,
                                         KORMathTransformation2D* oMapping) const
{
  double ratio = 1.0;
  if (KORIsExactIdentity(iTransformation, ratio))
  {
    SetSurfaceIdentity(oMapping);
    return 1;
  }
  if (!HasImplicitEquation())
    return 0;
  const double k = std::fabs(ratio);
  KORSurLimits maxLimits;
  GetMaxLimits(maxLimits);
  KORMathPoint2D sources[kSurfaceInvarianceMapSamples];
  KORMathPoint2D images[kSurfaceInvarianceMapSamples];
  for (int i = 0; i < kSurfaceInvarianceSamples; ++i)
  {
    const double e = 0.05 + 0.1 * i;
    const KORSurParam param(e, 0.5 - 2.0 * (e - 0.5) * (e - 0.5), maxLimits);
    KORMathPoint point;
    EvalPoint(param, point);
    const KORMathPoint moved = iTransformation.Apply(point);
    KORSurParam image;
    if (GetParam(moved, image) != KORSurface::KOROneSolution)
      return 0;
    KORMathPoint found;
    EvalPoint(image, found);
    const double size = (moved - KORMathO).SquareNorm();
    if ((moved - found).SquareNorm() > (k * k * size + 1.0) * KORSquareEpsg)
      return 0;
    if (i < kSurfaceInvarianceMapSamples)
    {
      sources[i] = KORMathPoint2D(param.GetParamU(), param.GetParamV());
      images[i] = KORMathPoint2D(image.GetParamU(), image.GetParamV());
    }
  }
  if (oMapping)
    oMapping->SetFromPoints(sources, images);
  return 1;
}

unsigned char KORSurfaceTOV::IsConfused(const KORMathTransformation& iTransformation, const KORSurface* iOther,
                                        KORMathTransformation2D* oMapping) const
{
  double ratio = 1.0;
  if (iOther != GetSurfaceInterface() || !KORIsExactIdentity(iTransformation, ratio))
    return 0;
  SetSurfaceIdentity(oMapping);
  return 1;
}

unsigned char KORSurfaceTOV::IsDeepConfused(KORTransfoManager& iManager, const KORGeometry* iOther) const
{
  const KORSurface* other = dynamic_cast<const KORSurface*>(iOther);
  if (!other || !iOther->IsATypeOf(KORSurfaceType))
    return 0;
  KORMathTransformation* transformation = nullptr;
  iManager.GetMathTransformation(transformation);
  if (!transformation)
    return 0;
  KORMathTransformation2D map;
  const unsigned char confused = IsConfused(*transformation, other, &map);
  if (confused)
    iManager.SetTransfoUV(const_cast<KORSurface*>(GetSurfaceInterface()), map);
  return confused;
}

// --- Copies and offsets ------------------------------------------------------------------------

KORGeoFactory* KORSurfaceTOV::CopyTarget(KORTransfoManager& iManager, const char* iMethod,
                                         KORGeometry*& oLinearImage) const
{
  oLinearImage = nullptr;
  KORMathTransformation* transformation = nullptr;
  iManager.GetMathTransformation(transformation);
  if (!transformation)
    KORGeoThrowInternalError(0x20008, iMethod);
  KORGeoFactory* target = iManager.GetFactory();
  if (!target)
    target = GetContainer();
  if (iManager.IsSimilitude(nullptr))
    return target;
  oLinearImage = target->CreateLinearTransfoSurface(*transformation, const_cast<KORSurface*>(GetSurfaceInterface()));
  return nullptr;
}

KORGeometry* KORSurfaceTOV::CloneAndMove3D(KORTransfoManager& iManager)
{
  KORGeometry* linearImage = nullptr;
  if (!CopyTarget(iManager, "KORSurfaceTOV::CloneAndMove3D", linearImage))
    return linearImage;
  KORITOVObject* copy = Clone(iManager);
  KORTOVObject* copyImpl = KORTOVObject::GetImpl(copy);
  try
  {
    copyImpl->Move3D(iManager);
  }
  catch (...)
  {
    // The copy that cannot be moved does not stay in the target factory.
    if (KORGeoFactory* target = copyImpl->GetContainer())
      target->Remove(copy, KORITOVContainer::KORRemoveObjectOnly);
    throw;
  }
  return dynamic_cast<KORGeometry*>(copy);
}

KORSurface* KORSurfaceTOV::CreateOffset(KORGeoFactory* iFactory, const double& iOffset, const KORSurLimits& iLimits,
                                        KORMathTransformation2D*& oMapping) const
{
  oMapping = nullptr;
  KORSurLimits maxLimits;
  GetMaxLimits(maxLimits);
  if (!maxLimits.IsContaining(iLimits))
    KORGeoThrowIntError(13, "GeoObIntBadGeometry", "(CreateOffset)");
  return iFactory->CreateProcOffsetSurface(iOffset, const_cast<KORSurface*>(GetSurfaceInterface()), iLimits);
}

// --- Check-up ----------------------------------------------------------------------------------

void KORSurfaceTOV::CheckUp(KORMK_CHECKUP* iRun)
{
  if (HasBeenCheckup())
    return;
  try
  {
    KORSurLimits maxLimits;
    GetMaxLimits(maxLimits);
    const KORSurParam middle(0.5, 0.5, maxLimits);
    KORSurLimits patch;
    GetInternalMaxLimits(middle.GetPatchNumberU(), middle.GetPatchNumberV(), patch);
    const KORSurParam mid(0.5, 0.5, patch);
    KORMathVector su;
    KORMathVector sv;
    EvalFirstDeriv(mid, su, sv);
    const KORMathVector cross = KORMathDirection(su) ^ KORMathDirection(sv);
    KORMathDirection normal(1.0, 0.0, 0.0);
    EvalNormal(mid, normal);
    if (cross * normal >= 0.0)
      return;
    KORMathPoint point;
    EvalPoint(mid, point);
    const KORString texts[9] = {KORCurveServices::Number(normal.GetX()), KORCurveServices::Number(normal.GetY()),
                                KORCurveServices::Number(normal.GetZ()), KORCurveServices::Number(cross.GetX()),
                                KORCurveServices::Number(cross.GetY()), KORCurveServices::Number(cross.GetZ()),
                                KORCurveServices::Number(point.GetX()), KORCurveServices::Number(point.GetY()),
                                KORCurveServices::Number(point.GetZ())};
    if (!iRun)
      return;
    const double resolution = GetResolution(KORResolutionC0);
    if (cross.Norm() > resolution && normal.Norm() > resolution)
      iRun->Offense(KORTOVCheck::Incoherent, this, "EvalNormal", "Mismatch", 0, nullptr, 0, nullptr, 9, texts, 0);
    else
      iRun->Warning(this, "EvalNormal", "Mismatch", 0, nullptr, 0, nullptr, 9, texts);
  }
  catch (const KORError& iError)
  {
    KORTOVOutput::_std_err << iError.GetNLSMessage().c_str() << KORTOVOutput::endl;
    KORTOVOutput::_std_err.flush();
    if (iRun)
      iRun->Offense(KORTOVCheck::Incoherent, this, "IsDefined", "Aborted", 0, nullptr, 0, nullptr, 0, nullptr, 0);
  }
}
