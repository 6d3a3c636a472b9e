#include "KOROlvNuvConversionTransactionFactory.h"

#include "KORDictionary.h"
#include "KORIConversionTransaction.h"
#include "KORIConversionTransactionFactory.h"
#include "KOROlvNuvConversionTransaction.h"
#include "TIE_KORIConversionTransactionFactory.h"

KORImplementClass(KOROlvNuvConversionTransactionFactory, DataExtension, KORBaseUnknown, FromSolidOlvtoPart)
KORImplementTIE(KORIConversionTransactionFactory, KOROlvNuvConversionTransactionFactory)

KORIConversionTransaction* KOROlvNuvConversionTransactionFactory::CreateConversionTransaction(
  const KORBaseUnknown_var& iContainer)
{
  auto* transaction = new KOROlvNuvConversionTransaction(iContainer);
  void* served = nullptr;
  transaction->QueryInterface(KORIConversionTransaction::ClassId(), &served);
  transaction->Release();
  return static_cast<KORIConversionTransaction*>(served);
}

namespace
{
const int conversionTransactionFactoryRegistration = [] {
  KORDictionary::Instance().AddLateTypeExtension("KORSession", KORIConversionTransactionFactory::MetaObject(), [] {
    return static_cast<KORBaseUnknown*>(new KOROlvNuvConversionTransactionFactory);
  });
  return 0;
}();
} // namespace
