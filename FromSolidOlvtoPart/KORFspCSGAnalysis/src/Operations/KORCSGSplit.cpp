#include "KORCSGSplit.h"

#include "KORCSGContinue.h"
#include "KORCSGError.h"
#include "KORCSGPlane.h"
#include "KORCSGPrimitive.h"
#include "KORCSGSolid.h"
#include "KORCSGTrace.h"
#include "KORError.h"
#include "KORIPrtFactory.h"
#include "KORIPrtManagement.h"
#include "KORListValKORISpecObject_var.h"
#include "KORMath3x3Matrix.h"
#include "KORMathTransformation.h"
#include "KORMfLabelBuilders.h"
#include "KOROlvNuvReport.h"
#include "KORProcCompServices.h"

KORImplementClass(KORCSGSplit, DataExtension, KORCSGBinaryOperation, FromSolidOlvtoPart)

namespace
{
double KORCSGSplitDeterminant(const double* iCoefficients)
{
  return KORMathTransformation(iCoefficients).GetMatrix().Determinant();
}

// The split feature of the cut solid by the cutting element, made after the cut solid in its body.
KORISpecObject_var KORCSGMakeSplit(KORCSGSolid& iSolid, const KORISpecObject_var& iCut,
                                   const KORISpecObject_var& iCutter, int iSplitType)
{
  const KORIPrtContainer_var container = iSolid.GetPrtContainer();
  const KORIPrtFactory_var factory = iSolid.GetPrtFactory();
  if (container == nullptr || factory == nullptr || iCut == nullptr || iCutter == nullptr)
    KORCSGRaiseImpossible();
  KORIPrtManagement_var part(static_cast<KORBaseUnknown*>(container->GetPart()));
  KORISpecObject* body = container->GetFather(iCut);
  if (part == nullptr || body == nullptr || part->SetCurrentTool(body) == 0)
    KORCSGRaiseImpossible();
  KORISpecObject* made = factory->CreateSplit(iCutter, iSplitType);
  KORISpecObject_var split(made);
  if (made)
    made->Release();
  return split;
}
} // namespace

KORCSGSplit::KORCSGSplit(KORCSGSolid* iSolid) : KORCSGBinaryOperation(iSolid) {}

int KORCSGSplit::SplitType(int iCode, int iPlaneSide, double iDetSurf, double iDetParents)
{
  switch (iCode)
  {
  case 4:
  case 104:
    return iPlaneSide != 0 ? 1 : 0;
  case 8:
  case 108:
    return iDetSurf < 0 && iDetParents > 0 ? 1 : 0;
  case 9:
  case 109:
    return iDetSurf > 0 && iDetParents > 0 ? 1 : 0;
  default:
    return 0;
  }
}

int KORCSGSplit::ComputeSplitType()
{
  KORCSGExpression* cutter = GetLeftOperand();
  double detSurf = 1.0;
  double detParents = 1.0;
  if (cutter->IsAKindOf("KORCSGPrimitive"))
  {
    const auto* primitive = static_cast<KORCSGPrimitive*>(cutter);
    if (primitive->GetITra() && primitive->GetTraValues())
      detSurf = KORCSGSplitDeterminant(primitive->GetTraValues());
    if (primitive->GetITrap() && primitive->GetTraSurCrv())
      detParents = KORCSGSplitDeterminant(primitive->GetTraSurCrv());
  }
  const int code = GetOperatorCode();
  int planeSide = 0;
  if (code == 4 || code == 104)
  {
    // A split by a half-space takes the side from its plane; any other cutter leaves it unknown.
    if (!cutter->IsAKindOf("KORCSGPlane"))
      KORCSGRaiseImpossible();
    planeSide = static_cast<KORCSGPlane*>(cutter)->IsNegativeSide();
  }
  const int splitType = SplitType(code, planeSide, detSurf, detParents);
  if (CSGTraceOn)
    CSGTrace.TraPrint(" KORCSGSplit DetSurf %g DetParents %g SplitType %d (0 keeps the positive side, 1 the "
                      "negative side)\n",
                      detSurf, detParents, splitType);
  return splitType;
}

KORListValKORUnicodeString* KORCSGSplit::GetIdentificators()
{
  auto* identificators = new KORListValKORUnicodeString;
  identificators->Append(KORUnicodeString("/"));
  return identificators;
}

int KORCSGSplit::IsADatum()
{
  KORCSGExpression* cut = GetRightOperand();
  return cut ? cut->IsADatum() : 0;
}

int KORCSGSplit::Migre(int iPolarity)
{
  using Status = KOROlvNuvTransactionStatus;
  if (CSGTraceOn)
    CSGTrace.TraPrint(" ----> KORCSGSplit::Migre Polarite : %d\n", iPolarity);
  KORCSGSolid* solid = GetSolid();
  KORListValKORISpecObject_var corresponding;
  KOROlvNuvReport report(GetAddressOlv(), solid->GetModel());
  report.BeginTransaction(KOROlvNuvTransactionType::Migrate, nullptr);
  Status status = Status::OK;
  KORISpecObject_var tracked;
  int rcLeft = 0;
  int rcRight = 0;
  try
  {
    KORCSGExpression* cutter = GetLeftOperand();
    KORCSGExpression* cut = GetRightOperand();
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
      tracked = KORCSGMakeSplit(*solid, cut->GetResult(), cutter->GetResult(), ComputeSplitType());
      if (tracked != nullptr)
        PutResult(tracked);
      else
      {
        rcLeft = 0;
        status = Status::KO;
      }
      ProcCompAnalysis(tracked, solid->GetJsol(), solid->GetModel(), GetOperationReference());
    }
    // With the continue switch, the cut solid stands in for a split that could not be made.
    if (GetResult() == nullptr && KORCSGContinue() != 0)
    {
      const KORISpecObject_var cutResult = cut->GetResult();
      if (cutResult != nullptr)
      {
        PutResult(cutResult);
        status = Status::Partial;
      }
      else
        status = Status::KO;
    }
  }
  catch (const KORError& error)
  {
    if (CSGTraceOn)
      CSGTrace.TraPrint(" Error Throw into KORCSGSplit::Migre: %s\n", error.GetNLSMessage().c_str());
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
    CSGTrace.TraPrint(" <---- KORCSGSplit::Migre rc = %d\n", rc);
  solid->Increment();
  return rc;
}

KORUnicodeString KORCSGSplit::BuildEtiquette(int, int)
{
  const KORISpecObject_var result = GetResult();
  if (result == nullptr)
    KORCSGRaiseImpossible();
  KORUnicodeString label;
  KORBuildSplitEtiquette(result, _etiquette, label);
  return label;
}

void KORCSGSplit::SetEtiquette(const KORUnicodeString& iLabel)
{
  if (iLabel.GetLengthInChar() > 0)
    _etiquette = iLabel;
}
