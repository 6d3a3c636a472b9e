#include "Operations/KORCSGCutMigration.h"

#include "KORCSGBinaryOperation.h"
#include "KORCSGContinue.h"
#include "KORCSGError.h"
#include "KORCSGPrimitive.h"
#include "KORCSGSolid.h"
#include "KORCSGTrace.h"
#include "KORIPrtFactory.h"
#include "KORIPrtManagement.h"
#include "KORMath3x3Matrix.h"
#include "KORMathTransformation.h"
#include "KORProcCompServices.h"
#include "Operations/KORCSGNodeTransaction.h"

namespace
{
double KORCSGCutDeterminant(const double* iCoefficients)
{
  return KORMathTransformation(iCoefficients).GetMatrix().Determinant();
}

// The cutting feature made after the cut solid in its body.
KORISpecObject_var KORCSGMakeCut(KORCSGSolid& iSolid, KORCSGCutCreation iCreate, const KORISpecObject_var& iCut,
                                 const KORISpecObject_var& iCutter, int iSide)
{
  const KORIPrtContainer_var container = iSolid.GetPrtContainer();
  const KORIPrtFactory_var factory = iSolid.GetPrtFactory();
  if (container == nullptr || factory == nullptr || iCut == nullptr || iCutter == nullptr)
    KORCSGRaiseImpossible();
  KORIPrtManagement_var part(static_cast<KORBaseUnknown*>(container->GetPart()));
  KORISpecObject* body = container->GetFather(iCut);
  if (part == nullptr || body == nullptr || part->SetCurrentTool(body) == 0)
    KORCSGRaiseImpossible();
  KORISpecObject* made = (factory.operator->()->*iCreate)(iCutter, iSide);
  KORISpecObject_var feature(made);
  if (made)
    made->Release();
  return feature;
}
} // namespace

void KORCSGCutterDeterminants(KORCSGExpression& iCutter, double& oDetSurf, double& oDetParents)
{
  oDetSurf = 1.0;
  oDetParents = 1.0;
  if (!iCutter.IsAKindOf("KORCSGPrimitive"))
    return;
  const auto& primitive = static_cast<const KORCSGPrimitive&>(iCutter);
  if (primitive.GetITra() && primitive.GetTraValues())
    oDetSurf = KORCSGCutDeterminant(primitive.GetTraValues());
  if (primitive.GetITrap() && primitive.GetTraSurCrv())
    oDetParents = KORCSGCutDeterminant(primitive.GetTraSurCrv());
}

int KORCSGMigreCut(KORCSGBinaryOperation& ioNode, const char* iName, KORCSGCutSide iSide, KORCSGCutCreation iCreate,
                   int iPolarity)
{
  using Status = KOROlvNuvTransactionStatus;
  if (CSGTraceOn)
    CSGTrace.TraPrint(" ----> %s::Migre Polarite : %d\n", iName, iPolarity);
  return KORCSGRunNodeTransaction(ioNode, iName, [&](KORCSGNodeOutcome& ioRun) {
    KORCSGSolid* solid = ioNode.GetSolid();
    KORCSGExpression* cutter = ioNode.GetLeftOperand();
    KORCSGExpression* cut = ioNode.GetRightOperand();
    if (!cutter || !cut)
      KORCSGRaiseImpossible();
    // The solid first; the cutting element only when it was built or the conversion goes on anyway.
    ioRun.rcRight = KORCSGExpression::MigreOperand(*cut, iPolarity);
    if (ioRun.rcRight != 0 || KORCSGContinue() != 0)
      ioRun.rcLeft = KORCSGExpression::MigreOperand(*cutter, iPolarity);
    if (ioRun.rcLeft == 0 || ioRun.rcRight == 0)
      ioRun.status = Status::KO;
    else
    {
      ioRun.tracked = KORCSGMakeCut(*solid, iCreate, cut->GetResult(), cutter->GetResult(), iSide(ioNode));
      if (ioRun.tracked != nullptr)
        ioNode.PutResult(ioRun.tracked);
      else
      {
        ioRun.rcLeft = 0;
        ioRun.status = Status::KO;
      }
      ProcCompAnalysis(ioRun.tracked, solid->GetJsol(), solid->GetModel(), ioNode.GetOperationReference());
    }
    // The cut solid stands in for a feature that could not be made.
    KORCSGFallBackOn(ioNode, *cut, ioRun);
  });
}
