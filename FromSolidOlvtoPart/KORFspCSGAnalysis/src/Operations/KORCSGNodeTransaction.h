#ifndef KORCSGNodeTransaction_h
#define KORCSGNodeTransaction_h

#include "KORCSGBinaryOperation.h"
#include "KORCSGContinue.h"
#include "KORCSGMigrationFrame.h"
#include "KORCSGSolid.h"
#include "KORCSGTrace.h"
#include "KORError.h"
#include "KORListValKORISpecObject_var.h"
#include "KOROlvNuvReport.h"

#include <string>

// How an operation node's migration ended: its report status, the feature it stands for, and the
// return codes of its operands.
struct KORCSGNodeOutcome
{
  KOROlvNuvTransactionStatus status = KOROlvNuvTransactionStatus::OK;
  KORISpecObject_var tracked;
  int rcLeft = 0;
  int rcRight = 0;
};

// With the continue switch, a node without a result takes the result of one of its operands: partial,
// or KO when that operand has none either.
inline void KORCSGFallBackOn(KORCSGBinaryOperation& ioNode, KORCSGExpression& iOperand, KORCSGNodeOutcome& ioOutcome)
{
  if (ioNode.GetResult() != nullptr || KORCSGContinue() == 0)
    return;
  const KORISpecObject_var result = iOperand.GetResult();
  if (result == nullptr)
  {
    ioOutcome.status = KOROlvNuvTransactionStatus::KO;
    return;
  }
  ioNode.PutResult(result);
  ioOutcome.status = KOROlvNuvTransactionStatus::Partial;
}

// Runs iStep(outcome) inside the node's report transaction: a KORError ends it KO with both return
// codes 0; a tracked feature is recorded as the node's and makes a KO partial. Counts the node as
// migrated; 1 when both return codes are non-zero.
template <class Step>
int KORCSGRunNodeTransaction(KORCSGBinaryOperation& ioNode, const char* iName, Step&& iStep)
{
  using Status = KOROlvNuvTransactionStatus;
  KORCSGSolid* solid = ioNode.GetSolid();
  KORListValKORISpecObject_var corresponding;
  KOROlvNuvReport report(ioNode.GetAddressOlv(), solid->GetModel());
  report.BeginTransaction(KOROlvNuvTransactionType::Migrate, nullptr);
  KORCSGNodeOutcome outcome;
  const std::string migre = std::string(iName) + "::Migre";
  KORCSGMigrationFrame(
    migre.c_str(), [&] { iStep(outcome); },
    [&](const KORError&) {
      outcome.rcLeft = 0;
      outcome.rcRight = 0;
      outcome.status = Status::KO;
    },
    KORCSGFrameTrace::NameAndMessage);
  if (outcome.tracked != nullptr)
  {
    corresponding.Append(outcome.tracked);
    report.SetCorrespondingFeatures(&corresponding);
    if (outcome.status == Status::KO)
      outcome.status = Status::Partial;
  }
  report.EndTransaction(outcome.status, nullptr);
  const int rc = outcome.rcLeft != 0 && outcome.rcRight != 0 ? 1 : 0;
  if (CSGTraceOn)
    CSGTrace.TraPrint(" <---- %s::Migre rc = %d\n", iName, rc);
  solid->Increment();
  return rc;
}

#endif
