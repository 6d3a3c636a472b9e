#include "KORCircularSweepTOV.h"

#include "KORSectionSweep.h"
#include "KORCircle.h"
#include "KORGeoFactory.h"
#include "KORGeoThrow.h"
#include "KORMathConstants.h"
#include "KORMathPlane.h"
#include "KORMathPoint.h"
#include "KORMathPointsToCubic.h"
#include "KORMathSetOfLongs.h"
#include "KORMathVector.h"
#include "KORPLine.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"
#include "KORWriteUneSeuleFois.h"

#include <atomic>
#include <cmath>

// Parameters, limits and iso-parametric curves of the circular sweep.

namespace
{
constexpr const char* kCircularSweepCreateParamWarning = "Warning. Ne plus appeler KORSurParam "
                                                         "KORCircularSweepTOV::CreateParam(...) . Remplacer par void "
                                                         "KORCircularSweepTOV::CreateParam(...) ";

} // namespace

KORSectionSweep KORCircularSweepTOV::Sweep() const
{
  return KORSectionSweep(_data.knots, _data.count, &_reference);
}

const KORSurParamReference* KORCircularSweepTOV::GetParamReference() const { return &_reference; }

const KORKnotVector* KORCircularSweepTOV::GetKnotVectorU() const { return &_data.knots; }

const KORKnotVector* KORCircularSweepTOV::GetKnotVectorV() const { return nullptr; }

KORSurParam KORCircularSweepTOV::CreateParam(const double& iLocalU, const long& iPatchU, const double& iLocalV,
                                             const long& iPatchV) const
{
  static std::atomic<bool> warned{false};
  KORWriteUneSeuleFois(warned, kCircularSweepCreateParamWarning);
  KORSurParam param;
  CreateParam(iLocalU, iPatchU, iLocalV, iPatchV, param);
  return param;
}

KORSurParam KORCircularSweepTOV::CreateParam(const double& iGlobalU, const double& iGlobalV) const
{
  static std::atomic<bool> warned{false};
  KORWriteUneSeuleFois(warned, kCircularSweepCreateParamWarning);
  KORSurParam param;
  CreateParam(iGlobalU, iGlobalV, param);
  return param;
}

void KORCircularSweepTOV::CreateParam(const double& iLocalU, const long& iPatchU, const double& iLocalV,
                                      const long& iPatchV, KORSurParam& oParam) const
{
  Sweep().CreateParam(iLocalU, iPatchU, iLocalV, iPatchV, oParam);
}

void KORCircularSweepTOV::CreateParam(const double& iGlobalU, const double& iGlobalV, KORSurParam& oParam) const
{
  Sweep().CreateParam(iGlobalU, iGlobalV, oParam);
}

void KORCircularSweepTOV::GetNumberOfComponent(long& oNbPatchesU, long& oNbPatchesV) const
{
  Sweep().GetNumberOfComponent(oNbPatchesU, oNbPatchesV);
}

KORMathSetOfLongs* KORCircularSweepTOV::GetNumberOfComponent() const
{
  return Sweep().NewNumberOfComponent();
}

unsigned char KORCircularSweepTOV::IsClosedU() const { return 0; }

unsigned char KORCircularSweepTOV::IsClosedV() const { return 0; }

KORMathCurve* KORCircularSweepTOV::GetMathCurve(KORIsoParameter, const KORSurParam&) const { return nullptr; }

// --- Limits ---------------------------------------------------------------------------------------

void KORCircularSweepTOV::GetStartLimit(KORSurParam& oParam) const { CreateParam(_data.startU, _data.startV, oParam); }

void KORCircularSweepTOV::GetEndLimit(KORSurParam& oParam) const { CreateParam(_data.endU, _data.endV, oParam); }

void KORCircularSweepTOV::GetMaxLimits(KORSurLimits& oLimits) const { oLimits = Sweep().MaxLimits(-1.0, 1.0); }

void KORCircularSweepTOV::GetInternalMaxLimits(long iPatchU, long, KORSurLimits& oLimits) const
{
  oLimits = Sweep().InternalMaxLimits(iPatchU, -1.0, 1.0);
}

void KORCircularSweepTOV::SetLimits(const KORSurLimits& iLimits)
{
  iLimits.GetExtremities(_data.startU, _data.startV, _data.endU, _data.endV);
  IsTrimmed();
}

// --- Iso-parametric curves ------------------------------------------------------------------------

KORCurve* KORCircularSweepTOV::ExtractIsoParametricCurve(KORIsoParameter iIso, const KORSurParam& iParam,
                                                         KORGeoFactory* iFactory) const
{
  if (!iFactory)
    KORGeoThrowInputError(0x20001, "KORGeoFactory");
  double u = 0.0;
  double v = 0.0;
  iParam.GetParams(u, v);
  if (iIso == 1)
  {
    double cubics[10][4];
    GetGenerativePoints(iParam.GetPatchNumberU(), cubics[0], cubics[1], cubics[2], cubics[3], cubics[4], cubics[5],
                        cubics[6], cubics[7], cubics[8], cubics[9]);
    const double t = iParam.GetLocalParamU();
    double values[10];
    for (int k = 0; k < 10; ++k)
      values[k] = cubics[k][0] + t * (cubics[k][1] + t * (cubics[k][2] + t * cubics[k][3]));
    const KORMathPoint centre(values[0], values[1], values[2]);
    const KORMathVector a1(values[3], values[4], values[5]);
    const KORMathVector a2(values[6], values[7], values[8]);
    double start = KORPIBY4 - values[9];
    double end = KORPIBY4 + values[9];
    if (start < 0.0)
    {
      start += KOR2PI;
      end += KOR2PI;
    }
    const KORMathPlane plane(centre, a1, a2);
    return iFactory->CreateCircle(a1.Norm(), plane, start, end);
  }
  KORSurParam low;
  KORSurParam high;
  CreateParam(_data.startU, v, low);
  CreateParam(_data.endU, v, high);
  return iFactory->CreatePLine(low, high, const_cast<KORSurface*>(GetSurfaceInterface()));
}
