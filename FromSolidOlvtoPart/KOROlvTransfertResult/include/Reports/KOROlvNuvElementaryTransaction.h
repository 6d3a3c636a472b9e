#ifndef KOROlvNuvElementaryTransaction_h
#define KOROlvNuvElementaryTransaction_h

#include "KORListValKORIConvertEntity_var.h"

#include <memory>
#include <vector>

class KORFormat;
class KOROlvJeleList;

// The elements of one AddConvertEntity of a conversion transaction, with their target format and, per
// element in the same order, the legacy element numbers that the transfer engine transfers for it.
class KOROlvNuvElementaryTransaction
{
public:
  // Gathers the numbers of every element (the model is the first element's). An element whose list
  // cannot be allocated gets none and is reported KO in the space migration report. A failed legacy
  // read raises KORCSGError.
  KOROlvNuvElementaryTransaction(const KORListValKORIConvertEntity_var& iElements, KORFormat* iFormat,
                                 int iContainerKey);
  KOROlvNuvElementaryTransaction(const KOROlvNuvElementaryTransaction&) = delete;
  KOROlvNuvElementaryTransaction& operator=(const KOROlvNuvElementaryTransaction&) = delete;
  virtual ~KOROlvNuvElementaryTransaction();

  const KORListValKORIConvertEntity_var& GetConvertEntities() const { return _ConvertEntities; }
  // The numbers to transfer for the element at an index from 1 (empty past the list).
  std::vector<int> GetCorrespondingJeles(int iIndex) const;
  // Whether the element at an index from 1 was already reported KO for want of its list (false past
  // the list): it is not asked to convert itself.
  bool IsReportedNotConverted(int iIndex) const
  {
    return iIndex >= 1 && iIndex <= static_cast<int>(_CorrespondingJeles.size()) && !_CorrespondingJeles[iIndex - 1];
  }
  int GetNumberOfJeleToTransfer() const { return _NumberOfJeleToTransfer; }
  int GetModel() const { return _Mnum; }
  KORFormat* GetFormat() const { return _Format; }
  int GetContainerKey() const { return _ContainerKey; }

  // Traces the fields.
  void Dump() const;

private:
  // The elements are held: the caller's list may end before the commit.
  KORListValKORIConvertEntity_var _ConvertEntities;
  std::vector<std::unique_ptr<KOROlvJeleList>> _CorrespondingJeles;
  int _NumberOfJeleToTransfer = 0;
  int _Mnum = 0;
  KORFormat* _Format = nullptr;
  int _ContainerKey = 1;
};

#endif
