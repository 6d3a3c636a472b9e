#ifndef KORIDBConnection_h
#define KORIDBConnection_h

#include "KORInterfaceMacros.h"

extern const IID IID_KORIDBConnection;

// The frame's connection to a database of documents, which the application ends when it exits.
class KORIDBConnection : public KORBaseUnknown
{
  KORDeclareInterface(KORIDBConnection)

public:
  // Ends the connection: S_OK when it was open and is now closed, else a failure.
  virtual HRESULT Disconnect() = 0;
};

KORDeclareHandler(KORIDBConnection, KORBaseUnknown);

#endif
