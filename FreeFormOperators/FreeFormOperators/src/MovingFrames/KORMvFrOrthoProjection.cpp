// Projections onto the orthogonal frame: the feet of the perpendiculars from the point to the guide.
#include "KORMvFrOrthoMk2.h"

#include "KORFrFCCvParam.h"
#include "KORFrFCompositeCurve.h"
#include "KORFrFCompositeCurveMapping.h"
#include "KORFrFOpeInputError.h"
#include "KORFrFProjectionPtCcv.h"
#include "KORMathAxis.h"
#include "KORMathConstants.h"
#include "KORMathPoint.h"

#include <algorithm>

namespace
{
KORGeoFactory* KORMvFrFactoryOf(KORGeoFactory* iGiven, KORGeoFactory* iFrames)
{
  KORGeoFactory* factory = iGiven ? iGiven : iFrames;
  if (!factory)
    KORFrFRaise(0x20003, __FILE__, __LINE__, "KORMvFrOrthoMk2::Project", "KORGeoFactory");
  return factory;
}

// The foot nearest to the point (strictly nearer feet replace the first one found); the number of feet.
long KORMvFrNearestFoot(KORFrFProjectionPtCcv& ioProjection, const KORFrFCompositeCurve* iGuide,
                        const KORMathPoint& iPoint, KORFrFCCvParam& oFoot)
{
  long count = 0;
  double best = 1.0 / KOREpsg;
  ioProjection.BeginningPoint();
  while (ioProjection.NextPoint())
  {
    long arc = 0;
    const KORCrvParam param = ioProjection.GetParam(arc);
    const KORFrFCCvParam foot(arc, param, 0.0);
    KORMathPoint point;
    iGuide->EvalPoint(foot, &point);
    const double distance = point.SquareDistanceTo(iPoint);
    if (count == 0 || distance < best)
    {
      best = distance;
      oFoot = foot;
    }
    ++count;
  }
  return count;
}

// The global parameters of every foot, on the arc iArc only when it is not negative.
void KORMvFrFeet(KORFrFProjectionPtCcv& ioProjection, const KORFrFCompositeCurveMapping* iMapping, long iArc,
                 long& oCount, double*& oParams)
{
  const long size = ioProjection.GetNumberOfPoints();
  if (size <= 0)
    return;
  oParams = new double[size];
  std::fill(oParams, oParams + size, -1.0);
  ioProjection.BeginningPoint();
  while (oCount < size && ioProjection.NextPoint())
  {
    long arc = 0;
    const KORCrvParam param = ioProjection.GetParam(arc);
    oParams[oCount++] = iMapping->InvEval(iArc >= 0 ? iArc : arc, &param);
  }
}
} // namespace

double KORMvFrOrthoMk2::Project(KORGeoFactory* iFactory, const KORMathPoint& iPoint, long& oStatus)
{
  KORFrFProjectionPtCcv projection(KORMvFrFactoryOf(iFactory, GetFactory()), GetCcvMasterGuide(), iPoint, nullptr);
  KORFrFCCvParam foot;
  oStatus = KORMvFrNearestFoot(projection, GetCcvMasterGuide(), iPoint, foot);
  if (oStatus == 0)
    return -1.0;
  const KORCrvParam param = foot.GetCrvParam();
  return GetMapping()->InvEval(foot.GetCrvIndex(), &param);
}

void KORMvFrOrthoMk2::Project(KORGeoFactory* iFactory, const KORMathPoint& iPoint, KORMathAxis& oAxis, long& oStatus)
{
  KORFrFProjectionPtCcv projection(KORMvFrFactoryOf(iFactory, GetFactory()), GetCcvMasterGuide(), iPoint, nullptr);
  KORFrFCCvParam foot;
  oStatus = KORMvFrNearestFoot(projection, GetCcvMasterGuide(), iPoint, foot);
  if (oStatus > 0)
    GetAxisSystem(foot, oAxis);
}

void KORMvFrOrthoMk2::Project(KORGeoFactory* iFactory, const KORMathPoint& iPoint, long& oCount, double*& oParams)
{
  oCount = 0;
  oParams = nullptr;
  KORFrFProjectionPtCcv projection(KORMvFrFactoryOf(iFactory, GetFactory()), GetCcvMasterGuide(), iPoint, nullptr);
  KORMvFrFeet(projection, GetMapping(), -1, oCount, oParams);
}

void KORMvFrOrthoMk2::Project(KORGeoFactory* iFactory, const KORMathPoint& iPoint, long& oCount,
                              KORFrFCCvParam*& oParams)
{
  oCount = 0;
  oParams = nullptr;
  KORFrFProjectionPtCcv projection(KORMvFrFactoryOf(iFactory, GetFactory()), GetCcvMasterGuide(), iPoint, nullptr);
  const long size = projection.GetNumberOfPoints();
  if (size <= 0)
    return;
  oParams = new KORFrFCCvParam[size];
  projection.BeginningPoint();
  while (oCount < size && projection.NextPoint())
  {
    long arc = 0;
    const KORCrvParam param = projection.GetParam(arc);
    oParams[oCount++] = KORFrFCCvParam(arc, param, 0.0);
  }
}

void KORMvFrOrthoMk2::Project(KORGeoFactory* iFactory, const KORMathPoint& iPoint, long& oCount, double*& oParams,
                              long iGuideRank, double iTolerance)
{
  oCount = 0;
  oParams = nullptr;
  // An arc the guide does not have has no foot.
  if (iGuideRank < 0 || iGuideRank >= GetCcvMasterGuide()->GetNumberOfCurves())
    return;
  KORFrFProjectionPtCcv projection(KORMvFrFactoryOf(iFactory, GetFactory()), GetCcvMasterGuide(), iPoint, nullptr);
  projection.SetTolerance(iTolerance);
  projection.SetGuideRank(iGuideRank + 1);
  KORMvFrFeet(projection, GetMapping(), iGuideRank, oCount, oParams);
}
