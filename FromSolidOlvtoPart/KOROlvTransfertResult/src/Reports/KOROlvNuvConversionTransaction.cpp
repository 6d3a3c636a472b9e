#include "KOROlvNuvConversionTransaction.h"

#include "KORCSGTrace.h"
#include "KORCSGMigrationFrame.h"
#include "KORError.h"
#include "KORFormat.h"
#include "KORIContainer.h"
#include "KORIConversionTransaction.h"
#include "KORIMfSynchroFailureReportMng.h"
#include "KORIPrtContainer.h"
#include "KORListPtrKORFormat.h"
#include "KORListValKORIConvertEntity_var.h"
#include "KORM2NuvTransfer.h"
#include "KOROlvNuvElementaryTransaction.h"
#include "KOROlvNuvReport.h"
#include "KORVABinding.h"
#include "TIE_KORIConversionTransaction.h"

#include <string>

KORImplementClass(KOROlvNuvConversionTransaction, Implementation, KORBaseUnknown, FromSolidOlvtoPart)
KORImplementTIE(KORIConversionTransaction, KOROlvNuvConversionTransaction)

namespace
{
constexpr int TargetContainerKey = 1;

// An element whose conversion raised: told as failed, and the others still converted.
void ReportConversionFailed(const KORIConvertEntity_var& iEntity)
{
  KOROlvNuvReport report(GetKORVAJele(iEntity), GetKORVAMnum(iEntity));
  report.BeginTransaction(KOROlvNuvTransactionType::Migrate, nullptr);
  report.EndTransaction(KOROlvNuvTransactionStatus::KO, " ConvertEntity failed ");
}
} // namespace

KOROlvNuvConversionTransaction::KOROlvNuvConversionTransaction(const KORBaseUnknown_var& iContainer)
{
  _Containers.push_back(iContainer);
}

KOROlvNuvConversionTransaction::~KOROlvNuvConversionTransaction() = default;

const KOROlvNuvElementaryTransaction* KOROlvNuvConversionTransaction::GetElementaryTransaction(int iIndex) const
{
  if (iIndex < 1 || iIndex > GetElementaryTransactionCount())
    return nullptr;
  return _ElementaryTransaction[static_cast<size_t>(iIndex - 1)].get();
}

void KOROlvNuvConversionTransaction::AddConvertEntity(KORFormat* iFormat, KORListValKORIConvertEntity_var* iElements)
{
  if (!iElements || iElements->Size() == 0)
    return;
  auto transaction = std::make_unique<KOROlvNuvElementaryTransaction>(*iElements, iFormat, TargetContainerKey);
  transaction->Dump();
  _ElementaryTransaction.push_back(std::move(transaction));
}

void KOROlvNuvConversionTransaction::SetOptions(KORBaseUnknown*, KORBaseUnknown*) {}

void KOROlvNuvConversionTransaction::Commit()
{
  for (const auto& transaction : _ElementaryTransaction)
    CommitOne(*transaction);
}

void KOROlvNuvConversionTransaction::CommitOne(const KOROlvNuvElementaryTransaction& iTransaction)
{
  KORListPtrKORFormat formats;
  formats.Append(iTransaction.GetFormat());
  const int key = iTransaction.GetContainerKey();
  const KORBaseUnknown_var container =
    key >= 1 && key <= static_cast<int>(_Containers.size()) ? _Containers[static_cast<size_t>(key - 1)] : nullptr;
  const KORIPrtContainer_var part(container);
  const KORListValKORIConvertEntity_var& entities = iTransaction.GetConvertEntities();

  // Without a part's geometric container there is nothing to transfer into: each element still decides
  // what it makes of the missing result.
  std::unique_ptr<KORM2NuvTransfer> engine;
  if (part && part->GetGeometricContainer())
  {
    engine = std::make_unique<KORM2NuvTransfer>(iTransaction.GetModel(), part->GetGeometricContainer(),
                                                iTransaction.GetNumberOfJeleToTransfer());
    for (int i = 1; i <= entities.Size(); ++i)
      for (int number : iTransaction.GetCorrespondingJeles(i))
        engine->Add(number);
    engine->Run();
    const KORIMfSynchroFailureReportMng_var failures(static_cast<KORBaseUnknown*>(part->GetPart()));
    if (failures)
      for (int failed : engine->GetUnsuccessfullJeles())
        CSGTrace.TraPutLN(
          (" The element of Jele :" + std::to_string(failed) + " has not been transfered correctly ").c_str());
  }

  // Every element converts itself, also one with nothing to transfer (a point, a cloud, a ditto, a
  // solid rebuilt from its history): its converter decides what it makes. Only an element already
  // reported KO is not asked.
  const KORIContainer_var target(container);
  for (int i = 1; i <= entities.Size(); ++i)
  {
    if (iTransaction.IsReportedNotConverted(i))
      continue;
    KORCSGMigrationFrame("void KOROlvNuvConversionTransaction::Commit", [&] {
      const KORListValKORBaseUnknown_var made = entities[i]->ConvertEntity(&formats, target);
      for (const KORBaseUnknown_var& object : made)
        _ConvertedObjects.Append(object);
    }, [&](const KORError&) {
      ReportConversionFailed(entities[i]);
    }, KORCSGFrameTrace::Channel);
  }
  if (engine)
    engine->LeastTransferDone();
}
