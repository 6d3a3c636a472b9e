#include "KORSurfaceTOV.h"

#include "KORAngleWindow.h"
#include "KORGeoThrow.h"
#include "KORKnotVector.h"
#include "KORMathBox.h"
#include "KORMathDirBox.h"
#include "KORMathDirection.h"
#include "KORMathFunctionRN.h"
#include "KORMathFunctionX.h"
#include "KORMathFunctionXY.h"
#include "KORMathPoint.h"
#include "KORMathVector.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"
#include "KORSurParamRefMonoPatch.h"
#include "KORSurfaceLimitWarnings.h"
#include "KORTOVClassTailImpl.h"
#include "KORTOVOutput.h"
#include "KORWriteUneSeuleFois.h"

#include <atomic>

// The surface base: construction, limits, parameters and the plain answers. The equation cache is in
// KORSurfaceTOVEquations.cpp, the boxes in KORSurfaceTOVBoxes.cpp, the evaluations and geometric
// tests in KORSurfaceTOVServices.cpp.

KORImplementTOVMetaClass(KORSurfaceTOV, KORGeometryTOV)

KORSurfaceTOV::KORSurfaceTOV()
  : _boxes(nullptr)
  , _dirBoxes(nullptr)
  , _useCount(0)
  , _lockReferences(0)
  , _offsetU(0)
  , _offsetV(0)
  , _nbU(0)
  , _nbV(0)
  , _equations(nullptr)
  , _global{nullptr, nullptr, nullptr}
  , _implicit(nullptr)
  , _auxiliary(nullptr)
  , _nbAux(0)
{
}

KORSurfaceTOV::KORSurfaceTOV(const KORSurfaceTOV& iOther)
  : KORGeometryTOV(iOther)
  , _boxes(nullptr)
  , _dirBoxes(nullptr)
  , _useCount(0)
  , _lockReferences(0)
  , _offsetU(0)
  , _offsetV(0)
  , _nbU(0)
  , _nbV(0)
  , _equations(nullptr)
  , _global{nullptr, nullptr, nullptr}
  , _implicit(nullptr)
  , _auxiliary(nullptr)
  , _nbAux(0)
{
}

KORSurfaceTOV& KORSurfaceTOV::operator=(const KORSurfaceTOV& iOther)
{
  if (this != &iOther)
  {
    KORGeometryTOV::operator=(iOther);
    ClearBoxes();
    ClearEquations();
  }
  return *this;
}

// The container frees the caches through Clear; a surface destroyed without it lets them go here,
// the cache owning its functions.
KORSurfaceTOV::~KORSurfaceTOV()
{
  ClearBoxes();
  DeleteTableFunctions();
  DeleteGlobalEquations();
  delete _implicit;
  _implicit = nullptr;
  delete[] _equations;
  _equations = nullptr;
  delete[] _auxiliary;
  _auxiliary = nullptr;
}

const KORSurface* KORSurfaceTOV::GetSurfaceInterface() const
{
  return static_cast<const KORSurface*>(GetInterface());
}

// --- Limits ------------------------------------------------------------------------------------

void KORSurfaceTOV::GetLimits(KORSurLimits& oLimits) const
{
  KORSurParam low;
  KORSurParam high;
  GetStartLimit(low);
  GetEndLimit(high);
  oLimits = KORSurLimits(low, high, KORNoVerification);
}

namespace
{
void WarnLimitForm(KORSurfaceLimitWarnings* iWarnings, KORSurfaceLimitForm iForm)
{
  if (iWarnings)
    iWarnings->Warn(iForm);
}
} // namespace

KORSurfaceLimitWarnings* KORSurfaceTOV::GetLimitWarnings() const { return nullptr; }

KORSurLimits KORSurfaceTOV::GetMaxLimits() const
{
  WarnLimitForm(GetLimitWarnings(), KORSurfaceLimitForm::Max);
  KORSurLimits limits;
  GetMaxLimits(limits);
  return limits;
}

KORSurParam KORSurfaceTOV::GetStartLimit() const
{
  WarnLimitForm(GetLimitWarnings(), KORSurfaceLimitForm::Start);
  KORSurParam param;
  GetStartLimit(param);
  return param;
}

KORSurParam KORSurfaceTOV::GetEndLimit() const
{
  WarnLimitForm(GetLimitWarnings(), KORSurfaceLimitForm::End);
  KORSurParam param;
  GetEndLimit(param);
  return param;
}

