#include "KORFunctionLinks.h"

#include "KOREndFunction.h"
#include "KORPolynomialFunction.h"
#include "KORPrimaryFunction.h"

#include <cmath>

#if __has_include("KORConstraint.h") && __has_include("KORListPtrKORConstraint.h")
#define KORFE_WITH_CONSTRAINTS 1
#include "KORConstraint.h"
#include "KORListPtrKORConstraint.h"
#endif

#if __has_include("KORPrimaryFunctionRep.h") && __has_include("KORPrimaryFunctionStartRep.h") &&                  \
  __has_include("KORPolynomialFunctionRep.h") && __has_include("KOREndFunctionRep.h")
#define KORFE_WITH_REPS 1
#include "KOREndFunctionRep.h"
#include "KORPolynomialFunctionRep.h"
#include "KORPrimaryFunctionRep.h"
#include "KORPrimaryFunctionStartRep.h"
#endif

#if __has_include("KORGraphicFunction.h") && __has_include("KORYAxis.h")
#define KORFE_WITH_GRAPHICS 1
#include "KOR2DBagRep.h"
#include "KORGraphicFunction.h"
#include "KORYAxis.h"
#endif

void KORFEAttachConstraints(KORListPtrKORConstraint* iConstraints, KORPrimaryFunction* iPiece)
{
#ifdef KORFE_WITH_CONSTRAINTS
  if (!iConstraints)
    return;
  for (KORConstraint* constraint : *iConstraints)
    if (constraint)
      constraint->SetPrimaryFunction(iPiece);
#else
  (void)iConstraints;
  (void)iPiece;
#endif
}

void KORFEDeleteConstraints(KORListPtrKORConstraint* iConstraints)
{
#ifdef KORFE_WITH_CONSTRAINTS
  if (!iConstraints)
    return;
  for (KORConstraint* constraint : *iConstraints)
    delete constraint;
  delete iConstraints;
#else
  (void)iConstraints;
#endif
}

void KORFEDeleteConstraintList(KORListPtrKORConstraint* iConstraints)
{
#ifdef KORFE_WITH_CONSTRAINTS
  delete iConstraints;
#else
  (void)iConstraints;
#endif
}

void KORFEMoveLockedConstraints(KORListPtrKORConstraint* iConstraints, double iOldStart, double iNewStart)
{
#ifdef KORFE_WITH_CONSTRAINTS
  if (!iConstraints)
    return;
  for (KORConstraint* constraint : *iConstraints)
  {
    if (!constraint || constraint->GetLockOnInterval() != 1 || std::fabs(constraint->GetX() - iOldStart) > 1e-10)
      continue;
    constraint->SetConstraint(iNewStart, constraint->GetValue());
    constraint->SendUpdate(KORFECommand::GetNotificationCount());
  }
#else
  (void)iConstraints;
  (void)iOldStart;
  (void)iNewStart;
#endif
}

int KORFEConstraintCount(KORListPtrKORConstraint* iConstraints)
{
#ifdef KORFE_WITH_CONSTRAINTS
  return iConstraints ? iConstraints->Size() : 0;
#else
  (void)iConstraints;
  return 0;
#endif
}

bool KORFEConstraintRow(KORListPtrKORConstraint* iConstraints, int iRank, int& oType, double& oX, double& oValue)
{
#ifdef KORFE_WITH_CONSTRAINTS
  KORConstraint* constraint = iConstraints ? (*iConstraints)[iRank] : nullptr;
  if (!constraint)
    return false;
  oType = constraint->GetType();
  oX = constraint->GetX();
  oValue = constraint->GetValue();
  return true;
#else
  (void)iConstraints;
  (void)iRank;
  (void)oType;
  (void)oX;
  (void)oValue;
  return false;
#endif
}

void KORFEMakeStartRep(KORPrimaryFunction* iPiece)
{
#ifdef KORFE_WITH_REPS
  new KORPrimaryFunctionStartRep(iPiece);
#else
  (void)iPiece;
#endif
}

void KORFEMakePolynomialRep(KORPolynomialFunction* iPiece)
{
#ifdef KORFE_WITH_REPS
  new KORPolynomialFunctionRep(iPiece);
#else
  (void)iPiece;
#endif
}

void KORFEMakeEndRep(KOREndFunction* iPiece)
{
#ifdef KORFE_WITH_REPS
  new KOREndFunctionRep(iPiece);
#else
  (void)iPiece;
#endif
}

void KORFEDeleteRep(KORPrimaryFunctionRep* iRep)
{
#ifdef KORFE_WITH_REPS
  delete iRep;
#else
  (void)iRep;
#endif
}

void KORFEDeleteStartRep(KORPrimaryFunctionStartRep* iRep)
{
#ifdef KORFE_WITH_REPS
  delete iRep;
#else
  (void)iRep;
#endif
}

void KORFEUpdateReps(KORPrimaryFunctionRep* iRep, KORPrimaryFunctionStartRep* iStartRep)
{
#ifdef KORFE_WITH_REPS
  if (iRep)
    iRep->Update();
  if (iStartRep)
    iStartRep->Update();
#else
  (void)iRep;
  (void)iStartRep;
#endif
}

void KORFEPutRepsInBags(KORGraphicFunction* iGraphic, KORPrimaryFunction* iPiece)
{
#if defined(KORFE_WITH_GRAPHICS) && defined(KORFE_WITH_REPS)
  if (!iGraphic || !iPiece || !iGraphic->IsBagRepDefine())
    return;
  if (KORPrimaryFunctionRep* rep = iPiece->GetRep())
    iGraphic->GetBagRepLine()->AddChild(rep);
  if (KORPrimaryFunctionStartRep* startRep = iPiece->GetStartRep())
    iGraphic->GetBagRepPoint()->AddChild(startRep);
#else
  (void)iGraphic;
  (void)iPiece;
#endif
}

void KORFETakeRepsOutOfBags(KORGraphicFunction* iGraphic, KORPrimaryFunction* iPiece)
{
#if defined(KORFE_WITH_GRAPHICS) && defined(KORFE_WITH_REPS)
  if (!iGraphic || !iPiece || !iGraphic->IsBagRepDefine())
    return;
  if (KORPrimaryFunctionRep* rep = iPiece->GetRep())
    iGraphic->GetBagRepLine()->RemoveChild(rep);
  if (KORPrimaryFunctionStartRep* startRep = iPiece->GetStartRep())
    iGraphic->GetBagRepPoint()->RemoveChild(startRep);
#else
  (void)iGraphic;
  (void)iPiece;
#endif
}

void KORFEUpdateGraphic(KORGraphicFunction* iGraphic)
{
#ifdef KORFE_WITH_GRAPHICS
  if (iGraphic)
    iGraphic->Update();
#else
  (void)iGraphic;
#endif
}

void KORFEComputeYAxis(KORGraphicFunction* iGraphic)
{
#ifdef KORFE_WITH_GRAPHICS
  if (iGraphic && iGraphic->GetYAxis())
    iGraphic->GetYAxis()->ComputeMinMax();
#else
  (void)iGraphic;
#endif
}
