#include "Operations/KORCSGBooleanMigration.h"
#include "Operations/KORCSGCurrentToolKeeper.h"

#include "KORCSGBinaryOperation.h"
#include "KORCSGContinue.h"
#include "KORCSGError.h"
#include "KORCSGSolid.h"
#include "KORCSGTrace.h"
#include "KORError.h"
#include "KORListValKORISpecObject_var.h"
#include "KOROlvNuvReport.h"
#include "KORProcCompServices.h"

namespace
{
using Status = KOROlvNuvTransactionStatus;

void KORCSGBooleanTrace(const char* iText, long iValue)
{
  if (CSGTraceOn)
    CSGTrace.TraPrint("%s%ld\n", iText, iValue);
}

// A right operand that is a single primitive goes into the current body.
bool KORCSGTakesPrimitivePath(KORCSGBooleanKind iKind, KORCSGExpression& iRight, int iRcLeft)
{
  if (iKind == KORCSGBooleanKind::Intersect)
    return false;
  if (iKind == KORCSGBooleanKind::Union)
    return !(iRight.IsNecessaryToHaveARoot() || iRight.IsADatum() || iRight.IsAMacroPrim());
  return !iRight.IsNecessaryToHaveARoot() && iRcLeft != 0 && iRight.SupportOperation();
}

struct KORCSGBooleanRun
{
  KORCSGBinaryOperation& node;
  KORCSGBooleanKind kind;
  Status status = Status::OK;
  KORISpecObject_var tracked;
  int rcLeft = 0;
  int rcRight = 0;

  void PrimitivePath(KORCSGExpression& iRight, int iPolarity)
  {
    const int polarity = kind == KORCSGBooleanKind::Union ? iPolarity : -iPolarity;
    KORCSGBooleanTrace(" KORCSGBooleanMigration primitive path, polarity ", polarity);
    rcRight = iRight.Migre(polarity);
    const KORISpecObject_var result = iRight.GetResult();
    if (rcRight == 0 || result == nullptr)
    {
      status = Status::KO;
      return;
    }
    node.PutResult(result);
    tracked = result;
    status = Status::OK;
  }

  void BodyPath(KORCSGExpression& iLeft, KORCSGExpression& iRight, int iPolarity)
  {
    JoinBody(iLeft, iRight, iPolarity);
    KORCSGSolid* solid = node.GetSolid();
    ProcCompAnalysis(tracked, solid->GetJsol(), solid->GetModel(), node.GetOperationReference());
  }

  void JoinBody(KORCSGExpression& iLeft, KORCSGExpression& iRight, int iPolarity)
  {
    KORCSGBooleanTrace(" KORCSGBooleanMigration body path, polarity ", iPolarity);
    {
      // The right operand's features go into a body of their own; the left operand's body is current
      // again for the join.
      const KORCSGCurrentToolKeeper keeper(node.GetSolid());
      const bool ownBody = kind == KORCSGBooleanKind::Intersect ? !iRight.IsAMacroPrim()
                                                                 : !iRight.IsADatum() && !iRight.IsAMacroPrim();
      if (ownBody)
        node.CreateTool();
      rcRight = iRight.Migre(iPolarity);
    }
    if (rcRight == 0)
    {
      status = Status::KO;
      return;
    }
    const KORISpecObject_var left = iLeft.GetResult();
    const KORISpecObject_var right = iRight.GetResult();
    if (kind == KORCSGBooleanKind::Intersect)
    {
      // Nothing intersected counts as a failed right operand.
      tracked = left != nullptr && right != nullptr ? node.CreateIntersectOperation(left, right) : nullptr;
      if (tracked != nullptr)
        node.PutResult(tracked);
      else
      {
        rcRight = 0;
        status = Status::KO;
      }
      return;
    }
    if (left != nullptr && right != nullptr)
    {
      tracked = kind == KORCSGBooleanKind::Union ? node.CreateAssemblyOperation(left, right)
                                                 : node.CreateSubstractOperation(left, right);
      if (tracked != nullptr)
        node.PutResult(tracked);
      else
        status = Status::KO;
      return;
    }
    if (iLeft.IsAMacroPrim() && left == nullptr && right != nullptr)
    {
      // An empty ditto on the left: the right operand stands alone.
      KORCSGBooleanTrace(" KORCSGBooleanMigration empty left ditto, right result taken ", 1);
      node.PutResult(right);
      if (kind == KORCSGBooleanKind::Substract)
        status = Status::KO;
      return;
    }
    if (iRight.IsAMacroPrim() && right == nullptr && left != nullptr)
    {
      KORCSGBooleanTrace(" KORCSGBooleanMigration empty right ditto, left result taken ", 1);
      node.PutResult(left);
      return;
    }
    status = Status::KO;
  }

  // With the continue switch, a node without a result takes its left operand's.
  void Fallback(KORCSGExpression& iLeft)
  {
    if (node.GetResult() != nullptr || KORCSGContinue() == 0)
      return;
    const KORISpecObject_var left = iLeft.GetResult();
    if (left == nullptr)
    {
      status = Status::KO;
      return;
    }
    node.PutResult(left);
    status = Status::Partial;
  }

  void Run(int iPolarity)
  {
    KORCSGExpression* left = node.GetLeftOperand();
    KORCSGExpression* right = node.GetRightOperand();
    if (!left || !right)
      KORCSGRaiseImpossible();
    rcLeft = left->Migre(iPolarity);
    KORCSGBooleanTrace(" KORCSGBooleanMigration left return code ", rcLeft);
    if (rcLeft == 0 && KORCSGContinue() == 0)
    {
      status = Status::KO;
      return;
    }
    if (KORCSGTakesPrimitivePath(kind, *right, rcLeft))
      PrimitivePath(*right, iPolarity);
    else
      BodyPath(*left, *right, iPolarity);
    KORCSGBooleanTrace(" KORCSGBooleanMigration right return code ", rcRight);
    Fallback(*left);
  }
};
} // namespace

int KORCSGMigreBoolean(KORCSGBinaryOperation& ioNode, KORCSGBooleanKind iKind, int iPolarity)
{
  KORCSGSolid* solid = ioNode.GetSolid();
  KORListValKORISpecObject_var corresponding;
  KOROlvNuvReport report(ioNode.GetAddressOlv(), solid->GetModel());
  report.BeginTransaction(KOROlvNuvTransactionType::Migrate, nullptr);
  KORCSGBooleanRun run{ioNode, iKind};
  try
  {
    run.Run(iPolarity);
  }
  catch (const KORError& error)
  {
    if (CSGTraceOn)
      CSGTrace.TraPrint(" Error Throw into KORCSGMigreBoolean: %s\n", error.GetNLSMessage().c_str());
    run.rcLeft = 0;
    run.rcRight = 0;
    run.status = Status::KO;
  }
  if (run.tracked != nullptr)
  {
    corresponding.Append(run.tracked);
    report.SetCorrespondingFeatures(&corresponding);
  }
  report.EndTransaction(run.status, nullptr);
  solid->Increment();
  return run.rcLeft != 0 && run.rcRight != 0 ? 1 : 0;
}
