#include "KORForeignSurfaceData.h"

#include "Attributes/KORCreateNoAttribute.h"
#include "KORComputeSurfaceBox.h"
#include "KORGeoFactory.h"
#include "KORGeoThrow.h"
#include "KORMathBox.h"
#include "KORMathFunctionXY.h"
#include "KORMathGridOfPoints.h"
#include "KORMathGridOfVectors.h"
#include "KORMathIntervalND.h"
#include "KORMathPoint.h"
#include "KORMathVector.h"
#include "KORPLine.h"
#include "KORSurEvalCommand.h"
#include "KORSurEvalLocal.h"
#include "KORSurEvalResult.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"
#include "KORSurParamRefMonoPatch.h"
#include "KORSurParamRefToSurface.h"

#include <cmath>
#include <cstddef>
#include <vector>

constinit const KORTOVAttrId KORForeignSurfaceData::_UAID("KORForeignSurfaceData", "InternalTOVAttr",
                                                          &KORForeignGeometryData::_UAID, 1);
KORTOVAttributeDef* KORForeignSurfaceData::KORForeignSurfaceDataDef = KORForeignSurfaceData::Definition();

namespace
{
constexpr const char* kForeignSurfaceDataSource = "GeometricObjects\\GeometricImpl.m\\src\\KORForeignSurfaceData";

[[noreturn]] void RaiseNotOffered(const char* iOperation, int iLine)
{
  KORGeoThrowAt(KORGeometricObjectsInternalError(0x20008), kForeignSurfaceDataSource, iLine, iOperation);
}

// The three coordinate functions of a patch, or of the whole surface.
struct SurfaceEquations
{
  const KORMathFunctionXY* f[3] = {nullptr, nullptr, nullptr};
};

// The orders of the math functions a surface command needs: the value for the point, the first
// derivatives for themselves and for the normal, the second derivatives; never the third.
long OrdersOf(const KORSurEvalCommand& iCommand)
{
  return (iCommand.IsSetToEvalPoint() ? KORMathFunctionXY::OptionValue : 0) |
         (iCommand.IsSetToEvalFirstDeriv() || iCommand.IsSetToEvalNormal() ? KORMathFunctionXY::OptionFirstDeriv : 0) |
         (iCommand.IsSetToEvalSecondDeriv() ? KORMathFunctionXY::OptionSecondDeriv : 0);
}

// du x dv made unit; the zero vector where it vanishes.
KORMathVector UnitNormal(const double* iDu, const double* iDv)
{
  const double n[3] = {iDu[1] * iDv[2] - iDu[2] * iDv[1], iDu[2] * iDv[0] - iDu[0] * iDv[2],
                       iDu[0] * iDv[1] - iDu[1] * iDv[0]};
  const double length = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
  return length > 0.0 ? KORMathVector(n[0] / length, n[1] / length, n[2] / length) : KORMathVector(0.0, 0.0, 0.0);
}
} // namespace

KORTOVAttributeDef* KORForeignSurfaceData::Definition()
{
  static KORTOVAttributeDef* const def =
    (KORForeignGeometryData::Definition(), LoadAttributeDef(&_UAID, &KORCreateNoAttribute));
  return def;
}

KORForeignSurfaceData::KORForeignSurfaceData(const KORForeignSurfaceData& iOther) : KORForeignGeometryData(iOther) {}

KORForeignSurfaceData& KORForeignSurfaceData::operator=(const KORForeignSurfaceData& iOther)
{
  KORForeignGeometryData::operator=(iOther);
  return *this;
}

KORForeignSurfaceData::~KORForeignSurfaceData() { delete _reference; }

KORTOVAttributeDef* KORForeignSurfaceData::GetAttributeDef() const { return Definition(); }
const KORTOVAttrId* KORForeignSurfaceData::GetTOVAttrId() const { return &_UAID; }

KORSurface* KORForeignSurfaceData::GetOwnerSurface() const
{
  KORSurface* surface = dynamic_cast<KORSurface*>(GetOwner("KORForeignSurfaceData"));
  if (!surface)
    KORGeoThrowAt(KORGeometricObjectsInternalError(0x20007), kForeignSurfaceDataSource, __LINE__, "owner",
                  "KORSurface");
  return surface;
}

