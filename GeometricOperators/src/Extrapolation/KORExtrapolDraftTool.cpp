#include "Extrapolation/KORExtrapolDraftTool.h"

#include "KORCreateDraft.h"
#include "KORCrvLimits.h"
#include "KORCrvParam.h"
#include "KORCurve.h"
#include "KORDraftCrv.h"
#include "KORDraftSurfaceCreationData.h"
#include "KORDraftSurfaceTool.h"
#include "KORMathConstants.h"

#include <memory>

const KORExtrapolDraftTool& KORExtrapolDraftTool::Standard()
{
  static const KORExtrapolDraftTool tool;
  return tool;
}

bool KORExtrapolDraftTool::GetRuleLengths(KORGeoFactory* iFactory, const KORDraftSurfaceCreationData& iDraft,
                                          double iLow, double iHigh, double& oBelow, double& oAbove) const
{
  const KORCrvLimits piece(iLow, iHigh, iDraft.curve->GetParamReference());
  const std::unique_ptr<KORDraftCrv, void (*)(KORDraftCrv*)> draft(
    CreateDraftCrv(iFactory, iDraft.curve, iDraft.direction, iDraft.angle, iDraft.startLength, iDraft.endLength, &piece,
                   nullptr),
    [](KORDraftCrv* iOperator) { Remove(iOperator); });
  for (int i = 1; i <= draft->GetNumberOfDomains(); ++i)
  {
    KORCrvParam start;
    KORCrvParam end;
    draft->GetDomain(i, start, end, nullptr, nullptr, &oBelow, &oAbove);
    if (start.GetParam() <= iLow + KOREpsg && end.GetParam() >= iHigh - KOREpsg)
      return true;
  }
  return false;
}

void KORExtrapolDraftTool::GetSurfaceData(const KORDraftSurfaceCreationData& iDraft, double iLow, double iHigh,
                                          KORMathSetOfPointsND& oParameters, KORMathSetOfPointsND& oPoints,
                                          KORMathSetOfPointsND& oFirstDerivatives,
                                          KORMathSetOfPointsND& oSecondDerivatives) const
{
  KORMathSetOfPointsND* parameters = &oParameters;
  KORMathSetOfPointsND* points = &oPoints;
  KORMathSetOfPointsND* first = &oFirstDerivatives;
  KORMathSetOfPointsND* second = &oSecondDerivatives;
  KORDraftSurfaceTool(iDraft.curve, KORMathInterval(iLow, iHigh), iDraft.direction, iDraft.angle, iDraft.startLength,
                      iDraft.endLength, nullptr)
    .GetResultData(parameters, points, first, second, nullptr);
}
