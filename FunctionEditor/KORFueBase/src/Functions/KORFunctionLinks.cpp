#include "KORFunctionLinks.h"

#include "KOR2DBagRep.h"
#include "KORConstraint.h"
#include "KOREndFunction.h"
#include "KOREndFunctionRep.h"
#include "KORGraphicFunction.h"
#include "KORListPtrKORConstraint.h"
#include "KORPolynomialFunction.h"
#include "KORPolynomialFunctionRep.h"
#include "KORPrimaryFunction.h"
#include "KORPrimaryFunctionRep.h"
#include "KORPrimaryFunctionStartRep.h"
#include "KORYAxis.h"

#include <cmath>

void KORFEAttachConstraints(KORListPtrKORConstraint* iConstraints, KORPrimaryFunction* iPiece)
{
  if (!iConstraints)
    return;
  for (KORConstraint* constraint : *iConstraints)
    if (constraint)
      constraint->SetPrimaryFunction(iPiece);
}

void KORFEDeleteConstraints(KORListPtrKORConstraint* iConstraints)
{
  if (!iConstraints)
    return;
  for (KORConstraint* constraint : *iConstraints)
    delete constraint;
  delete iConstraints;
}

void KORFEDeleteConstraintList(KORListPtrKORConstraint* iConstraints)
{
  delete iConstraints;
}

void KORFEMoveLockedConstraints(KORListPtrKORConstraint* iConstraints, double iOldStart, double iNewStart)
{
  if (!iConstraints)
    return;
  for (KORConstraint* constraint : *iConstraints)
  {
    if (!constraint || constraint->GetLockOnInterval() != 1 || std::fabs(constraint->GetX() - iOldStart) > 1e-10)
      continue;
    constraint->SetConstraint(iNewStart, constraint->GetValue());
    constraint->SendUpdate(KORFECommand::GetNotificationCount());
  }
}

int KORFEConstraintCount(KORListPtrKORConstraint* iConstraints)
{
  return iConstraints ? iConstraints->Size() : 0;
}

bool KORFEConstraintRow(KORListPtrKORConstraint* iConstraints, int iRank, int& oType, double& oX, double& oValue)
{
  KORConstraint* constraint = iConstraints ? (*iConstraints)[iRank] : nullptr;
  if (!constraint)
    return false;
  oType = constraint->GetType();
  oX = constraint->GetX();
  oValue = constraint->GetValue();
  return true;
}

void KORFEMakeStartRep(KORPrimaryFunction* iPiece)
{
  new KORPrimaryFunctionStartRep(iPiece);
}

void KORFEMakePolynomialRep(KORPolynomialFunction* iPiece)
{
  new KORPolynomialFunctionRep(iPiece);
}

void KORFEMakeEndRep(KOREndFunction* iPiece)
{
  new KOREndFunctionRep(iPiece);
}

void KORFEDeleteRep(KORPrimaryFunctionRep* iRep)
{
  delete iRep;
}

void KORFEDeleteStartRep(KORPrimaryFunctionStartRep* iRep)
{
  delete iRep;
}

void KORFEUpdateReps(KORPrimaryFunctionRep* iRep, KORPrimaryFunctionStartRep* iStartRep)
{
  if (iRep)
    iRep->Update();
  if (iStartRep)
    iStartRep->Update();
}

void KORFEPutRepsInBags(KORGraphicFunction* iGraphic, KORPrimaryFunction* iPiece)
{
  if (!iGraphic || !iPiece || !iGraphic->IsBagRepDefine())
    return;
  if (KORPrimaryFunctionRep* rep = iPiece->GetRep())
    iGraphic->GetBagRepLine()->AddChild(rep);
  if (KORPrimaryFunctionStartRep* startRep = iPiece->GetStartRep())
    iGraphic->GetBagRepPoint()->AddChild(startRep);
  iGraphic->GetBagRepLine()->ComputeBoundingElement();
  iGraphic->GetBagRepPoint()->ComputeBoundingElement();
}

void KORFETakeRepsOutOfBags(KORGraphicFunction* iGraphic, KORPrimaryFunction* iPiece)
{
  if (!iGraphic || !iPiece || !iGraphic->IsBagRepDefine())
    return;
  if (KORPrimaryFunctionRep* rep = iPiece->GetRep())
    iGraphic->GetBagRepLine()->RemoveChild(rep);
  if (KORPrimaryFunctionStartRep* startRep = iPiece->GetStartRep())
    iGraphic->GetBagRepPoint()->RemoveChild(startRep);
  iGraphic->GetBagRepLine()->ComputeBoundingElement();
  iGraphic->GetBagRepPoint()->ComputeBoundingElement();
}

void KORFEUpdateGraphic(KORGraphicFunction* iGraphic)
{
  if (iGraphic)
    iGraphic->Update();
}

void KORFEComputeYAxis(KORGraphicFunction* iGraphic)
{
  if (iGraphic && iGraphic->GetYAxis())
    iGraphic->GetYAxis()->ComputeMinMax();
}