const KORSurParamReference* KORForeignSurfaceData::GetParamReference() const
{
  if (_reference)
    return _reference;
  const KORSurface* owner = dynamic_cast<const KORSurface*>(GetInterface());
  if (owner && owner->GetKnotVectorU() && owner->GetKnotVectorV())
    _reference = new KORSurParamRefToSurface(owner);
  else
    _reference = new KORSurParamRefMonoPatch();
  return _reference;
}

KORCurve* KORForeignSurfaceData::ExtractIsoParametricCurve(KORIsoParameter iIso, const KORSurParam& iParam,
                                                           KORGeoFactory* iFactory) const
{
  if (iIso != KORIsoParameterU && iIso != KORIsoParameterV)
    return nullptr;
  if (!iFactory)
    KORGeoThrowAt(KORGeometricObjectsInputError(0x20001), kForeignSurfaceDataSource, __LINE__, "factory");
  KORSurLimits limits;
  GetLimits(limits);
  KORSurParam start;
  KORSurParam end;
  limits.GetExtremities(start, end);
  for (KORSurParam* extremity : {&start, &end})
  {
    if (iIso == KORIsoParameterU)
    {
      extremity->SetLocalParamU(iParam.GetLocalParamU());
      extremity->SetPatchNumberU(iParam.GetPatchNumberU());
    }
    else
    {
      extremity->SetLocalParamV(iParam.GetLocalParamV());
      extremity->SetPatchNumberV(iParam.GetPatchNumberV());
    }
  }
  return iFactory->CreatePLine(start, end, GetOwnerSurface());
}

void KORForeignSurfaceData::EvalPoint(const KORSurParam& iParam, KORMathPoint& oPoint) const
{
  SurfaceEquations equations;
  GetOwnerSurface()->GetEquation(iParam.GetPatchNumberU(), iParam.GetPatchNumberV(), equations.f[0],
                                 equations.f[1], equations.f[2]);
  const double u = iParam.GetLocalParamU();
  const double v = iParam.GetLocalParamV();
  oPoint.SetCoord(equations.f[0]->Eval(u, v), equations.f[1]->Eval(u, v), equations.f[2]->Eval(u, v));
}

void KORForeignSurfaceData::EvalFirstDeriv(const KORSurParam& iParam, KORMathVector& oDu, KORMathVector& oDv) const
{
  SurfaceEquations e;
  GetOwnerSurface()->GetEquation(iParam.GetPatchNumberU(), iParam.GetPatchNumberV(), e.f[0], e.f[1], e.f[2]);
  const double u = iParam.GetLocalParamU();
  const double v = iParam.GetLocalParamV();
  oDu.SetCoord(e.f[0]->EvalFirstDerivX(u, v), e.f[1]->EvalFirstDerivX(u, v), e.f[2]->EvalFirstDerivX(u, v));
  oDv.SetCoord(e.f[0]->EvalFirstDerivY(u, v), e.f[1]->EvalFirstDerivY(u, v), e.f[2]->EvalFirstDerivY(u, v));
}

void KORForeignSurfaceData::EvalSecondDeriv(const KORSurParam& iParam, KORMathVector& oDuu, KORMathVector& oDuv,
                                            KORMathVector& oDvv) const
{
  SurfaceEquations e;
  GetOwnerSurface()->GetEquation(iParam.GetPatchNumberU(), iParam.GetPatchNumberV(), e.f[0], e.f[1], e.f[2]);
  const double u = iParam.GetLocalParamU();
  const double v = iParam.GetLocalParamV();
  oDuu.SetCoord(e.f[0]->EvalSecondDerivX2(u, v), e.f[1]->EvalSecondDerivX2(u, v), e.f[2]->EvalSecondDerivX2(u, v));
  oDuv.SetCoord(e.f[0]->EvalSecondDerivXY(u, v), e.f[1]->EvalSecondDerivXY(u, v), e.f[2]->EvalSecondDerivXY(u, v));
  oDvv.SetCoord(e.f[0]->EvalSecondDerivY2(u, v), e.f[1]->EvalSecondDerivY2(u, v), e.f[2]->EvalSecondDerivY2(u, v));
}

