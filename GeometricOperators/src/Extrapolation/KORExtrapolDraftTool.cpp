#include "Extrapolation/KORExtrapolDraftTool.h"

#include "Frame/KOROperatorCreation.h"

const KORExtrapolDraftTool& KORExtrapolDraftTool::Standard()
{
  static const KORExtrapolDraftTool tool;
  return tool;
}

bool KORExtrapolDraftTool::GetRuleLengths(KORGeoFactory*, const KORDraftSurfaceCreationData&, double, double,
                                          double&, double&) const
{
  KORFailingCreation("KORDraftCrv");
}

void KORExtrapolDraftTool::GetSurfaceData(const KORDraftSurfaceCreationData&, double, double, KORMathSetOfPointsND&,
                                          KORMathSetOfPointsND&, KORMathSetOfPointsND&,
                                          KORMathSetOfPointsND&) const
{
  KORFailingCreation("KORDraftSurfaceTool");
}
