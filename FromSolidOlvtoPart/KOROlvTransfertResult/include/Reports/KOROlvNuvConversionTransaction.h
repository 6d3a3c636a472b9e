#ifndef KOROlvNuvConversionTransaction_h
#define KOROlvNuvConversionTransaction_h

#include "KORClassMacros.h"
#include "KORListValKORBaseUnknown_var.h"

#include <memory>
#include <vector>

class KORFormat;
class KORListValKORIConvertEntity_var;
class KOROlvNuvElementaryTransaction;

// A conversion transaction of legacy elements into a part container, served as
// KORIConversionTransaction: the elements added are transferred together by one legacy transfer
// engine per AddConvertEntity, then each element converts itself; what they made is kept in order.
class KOROlvNuvConversionTransaction : public KORBaseUnknown
{
  KORDeclareClass

public:
  explicit KOROlvNuvConversionTransaction(const KORBaseUnknown_var& iContainer);
  ~KOROlvNuvConversionTransaction() override;

  // KORIConversionTransaction.
  void AddConvertEntity(KORFormat* iFormat, KORListValKORIConvertEntity_var* iElements);
  void SetOptions(KORBaseUnknown* iFirst, KORBaseUnknown* iSecond);
  void Commit();
  void GetConvertedObjects(KORListValKORBaseUnknown_var& oObjects) const { oObjects = _ConvertedObjects; }

  int GetElementaryTransactionCount() const { return static_cast<int>(_ElementaryTransaction.size()); }
  // Null past the table (index from 1).
  const KOROlvNuvElementaryTransaction* GetElementaryTransaction(int iIndex) const;

private:
  void CommitOne(const KOROlvNuvElementaryTransaction& iTransaction);

  KORListValKORBaseUnknown_var _ConvertedObjects;
  // The target container is entry 1.
  std::vector<KORBaseUnknown_var> _Containers;
  std::vector<std::unique_ptr<KOROlvNuvElementaryTransaction>> _ElementaryTransaction;
};

#endif