void KORForeignSurfaceData::EvalThirdDeriv(const KORSurParam& iParam, KORMathVector& oDuuu, KORMathVector& oDuuv,
                                           KORMathVector& oDuvv, KORMathVector& oDvvv) const
{
  SurfaceEquations e;
  GetOwnerSurface()->GetEquation(iParam.GetPatchNumberU(), iParam.GetPatchNumberV(), e.f[0], e.f[1], e.f[2]);
  const double u = iParam.GetLocalParamU();
  const double v = iParam.GetLocalParamV();
  oDuuu.SetCoord(e.f[0]->EvalThirdDerivX3(u, v), e.f[1]->EvalThirdDerivX3(u, v), e.f[2]->EvalThirdDerivX3(u, v));
  oDuuv.SetCoord(e.f[0]->EvalThirdDerivX2Y(u, v), e.f[1]->EvalThirdDerivX2Y(u, v), e.f[2]->EvalThirdDerivX2Y(u, v));
  oDuvv.SetCoord(e.f[0]->EvalThirdDerivXY2(u, v), e.f[1]->EvalThirdDerivXY2(u, v), e.f[2]->EvalThirdDerivXY2(u, v));
  oDvvv.SetCoord(e.f[0]->EvalThirdDerivY3(u, v), e.f[1]->EvalThirdDerivY3(u, v), e.f[2]->EvalThirdDerivY3(u, v));
}

void KORForeignSurfaceData::EvalLocal(const KORSurParam& iParam, const KORSurEvalCommand& iCommand,
                                      KORSurEvalLocal& oResult) const
{
  SurfaceEquations e;
  GetOwnerSurface()->GetEquation(iParam.GetPatchNumberU(), iParam.GetPatchNumberV(), e.f[0], e.f[1], e.f[2]);
  const long orders = OrdersOf(iCommand);
  oResult.SetCommand(iCommand);
  // Triples in the order point, du, dv, duu, duv, dvv.
  double values[6][3] = {};
  for (int c = 0; c < 3; ++c)
    e.f[c]->Eval(iParam.GetLocalParamU(), iParam.GetLocalParamV(), orders, &values[0][c], &values[1][c],
                 &values[2][c], &values[3][c], &values[4][c], &values[5][c]);
  using Command = KORSurEvalCommand;
  const Command::Evaluations kinds[6] = {Command::Point,         Command::FirstDerivU,   Command::FirstDerivV,
                                         Command::SecondDerivU2, Command::SecondDerivUV, Command::SecondDerivV2};
  const long needed[6] = {KORMathFunctionXY::OptionValue,       KORMathFunctionXY::OptionFirstDeriv,
                          KORMathFunctionXY::OptionFirstDeriv,  KORMathFunctionXY::OptionSecondDeriv,
                          KORMathFunctionXY::OptionSecondDeriv, KORMathFunctionXY::OptionSecondDeriv};
  for (int k = 0; k < 6; ++k)
    if (orders & needed[k])
      oResult.SetValue(kinds[k], values[k]);
  if (iCommand.IsSetToEvalNormal())
  {
    double normal[3];
    UnitNormal(values[1], values[2]).GetCoord(normal);
    oResult.SetValue(Command::Normal, normal);
  }
}

