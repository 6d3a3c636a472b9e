#include "Connect/Starts/KORConnectEdgeStart.h"

#include "Frame/KORCurveTypeCodes.h"
#include "KORCrvEvalCommand.h"
#include "KORCrvParam.h"
#include "KOREdgeCurve.h"
#include "KORMathConstants.h"
#include "KORMathVector2D.h"
#include "KORPCurve.h"

#include <cmath>

bool KORConnectEdgeStart(KORCurve* iCommon, const KORCrvParam& iParam, KORSurface* const iSurfaces[2],
                         const short iSides[2], double iResolution, KORPCurve* oPCurves[2], KORCrvParam oParams[2],
                         double* oOffset)
{
  if (!iCommon || !iCommon->IsATypeOf(KORCurveTypeCode::EdgeCurve))
    return false;
  const auto* edge = dynamic_cast<const KOREdgeCurve*>(iCommon);
  if (!edge)
    return false;
  for (int i = 0; i < 2; ++i)
  {
    oOffset[2 * i] = 0.0;
    oOffset[2 * i + 1] = 0.0;
    oPCurves[i] = const_cast<KORPCurve*>(edge->NextOnSupport(nullptr, iSurfaces[i]));
    if (!oPCurves[i])
      return false;
    edge->GetEquivalentPoint(iParam, iCommon, oPCurves[i], oParams[i], 0);
    if (iSides[i] == 0)
      continue;
    KORMathVector2D tangent;
    oPCurves[i]->EvalUV(oParams[i], KORCrvEvalCommand::EvalFirstDerivative, nullptr, &tangent, nullptr, nullptr);
    const double length = std::hypot(tangent.GetX(), tangent.GetY());
    if (!(length > KOREpsg))
      continue;
    const double side = iSides[i] < 0 ? -1.0 : 1.0;
    oOffset[2 * i] = side * iResolution * (-tangent.GetY() / length);
    oOffset[2 * i + 1] = side * iResolution * (tangent.GetX() / length);
  }
  return true;
}
