#include "KORFrFCombSupport.h"

#include "KORCrvEvalCommand.h"
#include "KORCrvLimits.h"
#include "KORCrvParam.h"
#include "KORFrFCombMF.h"
#include "KORFrFNurbsBipar.h"
#include "KORFrFNurbsMultiForm.h"
#include "KORFrFOpeInputError.h"
#include "KORGeoFactory.h"
#include "KORKnotVector.h"
#include "KORMathDirection.h"
#include "KORPCurve.h"
#include "KORSurParam.h"
#include "KORSurface.h"

void KORFrFCombRequire(const void* iArgument, const char* iFunction, const char* iType)
{
  if (!iArgument)
    KORFrFRaise(0x20003, __FILE__, __LINE__, iFunction, iType);
}

double KORFrFCombResolution(const KORGeoFactory* iFactory) { return iFactory->GetResolution(KORResolutionC0); }

KORMathVector KORFrFCrossVector(const KORPCurve* iCurve, const KORCrvLimits& iLimits, long iOrientation, long iSide)
{
  const KORCrvParam middle(0.5, iLimits);
  KORSurParam uv;
  iCurve->EvalUV(middle, KORCrvEvalCommand::EvalPoint, &uv, nullptr, nullptr, nullptr);
  KORMathDirection normal;
  iCurve->GetSurface()->EvalNormal(uv, normal);
  KORMathVector tangent;
  iCurve->Eval(middle, KORCrvEvalCommand::EvalFirstDerivative, nullptr, &tangent, nullptr, nullptr);
  tangent.Normalize();
  return static_cast<double>(iSide) * (normal ^ (static_cast<double>(iOrientation) * tangent));
}

KORFrFCombMF* KORFrFCombOf(std::unique_ptr<KORFrFNurbsMultiForm> iComb)
{
  if (!iComb)
    return nullptr;
  const KORKnotVector across(iComb->GetNumberOfForms() - 1);
  KORFrFNurbsBipar patch(*iComb, across, 1);
  return new KORFrFCombMF(&patch, 0);
}
