#include "KORCreateDraft.h"

#include "KORDraftCrvMk2.h"
#include "KORDraftInputChecks.h"
#include "KORMathConstants.h"
#include "KORDraftPointMk2.h"
#include "KORDraftSurfaceComputerMk2.h"
#include "KORGeoThrow.h"

#include <memory>

namespace
{
// With BASIC the operator runs at once; one that fails is deleted before the error passes on.
template <class Operator>
Operator* DraftRunIfBasic(Operator* iOperator, KORSkillValue iMode)
{
  std::unique_ptr<Operator> guard(iOperator);
  if (iMode == BASIC)
    guard->Run();
  return guard.release();
}
} // namespace

KORDraftCrv* CreateDraftCrv(KORGeoFactory* iFactory, KORCurve* iCurve, const KORMathDirection& iDirection,
                            const double& iAngle, const double& iRequestedMin, const double& iRequestedMax,
                            const KORCrvLimits* iLimits, const KORListPtrKORCrvParam* iBreakParameters,
                            KORSkillValue iMode)
{
  if (!iFactory || !iCurve)
    KORGeoThrowInputError(0x20001, "CreateDraftCrv");
  KORDraftCheckInput(iDirection, iAngle, {iRequestedMin, iRequestedMax}, "CreateDraftCrv");
  auto* result = new KORDraftCrvMk2(iFactory, iCurve, iDirection, iAngle, iRequestedMin, iRequestedMax, iLimits,
                                    iBreakParameters);
  return DraftRunIfBasic(result, iMode);
}

void Remove(KORDraftCrv* iOperator) { delete iOperator; }

KORDraftSurfaceComputer* CreateDraftSurfaceComputer(KORGeoFactory* iFactory, KORCurve* iCurve, long iOrientation,
                                                    const KORMathDirection& iDirection, double iAngle, double iStart,
                                                    double iEnd, const KORCrvLimits* iLimits,
                                                    const KORListPtrKORCrvParam* iBreakParameters,
                                                    KORSkillValue iMode)
{
  if (!iFactory || !iCurve)
    KORGeoThrowInputError(0x20001, "CreateDraftSurfaceComputer");
  KORDraftCheckInput(iDirection, iAngle, {iStart, iEnd}, "CreateDraftSurfaceComputer");
  auto* result = new KORDraftSurfaceComputerMk2(iFactory, iCurve, iOrientation, iDirection, iAngle, iStart, iEnd,
                                                iLimits, iBreakParameters);
  return DraftRunIfBasic(result, iMode);
}

void Remove(KORDraftSurfaceComputer*& ioOperator)
{
  delete ioOperator;
  ioOperator = nullptr;
}

KORDraftPoint* CreateDraftPoint(KORGeoFactory* iFactory, const KORMathDirection& iDirection, const double& iAngle1,
                                const double& iAngle2, KORCurve* iCurve1, KORCurve* iCurve2, KORCrvParam* iParam1,
                                KORCrvParam* iParam2, double* iLengths1, double* iLengths2, int iSide,
                                KORSkillValue iMode)
{
  if (!iFactory || !iCurve1 || !iCurve2 || !iParam1 || !iParam2 || !iLengths1 || !iLengths2)
    KORGeoThrowInputError(0x20001, "CreateDraftPoint");
  // The point's angles are in radians.
  KORDraftCheckInput(iDirection, iAngle1 * KORRadianToDegree,
                     {iLengths1[0], iLengths1[1], iLengths2[0], iLengths2[1], iParam1->GetParam(), iParam2->GetParam()},
                     "CreateDraftPoint");
  KORDraftCheckInput(iDirection, iAngle2 * KORRadianToDegree, {}, "CreateDraftPoint");
  auto* result = new KORDraftPointMk2(iFactory, iDirection, iAngle1, iAngle2, iCurve1, iCurve2, *iParam1, *iParam2,
                                      iLengths1, iLengths2, iSide);
  return DraftRunIfBasic(result, iMode);
}

void Remove(KORDraftPoint* iOperator) { delete iOperator; }
