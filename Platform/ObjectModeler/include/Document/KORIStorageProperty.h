#ifndef KORIStorageProperty_h
#define KORIStorageProperty_h

#include "KORInterfaceMacros.h"

class KORUnicodeString;

extern const IID IID_KORIStorageProperty;

// What a storage of a document file says of itself: its name, the type of what it holds (the
// application that loads it) and its state (KORStorageData::State).
class KORIStorageProperty : public KORBaseUnknown
{
  KORDeclareInterface(KORIStorageProperty)

public:
  virtual void GetStorageName(KORUnicodeString& oName) = 0;
  virtual void GetStorageType(KORUnicodeString& oType) = 0;
  virtual int GetStorageState() = 0;
};

KORDeclareHandler(KORIStorageProperty, KORBaseUnknown);

#endif
