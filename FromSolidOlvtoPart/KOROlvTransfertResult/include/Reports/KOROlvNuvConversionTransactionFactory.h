#ifndef KOROlvNuvConversionTransactionFactory_h
#define KOROlvNuvConversionTransactionFactory_h

#include "KORBaseUnknown_var.h"
#include "KORClassMacros.h"

class KORIConversionTransaction;

// The session's factory of legacy conversion transactions: a data extension of the late type
// "KORSession", served as KORIConversionTransactionFactory.
class KOROlvNuvConversionTransactionFactory : public KORBaseUnknown
{
  KORDeclareClass

public:
  KORIConversionTransaction* CreateConversionTransaction(const KORBaseUnknown_var& iContainer);
};

#endif