void KORForeignSurfaceData::EvalMultiple(const KORSurLimits& iLimits, long iNbU, long iNbV,
                                         const KORSurEvalCommand& iCommand, KORSurEvalResult& oResult) const
{
  SurfaceEquations e;
  GetOwnerSurface()->GetGlobalEquation(e.f[0], e.f[1], e.f[2]);
  const long nbU = iNbU > 0 ? iNbU : 0;
  const long nbV = iNbV > 0 ? iNbV : 0;
  const long orders = OrdersOf(iCommand);
  const std::size_t count = static_cast<std::size_t>(nbU) * static_cast<std::size_t>(nbV);
  // Per result (point, du, dv, duu, duv, dvv), three runs of count values: x, y and z.
  std::vector<double> work(18 * count);
  const auto run = [&work, count](int iKind, int iCoordinate)
  { return work.data() + static_cast<std::size_t>(3 * iKind + iCoordinate) * count; };
  if (count > 0)
  {
    double uMin = 0.0, vMin = 0.0, uMax = 0.0, vMax = 0.0;
    iLimits.GetExtremities(uMin, vMin, uMax, vMax);
    const double mins[] = {uMin, vMin};
    const double maxs[] = {uMax, vMax};
    const KORMathIntervalND box(2, mins, maxs);
    const long counts[] = {nbU, nbV};
    for (int c = 0; c < 3; ++c)
      e.f[c]->Eval(box, counts, orders, run(0, c), run(1, c), run(2, c), run(3, c), run(4, c), run(5, c));
  }
  oResult.SetCommand(iCommand);
  oResult.SetNumberOfPoints(nbU, nbV);
  const auto triple = [&run](int iKind, std::size_t iIndex, double* oXYZ)
  {
    for (int c = 0; c < 3; ++c)
      oXYZ[c] = run(iKind, c)[iIndex];
  };
  for (long i = 0; i < nbU; ++i)
    for (long j = 0; j < nbV; ++j)
    {
      const std::size_t k = static_cast<std::size_t>(i * nbV + j);
      double xyz[6][3];
      for (int kind = 0; kind < 6; ++kind)
        triple(kind, k, xyz[kind]);
      if (iCommand.IsSetToEvalPoint())
        oResult.GetPoints().SetPoint(KORMathPoint(xyz[0][0], xyz[0][1], xyz[0][2]), i, j);
      if (iCommand.IsSetToEvalFirstDeriv())
      {
        oResult.GetFirstDerivU().SetVector(KORMathVector(xyz[1][0], xyz[1][1], xyz[1][2]), i, j);
        oResult.GetFirstDerivV().SetVector(KORMathVector(xyz[2][0], xyz[2][1], xyz[2][2]), i, j);
      }
      if (iCommand.IsSetToEvalSecondDeriv())
      {
        oResult.GetSecondDerivU2().SetVector(KORMathVector(xyz[3][0], xyz[3][1], xyz[3][2]), i, j);
        oResult.GetSecondDerivUV().SetVector(KORMathVector(xyz[4][0], xyz[4][1], xyz[4][2]), i, j);
        oResult.GetSecondDerivV2().SetVector(KORMathVector(xyz[5][0], xyz[5][1], xyz[5][2]), i, j);
      }
      if (iCommand.IsSetToEvalNormal())
        oResult.GetNormals().SetVector(UnitNormal(xyz[1], xyz[2]), i, j);
    }
}

void KORForeignSurfaceData::GetBox(const KORSurLimits& iLimits, KORMathBox& oBox) const
{
  ComputeSurfaceBox(GetOwnerSurface(), iLimits, oBox);
}

KORMathFunctionRN* KORForeignSurfaceData::CreateImplicitEquation() { return nullptr; }
unsigned char KORForeignSurfaceData::HasImplicitEquation() const { return 0; }
KORIsoParameter KORForeignSurfaceData::IsLinear() const { return KORIsoParameterNone; }
KORIsoParameter KORForeignSurfaceData::IsCircular() const { return KORIsoParameterNone; }
KORMathCurve* KORForeignSurfaceData::GetMathCurve(KORIsoParameter, const KORSurParam&) const { return nullptr; }
unsigned char KORForeignSurfaceData::HasMathCurve(KORIsoParameter, const KORSurParam&) const { return 0; }

KORSurface::KORSolutionDiagnostic KORForeignSurfaceData::GetParam(const KORMathPoint&, KORSurParam&,
                                                                  const KORSurLimits&) const
{
  RaiseNotOffered("KORForeignSurfaceData::GetParam", __LINE__);
}

KORSurface::KORSolutionDiagnostic KORForeignSurfaceData::GetParam(const KORMathPoint&, KORSurParam&) const
{
  RaiseNotOffered("KORForeignSurfaceData::GetParam", __LINE__);
}

KORSurface::KORSolutionDiagnostic KORForeignSurfaceData::GetParamOnIsopar(const KORMathPoint&, const KORIsoParameter&,
                                                                          const KORSurParam&, const KORSurParam&,
                                                                          double&) const
{
  RaiseNotOffered("KORForeignSurfaceData::GetParamOnIsopar", __LINE__);
}

unsigned char KORForeignSurfaceData::IsInvariant(const KORMathTransformation& iTransformation,
                                                 KORMathTransformation2D* oMapping) const
{
  return IsConfused(iTransformation, GetOwnerSurface(), oMapping);
}

KORSurface* KORForeignSurfaceData::CreateOffset(KORGeoFactory*, const double&, const KORSurLimits&,
                                                KORMathTransformation2D*&) const
{
  return nullptr;
}
