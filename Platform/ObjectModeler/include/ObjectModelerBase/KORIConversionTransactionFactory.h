#ifndef KORIConversionTransactionFactory_h
#define KORIConversionTransactionFactory_h

#include "KORInterfaceMacros.h"

class KORIConversionTransaction;

extern const IID IID_KORIConversionTransactionFactory;

// Makes the conversion transactions of a session.
class KORIConversionTransactionFactory : public KORBaseUnknown
{
  KORDeclareInterface(KORIConversionTransactionFactory)

public:
  // A new transaction converting into the target container, with one reference for the caller; null
  // when it cannot be made.
  virtual KORIConversionTransaction* CreateConversionTransaction(const KORBaseUnknown_var& iContainer) = 0;
};

KORDeclareHandler(KORIConversionTransactionFactory, KORBaseUnknown);

#endif
