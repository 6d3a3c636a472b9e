#include "Operations/KORCSGBooleanMigration.h"
#include "Operations/KORCSGCurrentToolKeeper.h"
#include "Operations/KORCSGNodeTransaction.h"

#include "KORCSGBinaryOperation.h"
#include "KORCSGContinue.h"
#include "KORCSGError.h"
#include "KORCSGSolid.h"
#include "KORCSGTrace.h"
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
  KORCSGNodeOutcome& out;

  void PrimitivePath(KORCSGExpression& iRight, int iPolarity)
  {
    const int polarity = kind == KORCSGBooleanKind::Union ? iPolarity : -iPolarity;
    KORCSGBooleanTrace(" KORCSGBooleanMigration primitive path, polarity ", polarity);
    out.rcRight = KORCSGExpression::MigreOperand(iRight, polarity);
    const KORISpecObject_var result = iRight.GetResult();
    if (out.rcRight == 0 || result == nullptr)
    {
      out.status = Status::KO;
      return;
    }
    node.PutResult(result);
    out.tracked = result;
    out.status = Status::OK;
  }

  void BodyPath(KORCSGExpression& iLeft, KORCSGExpression& iRight, int iPolarity)
  {
    JoinBody(iLeft, iRight, iPolarity);
    KORCSGSolid* solid = node.GetSolid();
    ProcCompAnalysis(out.tracked, solid->GetJsol(), solid->GetModel(), node.GetOperationReference());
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
      out.rcRight = KORCSGExpression::MigreOperand(iRight, iPolarity);
    }
    if (out.rcRight == 0)
    {
      out.status = Status::KO;
      return;
    }
    const KORISpecObject_var left = iLeft.GetResult();
    const KORISpecObject_var right = iRight.GetResult();
    if (kind == KORCSGBooleanKind::Intersect)
    {
      // Nothing intersected counts as a failed right operand.
      out.tracked = left != nullptr && right != nullptr ? node.CreateIntersectOperation(left, right) : nullptr;
      if (out.tracked != nullptr)
        node.PutResult(out.tracked);
      else
      {
        out.rcRight = 0;
        out.status = Status::KO;
      }
      return;
    }
    if (left != nullptr && right != nullptr)
    {
      out.tracked = kind == KORCSGBooleanKind::Union ? node.CreateAssemblyOperation(left, right)
                                                 : node.CreateSubstractOperation(left, right);
      if (out.tracked != nullptr)
        node.PutResult(out.tracked);
      else
        out.status = Status::KO;
      return;
    }
    if (iLeft.IsAMacroPrim() && left == nullptr && right != nullptr)
    {
      // An empty ditto on the left: the right operand stands alone.
      KORCSGBooleanTrace(" KORCSGBooleanMigration empty left ditto, right result taken ", 1);
      node.PutResult(right);
      if (kind == KORCSGBooleanKind::Substract)
        out.status = Status::KO;
      return;
    }
    if (iRight.IsAMacroPrim() && right == nullptr && left != nullptr)
    {
      KORCSGBooleanTrace(" KORCSGBooleanMigration empty right ditto, left result taken ", 1);
      node.PutResult(left);
      return;
    }
    out.status = Status::KO;
  }

  void Run(int iPolarity)
  {
    KORCSGExpression* left = node.GetLeftOperand();
    KORCSGExpression* right = node.GetRightOperand();
    if (!left || !right)
      KORCSGRaiseImpossible();
    out.rcLeft = KORCSGExpression::MigreOperand(*left, iPolarity);
    KORCSGBooleanTrace(" KORCSGBooleanMigration left return code ", out.rcLeft);
    if (out.rcLeft == 0 && KORCSGContinue() == 0)
    {
      out.status = Status::KO;
      return;
    }
    if (KORCSGTakesPrimitivePath(kind, *right, out.rcLeft))
      PrimitivePath(*right, iPolarity);
    else
      BodyPath(*left, *right, iPolarity);
    KORCSGBooleanTrace(" KORCSGBooleanMigration right return code ", out.rcRight);
    KORCSGFallBackOn(node, *left, out);
  }
};
} // namespace

int KORCSGMigreBoolean(KORCSGBinaryOperation& ioNode, KORCSGBooleanKind iKind, int iPolarity)
{
  return KORCSGRunNodeTransaction(ioNode, "KORCSGMigreBoolean", [&](KORCSGNodeOutcome& ioOutcome) {
    KORCSGBooleanRun run{ioNode, iKind, ioOutcome};
    run.Run(iPolarity);
  });
}
