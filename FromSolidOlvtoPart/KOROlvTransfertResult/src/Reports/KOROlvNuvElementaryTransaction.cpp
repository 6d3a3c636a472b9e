#include "KOROlvNuvElementaryTransaction.h"

#include "KORCSGTrace.h"
#include "KORFormat.h"
#include "KOROlvConversionServices.h"
#include "KOROlvNuvReport.h"
#include "KORVABinding.h"
#include "Reports/KOROlvJeleList.h"
#include "Reports/KOROlvTransferredElements.h"

#include <string>

namespace
{
std::string TransferElementIdentifier(int iModel, int iElement)
{
  KORUnicodeString identifier;
  GetOlvIdForFeature(iModel, 0, iElement, &identifier);
  return identifier.ConvertToChar();
}

// An element that will not be converted for want of memory is told as failed, never dropped silently.
void ReportNotConverted(int iModel, int iElement)
{
  KOROlvNuvReport report(iElement, iModel);
  report.BeginTransaction(KOROlvNuvTransactionType::Migrate, nullptr);
  report.EndTransaction(KOROlvNuvTransactionStatus::KO, " Allocation for _CorrespondingJeles failed ! ");
}
} // namespace

KOROlvNuvElementaryTransaction::KOROlvNuvElementaryTransaction(const KORListValKORIConvertEntity_var& iElements,
                                                               KORFormat* iFormat, int iContainerKey)
  : _ConvertEntities(iElements), _Format(iFormat), _ContainerKey(iContainerKey)
{
  if (_ConvertEntities.Size() > 0)
    _Mnum = GetKORVAMnum(_ConvertEntities[1]);
  // Every number is read before any list is made: a failed read raises with nothing half made.
  std::vector<std::vector<int>> numbers;
  for (const KORIConvertEntity_var& entity : _ConvertEntities)
  {
    const int element = GetKORVAJele(entity);
    std::vector<int> own;
    if (element != 0 && KOROlvEngineSupports(element))
      own.push_back(element);
    else if (element != 0)
    {
      KOROlvGeometricSubElements(_Mnum, element, _Format, own);
      if (own.empty())
      {
        const std::string line =
          TransferElementIdentifier(_Mnum, element) + " will not be transfered by KORM2NuvTransfer engine !";
        CSGTrace.TraPutLN(line.c_str());
      }
    }
    numbers.push_back(std::move(own));
  }
  for (size_t i = 0; i < numbers.size(); ++i)
  {
    std::unique_ptr<KOROlvJeleList> list(KOROlvJeleList::Allocate(numbers[i]));
    if (!list)
    {
      CSGTrace.TraPutLN(" Allocation for _CorrespondingJeles failed ! ");
      ReportNotConverted(_Mnum, GetKORVAJele(_ConvertEntities[static_cast<int>(i) + 1]));
    }
    else
      _NumberOfJeleToTransfer += list->Size();
    _CorrespondingJeles.push_back(std::move(list));
  }
}

KOROlvNuvElementaryTransaction::~KOROlvNuvElementaryTransaction() = default;

std::vector<int> KOROlvNuvElementaryTransaction::GetCorrespondingJeles(int iIndex) const
{
  if (iIndex < 1 || iIndex > static_cast<int>(_CorrespondingJeles.size()) || !_CorrespondingJeles[iIndex - 1])
    return {};
  return _CorrespondingJeles[static_cast<size_t>(iIndex - 1)]->GetNumbers();
}

void KOROlvNuvElementaryTransaction::Dump() const
{
  if (!CSGTrace.IsActive())
    return;
  CSGTrace.TraPutLN("KOROlvNuvElementaryTransaction::Dump()");
  CSGTrace._traputl("_Mnum = ", _Mnum, '\n');
  CSGTrace.TraPutLN((std::string("_Format = ") + (_Format ? _Format->GetName() : "")).c_str());
  CSGTrace._traputl("_ContainerKey = ", _ContainerKey, '\n');
  CSGTrace._traputl("_NumberOfJeleToTransfer = ", _NumberOfJeleToTransfer, '\n');
  for (int i = 1; i <= _ConvertEntities.Size(); ++i)
  {
    std::string line = "_CorrespondingJeles[" + std::to_string(i) + "] =";
    for (int number : GetCorrespondingJeles(i))
      line += " " + std::to_string(number);
    CSGTrace.TraPutLN(line.c_str());
  }
}
