#include "Operations/KORCSGCutMigration.h"

#include "KORCSGBinaryOperation.h"
#include "KORCSGContinue.h"
#include "KORCSGError.h"
#include "KORCSGPrimitive.h"
#include "KORCSGSolid.h"
#include "KORCSGTrace.h"
#include "KORError.h"
#include "KORIPrtFactory.h"
#include "KORIPrtManagement.h"
#include "KORListValKORISpecObject_var.h"
#include "KORMath3x3Matrix.h"
#include "KORMathTransformation.h"
#include "KOROlvNuvReport.h"
#include "KORProcCompServices.h"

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
  KORCSGSolid* solid = ioNode.GetSolid();
  KORListValKORISpecObject_var corresponding;
  KOROlvNuvReport report(ioNode.GetAddressOlv(), solid->GetModel());
  report.BeginTransaction(KOROlvNuvTransactionType::Migrate, nullptr);
  Status status = Status::OK;
  KORISpecObject_var tracked;
  int rcLeft = 0;
  int rcRight = 0;
  try
  {
    KORCSGExpression* cutter = ioNode.GetLeftOperand();
    KORCSGExpression* cut = ioNode.GetRightOperand();
    if (!cutter || !cut)
      KORCSGRaiseImpossible();
    // The solid first; the cutting element only when it was built or the conversion goes on anyway.
    rcRight = cut->Migre(iPolarity);
    if (rcRight != 0 || KORCSGContinue() != 0)
      rcLeft = cutter->Migre(iPolarity);
    if (rcLeft == 0 || rcRight == 0)
      status = Status::KO;
    else
    {
      tracked = KORCSGMakeCut(*solid, iCreate, cut->GetResult(), cutter->GetResult(), iSide(ioNode));
      if (tracked != nullptr)
        ioNode.PutResult(tracked);
      else
      {
        rcLeft = 0;
        status = Status::KO;
      }
      ProcCompAnalysis(tracked, solid->GetJsol(), solid->GetModel(), ioNode.GetOperationReference());
    }
    // With the continue switch, the cut solid stands in for a feature that could not be made.
    if (ioNode.GetResult() == nullptr && KORCSGContinue() != 0)
    {
      const KORISpecObject_var cutResult = cut->GetResult();
      if (cutResult != nullptr)
      {
        ioNode.PutResult(cutResult);
        status = Status::Partial;
      }
      else
        status = Status::KO;
    }
  }
  catch (const KORError& error)
  {
    if (CSGTraceOn)
      CSGTrace.TraPrint(" Error Throw into %s::Migre: %s\n", iName, error.GetNLSMessage().c_str());
    rcLeft = 0;
    rcRight = 0;
    status = Status::KO;
  }
  if (tracked != nullptr)
  {
    corresponding.Append(tracked);
    report.SetCorrespondingFeatures(&corresponding);
    if (status == Status::KO)
      status = Status::Partial;
  }
  report.EndTransaction(status, nullptr);
  const int rc = rcLeft != 0 && rcRight != 0 ? 1 : 0;
  if (CSGTraceOn)
    CSGTrace.TraPrint(" <---- %s::Migre rc = %d\n", iName, rc);
  solid->Increment();
  return rc;
}
