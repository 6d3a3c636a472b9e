#include "Operations/KORCSGTrimMigration.h"

#include "KORCSGBinaryOperation.h"
#include "KORCSGContinue.h"
#include "KORCSGError.h"
#include "KORCSGPath.h"
#include "KORCSGSolid.h"
#include "KORCSGTrace.h"
#include "KORCSGTrimDefinition.h"
#include "KORError.h"
#include "KORIPrtTrimFactory.h"
#include "KORListValKORISpecObject_var.h"
#include "KOROlvNuvReport.h"
#include "Operations/KORCSGCurrentToolKeeper.h"

namespace
{
using Status = KOROlvNuvTransactionStatus;

void KORCSGTrimTrace(const char* iText, long iValue)
{
  if (CSGTraceOn)
    CSGTrace.TraPrint("%s%ld\n", iText, iValue);
}

struct KORCSGTrimRun
{
  KORCSGBinaryOperation& node;
  const KORCSGTrimDefinition& trim;
  KORCSGTrimKind kind;
  Status status = Status::OK;
  KORISpecObject_var tracked;
  int rcLeft = 0;
  int rcRight = 0;

  // The operand whose faces a block designates: the left one for codes ±1 of a trimmed union, its
  // right one for ±2; the node itself for a trimmed subtraction. Null for a block that neither keeps
  // nor removes.
  KORCSGExpression* Context(int iCode) const
  {
    if (iCode != 1 && iCode != -1 && iCode != 2 && iCode != -2)
      return nullptr;
    if (kind == KORCSGTrimKind::Substract)
      return &node;
    return iCode == 1 || iCode == -1 ? node.GetLeftOperand() : node.GetRightOperand();
  }

  // Every face of the trim as a face selection, into the kept or the removed list. A face that has no
  // path or gives no selection raises "Impossible": a trim without one of its faces is not made.
  void SelectFaces(KORListValKORBaseUnknown_var& oRemove, KORListValKORBaseUnknown_var& oKeep) const
  {
    for (const KORCSGTrimBlock& block : trim.GetBlocks())
    {
      KORCSGExpression* context = Context(block.Code);
      KORCSGTrimTrace(" KORCSGMigreTrim block code ", block.Code);
      if (!context)
        continue;
      for (int i = 1; i <= block._PathList.Size(); ++i)
      {
        KORCSGPath* path = trim.FindPath(block._PathList[i]);
        if (!path)
          KORCSGRaiseImpossible();
        const KORIMfBRepFeature_var selection = path->Migre(context, 1);
        if (selection == nullptr)
          KORCSGRaiseImpossible();
        (block.Code > 0 ? oKeep : oRemove).Append(KORBaseUnknown_var(selection.GetPointer()));
      }
    }
    KORCSGTrimTrace(" KORCSGMigreTrim Remove ", oRemove.Size());
    KORCSGTrimTrace(" KORCSGMigreTrim Keep ", oKeep.Size());
  }

  // The trim of the operands' results; the left body is current.
  void MakeTrim(KORCSGExpression& iLeft, KORCSGExpression& iRight)
  {
    KORCSGSolid* solid = node.GetSolid();
    const KORIPrtContainer_var container = solid->GetPrtContainer();
    KORIPrtTrimFactory_var factory(static_cast<KORBaseUnknown*>(container.GetPointer()));
    if (container == nullptr || factory == nullptr)
      KORCSGRaiseImpossible();
    const KORISpecObject_var left = iLeft.GetResult();
    const KORISpecObject_var right = iRight.GetResult();
    KORISpecObject_var first;
    KORISpecObject_var second;
    if (kind == KORCSGTrimKind::Substract)
    {
      first = node.CreateSubstractOperation(left, right);
      if (first != nullptr)
        node.PutResult(first);
    }
    else
    {
      first = left;
      second = right != nullptr ? container->GetFather(right) : nullptr;
    }
    KORListValKORBaseUnknown_var remove;
    KORListValKORBaseUnknown_var keep;
    SelectFaces(remove, keep);
    KORISpecObject* made = first != nullptr ? factory->CreateTrim(first, second, remove, keep, 0, 0, 0, 0) : nullptr;
    const KORISpecObject_var feature(made);
    if (made)
      made->Release();
    if (CSGTraceOn)
      CSGTrace.TraPrint(" KORCSGMigreTrim trim feature %s\n",
                        feature != nullptr ? feature->GetName().ConvertToChar() : "<none>");
    if (feature == nullptr)
    {
      rcRight = 0;
      status = Status::KO;
      return;
    }
    tracked = feature;
    node.PutResult(feature);
    status = Status::OK;
  }

