#ifndef KORIExportTypeManager_h
#define KORIExportTypeManager_h

#include "KORInterfaceMacros.h"

class KORDocument;

extern const IID IID_KORIExportTypeManager;

// Writes a document into a file of another format.
class KORIExportTypeManager : public KORBaseUnknown
{
  KORDeclareInterface(KORIExportTypeManager)

public:
  // S_OK when the file was written.
  virtual HRESULT Export(KORDocument* iDocument, const char* iTargetName) = 0;
};

KORDeclareHandler(KORIExportTypeManager, KORBaseUnknown);

#endif
