#ifndef KORIStorageData_h
#define KORIStorageData_h

#include "KORIStorageProperty.h"
#include "KORInterfaceMacros.h"

extern const IID IID_KORIStorageData;

// A storage of a document file: its properties (null handle when it has none), a test whether it was
// made since the file was read, and its load into the session (0 when done).
class KORIStorageData : public KORBaseUnknown
{
  KORDeclareInterface(KORIStorageData)

public:
  virtual KORIStorageProperty_var GetStorageProperty() = 0;
  virtual int IsNewStorage() = 0;
  virtual int LoadStorage(const KORBaseUnknown_var& iContext) = 0;
};

KORDeclareHandler(KORIStorageData, KORBaseUnknown);

#endif