  void Operands(KORCSGExpression& iLeft, KORCSGExpression& iRight, int iPolarity)
  {
    rcLeft = iLeft.Migre(iPolarity);
    KORCSGTrimTrace(" KORCSGMigreTrim left return code ", rcLeft);
    if (rcLeft == 0 && KORCSGContinue() == 0)
    {
      status = Status::KO;
      return;
    }
    {
      // The right operand's features go into a body of their own; the left body is current again for
      // the subtraction and the trim.
      const KORCSGCurrentToolKeeper keeper(node.GetSolid());
      const bool ownBody = kind == KORCSGTrimKind::Substract ? !iRight.IsAMacroPrim()
                                                             : !iRight.IsADatum() && !iRight.IsAMacroPrim();
      if (ownBody)
        node.CreateTool();
      rcRight = iRight.Migre(iPolarity);
    }
    KORCSGTrimTrace(" KORCSGMigreTrim right return code ", rcRight);
    if (rcRight == 0)
    {
      status = Status::KO;
      return;
    }
    MakeTrim(iLeft, iRight);
  }

  void Run(int iPolarity)
  {
    KORCSGExpression* left = node.GetLeftOperand();
    KORCSGExpression* right = node.GetRightOperand();
    if (!left || !right)
      KORCSGRaiseImpossible();
    KORCSGTrimTrace(" KORCSGMigreTrim polarity ", iPolarity);
    KORCSGTrimTrace(" KORCSGMigreTrim _NbBloc ", trim.GetNbBloc());
    Operands(*left, *right, iPolarity);
    // With the continue switch, a node without a result takes its left operand's.
    if (node.GetResult() != nullptr || KORCSGContinue() == 0)
      return;
    const KORISpecObject_var leftResult = left->GetResult();
    if (leftResult == nullptr)
    {
      status = Status::KO;
      return;
    }
    node.PutResult(leftResult);
    status = Status::Partial;
  }
};
} // namespace

int KORCSGMigreTrim(KORCSGBinaryOperation& ioNode, const KORCSGTrimDefinition& iTrim, KORCSGTrimKind iKind,
                    int iPolarity)
{
  KORCSGSolid* solid = ioNode.GetSolid();
  KORListValKORISpecObject_var corresponding;
  KOROlvNuvReport report(ioNode.GetAddressOlv(), solid->GetModel());
  report.BeginTransaction(KOROlvNuvTransactionType::Migrate, nullptr);
  KORCSGTrimRun run{ioNode, iTrim, iKind};
  try
  {
    run.Run(iPolarity);
  }
  catch (const KORError& error)
  {
    if (CSGTraceOn)
      CSGTrace.TraPrint(" Error Throw into KORCSGMigreTrim: %s\n", error.GetNLSMessage().c_str());
    run.rcLeft = 0;
    run.rcRight = 0;
    run.status = Status::KO;
  }
  if (run.tracked != nullptr)
  {
    corresponding.Append(run.tracked);
    report.SetCorrespondingFeatures(&corresponding);
    if (run.status == Status::KO)
      run.status = Status::Partial;
  }
  report.EndTransaction(run.status, nullptr);
  solid->Increment();
  return run.rcLeft != 0 && run.rcRight != 0 ? 1 : 0;
}
