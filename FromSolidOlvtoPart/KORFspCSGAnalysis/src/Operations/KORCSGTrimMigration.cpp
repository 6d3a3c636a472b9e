#include "Operations/KORCSGTrimMigration.h"

#include "KORCSGBinaryOperation.h"
#include "KORCSGContinue.h"
#include "KORCSGError.h"
#include "KORCSGPath.h"
#include "KORCSGSolid.h"
#include "KORCSGTrace.h"
#include "KORCSGTrimDefinition.h"
#include "KORIPrtTrimFactory.h"
#include "Operations/KORCSGCurrentToolKeeper.h"
#include "Operations/KORCSGNodeTransaction.h"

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
  KORCSGNodeOutcome& out;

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
    KORISpecObject* made = nullptr;
    // Without a subtraction there is nothing to trim: no face is selected.
    if (first != nullptr)
    {
      KORListValKORBaseUnknown_var remove;
      KORListValKORBaseUnknown_var keep;
      SelectFaces(remove, keep);
      made = factory->CreateTrim(first, second, remove, keep, 0, 0, 0, 0);
    }
    const KORISpecObject_var feature(made);
    if (made)
      made->Release();
    if (CSGTraceOn)
      CSGTrace.TraPrint(" KORCSGMigreTrim trim feature %s\n",
                        feature != nullptr ? feature->GetName().ConvertToChar() : "<none>");
    if (feature == nullptr)
    {
      out.rcRight = 0;
      out.status = Status::KO;
      return;
    }
    out.tracked = feature;
    node.PutResult(feature);
    out.status = Status::OK;
  }

  void Operands(KORCSGExpression& iLeft, KORCSGExpression& iRight, int iPolarity)
  {
    out.rcLeft = KORCSGExpression::MigreOperand(iLeft, iPolarity);
    KORCSGTrimTrace(" KORCSGMigreTrim left return code ", out.rcLeft);
    if (out.rcLeft == 0 && KORCSGContinue() == 0)
    {
      out.status = Status::KO;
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
      out.rcRight = KORCSGExpression::MigreOperand(iRight, iPolarity);
    }
    KORCSGTrimTrace(" KORCSGMigreTrim right return code ", out.rcRight);
    if (out.rcRight == 0)
    {
      out.status = Status::KO;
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
    KORCSGFallBackOn(node, *left, out);
  }
};
} // namespace

int KORCSGMigreTrim(KORCSGBinaryOperation& ioNode, const KORCSGTrimDefinition& iTrim, KORCSGTrimKind iKind,
                    int iPolarity)
{
  return KORCSGRunNodeTransaction(ioNode, "KORCSGMigreTrim", [&](KORCSGNodeOutcome& ioOutcome) {
    KORCSGTrimRun run{ioNode, iTrim, iKind, ioOutcome};
    run.Run(iPolarity);
  });
}
