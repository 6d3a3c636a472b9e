#ifndef KORConnectLimitSides_h
#define KORConnectLimitSides_h

#include "Frame/KORTemporaryObject.h"
#include "KORCrvEvalCommand.h"
#include "KORPCurve.h"
#include "KORCrvLimits.h"
#include "KORGeoFactory.h"
#include "KORPLine.h"
#include "KORSurLimits.h"
#include "KORSurParam.h"
#include "KORSurface.h"

// The (u, v) of a p-curve at the global parameter iW.
inline void KORPCurveUVAt(const KORPCurve& iPCurve, double iW, double* oUV)
{
  KORCrvParam param;
  iPCurve.CreateParam(iW, param);
  KORSurParam uv;
  iPCurve.EvalUV(param, KORCrvEvalCommand::EvalPoint, &uv, nullptr, nullptr, nullptr);
  uv.GetParams(oUV[0], oUV[1]);
}

// Visits the four sides of a surface's limits, (0,0)->(0,1), (0,1)->(1,1), (1,1)->(1,0), (1,0)->(0,0)
// in relative (u, v), as one p-line of the implicit factory moved from side to side: iVisit(line,
// its limits). The p-line leaves the implicit factory on every exit: what holds it must not outlive
// the visit.
template <class Visit>
void KORVisitLimitSides(KORGeoFactory* iFactory, KORSurface* iSurface, const KORSurLimits& iLimits, Visit&& iVisit)
{
  static constexpr double kCorners[5][2] = {{0., 0.}, {0., 1.}, {1., 1.}, {1., 0.}, {0., 0.}};
  KORGeoFactory* implicit = iFactory->GetImplicitGeoFactory();
  KORPLine* line = nullptr;
  KORTemporaryObject lineGoes{implicit, nullptr};
  for (int side = 0; side < 4; ++side)
  {
    const KORSurParam from(kCorners[side][0], kCorners[side][1], iLimits);
    const KORSurParam to(kCorners[side + 1][0], kCorners[side + 1][1], iLimits);
    if (!line)
    {
      line = implicit->CreatePLine(from, to, iSurface);
      lineGoes.object = line;
    }
    else
      line->Set(from, to, iSurface);
    KORCrvLimits lineLimits;
    line->GetLimits(lineLimits);
    iVisit(line, lineLimits);
  }
}

#endif
