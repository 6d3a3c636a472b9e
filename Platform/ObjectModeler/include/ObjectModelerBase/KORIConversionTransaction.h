#ifndef KORIConversionTransaction_h
#define KORIConversionTransaction_h

#include "KORInterfaceMacros.h"
#include "KORListValKORBaseUnknown_var.h"

class KORFormat;
class KORListValKORIConvertEntity_var;

extern const IID IID_KORIConversionTransaction;

// A conversion of many elements at once into one target container: elements are added with their
// target format, converted together by Commit, and what they made is asked after.
class KORIConversionTransaction : public KORBaseUnknown
{
  KORDeclareInterface(KORIConversionTransaction)

public:
  virtual void AddConvertEntity(KORFormat* iFormat, KORListValKORIConvertEntity_var* iElements) = 0;
  // Options of the transaction's owner; an implementation may ignore them.
  virtual void SetOptions(KORBaseUnknown* iFirst, KORBaseUnknown* iSecond) = 0;
  virtual void Commit() = 0;
  virtual void GetConvertedObjects(KORListValKORBaseUnknown_var& oObjects) const = 0;
};

KORDeclareHandler(KORIConversionTransaction, KORBaseUnknown);

#endif