KORSurLimits KORSurfaceTOV::GetInternalMaxLimits(long iPatchU, long iPatchV) const
{
  WarnLimitForm(GetLimitWarnings(), KORSurfaceLimitForm::InternalMax);
  KORSurLimits limits;
  GetInternalMaxLimits(iPatchU, iPatchV, limits);
  return limits;
}

KORSurLimits KORSurfaceTOV::GetLimits() const
{
  static std::atomic<bool> warned{false};
  KORWriteUneSeuleFois(warned, "Warning. Ne plus utiliser KORSurfaceTOV::GetLimits(...). Remplacer par void "
                               "KORSurfaceTOV::GetLimits(...).");
  KORSurLimits limits;
  GetLimits(limits);
  return limits;
}

void KORSurfaceTOV::GetInternalLimits(long iPatchU, long iPatchV, KORSurLimits& oLimits) const
{
  KORSurLimits patch;
  GetInternalMaxLimits(iPatchU, iPatchV, patch);
  KORSurLimits current;
  GetLimits(current);
  oLimits.SetToIntersection(patch, current);
}

KORSurLimits KORSurfaceTOV::GetInternalLimits(long iPatchU, long iPatchV) const
{
  static std::atomic<bool> warned{false};
  KORWriteUneSeuleFois(warned, "Warning. Ne plus utiliser KORSurfaceTOV::GetInternalLimits(...). Remplacer par void "
                               "KORSurfaceTOV::GetInternalLimits(...).");
  KORSurLimits limits;
  GetInternalLimits(iPatchU, iPatchV, limits);
  return limits;
}

const KORKnotVector* KORSurfaceTOV::GetKnotVectorU() const { return nullptr; }

const KORKnotVector* KORSurfaceTOV::GetKnotVectorV() const { return nullptr; }

void KORSurfaceTOV::GetIndexOffsets(long& oOffsetU, long& oOffsetV) const
{
  oOffsetU = 0;
  oOffsetV = 0;
}

const KORSurParamReference* KORSurfaceTOV::GetParamReference() const
{
  // The shared default reference of the parameters has no conversion: the base answers with a
  // mono-patch one.
  static const KORSurParamRefMonoPatch reference;
  return &reference;
}

KORMathSetOfLongs* KORSurfaceTOV::GetNumberOfComponent() const
{
  static std::atomic<bool> warned{false};
  KORWriteUneSeuleFois(warned, "Warning.  ne plus utiliser KORSurface::GetNumberOfComponent(). Remplacer par void "
                               "KORSurface::GetNumberOfComponent (long oUCount, long oVCount) const. Merci.");
  return nullptr;
}

// --- Parameters --------------------------------------------------------------------------------

namespace
{
// The (local value, patch) of a global value through a direction's knot vector, or (value, 1).
KORParamData SurfaceLocalData(const KORKnotVector* iKnots, double iGlobal)
{
  KORParamData data{iGlobal, 1};
  if (iKnots)
    iKnots->ConvertGlobalToLocalParameter(iGlobal, data.localParam, data.arcNumber);
  return data;
}
} // namespace

KORSurParam KORSurfaceTOV::CreateParam(const double& iLocalU, const long& iPatchU, const double& iLocalV,
                                       const long& iPatchV) const
{
  static std::atomic<bool> warned{false};
  KORWriteUneSeuleFois(warned, "Warning. Ne plus appeler KORSurParam KORSurfaceTOV::CreateParam(...) . Remplacer par "
                               "void KORSurfaceTOV::CreateParam(...) ");
  return KORSurParam(KORParamData{iLocalU, iPatchU}, KORParamData{iLocalV, iPatchV}, GetParamReference());
}

KORSurParam KORSurfaceTOV::CreateParam(const double& iGlobalU, const double& iGlobalV) const
{
  static std::atomic<bool> warned{false};
  KORWriteUneSeuleFois(warned, "Warning. Ne plus appeler KORSurParam KORSurfaceTOV::CreateParam(...) . Remplacer par "
                               "void KORSurfaceTOV::CreateParam(...) ");
  return KORSurParam(SurfaceLocalData(GetKnotVectorU(), iGlobalU), SurfaceLocalData(GetKnotVectorV(), iGlobalV),
                     GetParamReference());
}

void KORSurfaceTOV::CreateParam(const double& iLocalU, const long& iPatchU, const double& iLocalV,
                                const long& iPatchV, KORSurParam& oParam) const
{
  const KORParamData dataU{iLocalU, iPatchU};
  const KORParamData dataV{iLocalV, iPatchV};
  if (IsClosedU() || IsClosedV())
  {
    const KORSurParamReference* reference = GetParamReference();
    const double u = reference->ComputeGlobalParamU(dataU);
    const double v = reference->ComputeGlobalParamV(dataV);
    CreateParam(u, v, oParam);
    return;
  }
  oParam.SetParam(dataU, dataV, GetParamReference());
}

void KORSurfaceTOV::CreateParam(const double& iGlobalU, const double& iGlobalV, KORSurParam& oParam) const
{
  double u = iGlobalU;
  double v = iGlobalV;
  const unsigned char closedU = IsClosedU();
  const unsigned char closedV = IsClosedV();
  if (closedU || closedV)
  {
    KORSurLimits maxLimits;
    GetMaxLimits(maxLimits);
    double uMin = 0.0;
    double vMin = 0.0;
    double uMax = 0.0;
    double vMax = 0.0;
    maxLimits.GetExtremities(uMin, vMin, uMax, vMax);
    if (closedU)
      ComputeAngle(u, uMin, uMax - uMin, u);
    if (closedV)
      ComputeAngle(v, vMin, vMax - vMin, v);
  }
  oParam.SetParam(SurfaceLocalData(GetKnotVectorU(), u), SurfaceLocalData(GetKnotVectorV(), v), GetParamReference());
}

unsigned char KORSurfaceTOV::Compare(const KORSurParam& iFirst, const KORSurParam& iSecond) const
{
  double uA = 0.0;
  double vA = 0.0;
  double uB = 0.0;
  double vB = 0.0;
  iFirst.GetParams(uA, vA);
  iSecond.GetParams(uB, vB);
  const KORSurParam middle(0.5 * (uA + uB), 0.5 * (vA + vB), GetParamReference());
  KORMathVector su;
  KORMathVector sv;
  EvalFirstDeriv(middle, su, sv);
  const double du = uB - uA;
  const double dv = vB - vA;
  const double resolution = GetResolution(KORResolutionC0);
  return du * du * su.SquareNorm() + dv * dv * sv.SquareNorm() > resolution * resolution ? 1 : 0;
}

// --- Plain answers -----------------------------------------------------------------------------

KORIsoParameter KORSurfaceTOV::IsLinear() const { return KORIsoParameterNone; }

KORIsoParameter KORSurfaceTOV::IsCircular() const { return KORIsoParameterNone; }

void KORSurfaceTOV::GetMappingU(KORMathTransformation1D&) const
{
  KORGeoThrowInternalError(0x20008, "KORSurfaceTOV::GetMappingU");
}

void KORSurfaceTOV::GetMappingV(KORMathTransformation1D&) const
{
  KORGeoThrowInternalError(0x20008, "KORSurfaceTOV::GetMappingV");
}

KORMathCurve* KORSurfaceTOV::GetMathCurve(KORIsoParameter, const KORSurParam&) const { return nullptr; }

unsigned char KORSurfaceTOV::HasMathCurve(KORIsoParameter, const KORSurParam&) const { return 0; }

KORSurface::KORSolutionDiagnostic KORSurfaceTOV::GetParam(const KORMathPoint&, KORSurParam&,
                                                          const KORSurLimits&) const
{
  KORGeoThrowInternalError(0x20008, "KORSurfaceTOV::GetParam");
}

KORSurface::KORSolutionDiagnostic KORSurfaceTOV::GetParam(const KORMathPoint& iPoint, KORSurParam& oParam) const
{
  KORSurLimits limits;
  GetLimits(limits);
  return GetParam(iPoint, oParam, limits);
}

KORSurface::KORSolutionDiagnostic KORSurfaceTOV::GetParamOnIsopar(const KORMathPoint&, const KORIsoParameter&,
                                                                  const KORSurParam&, const KORSurParam&,
                                                                  double&) const
{
  KORGeoThrowInternalError(0x20008, "KORSurfaceTOV::GetParam");
}

const KORSurface* KORSurfaceTOV::GetGeometricRep() const { return GetSurfaceInterface(); }

unsigned char KORSurfaceTOV::HasImplicitEquation() const { return 0; }

short KORSurfaceTOV::GetOrientation() const
{
  KORTOVOutput::_std_out << "Ne plus appeler GetOrientation. Merci." << KORTOVOutput::endl;
  return 1;
}

void KORSurfaceTOV::SetOrientation(short)
{
  KORTOVOutput::_std_out << "Ne plus appeler SetOrientation. Merci." << KORTOVOutput::endl;
}

KORMathPoint KORSurfaceTOV::EvalPoint(const KORSurParam& iParam) const
{
  KORMathPoint point;
  EvalPoint(iParam, point);
  return point;
}
