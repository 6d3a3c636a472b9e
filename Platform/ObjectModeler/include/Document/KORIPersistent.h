#ifndef KORIPersistent_h
#define KORIPersistent_h

#include "KORInterfaceMacros.h"

extern const IID IID_KORIPersistent;

// Saving and reading a document in its file. A failure leaves the file and the document as they were,
// sets the session's save-failure flag and, for a read, leaves the session's pending error.
class KORIPersistent : public KORBaseUnknown
{
  KORDeclareInterface(KORIPersistent)

public:
  // Reads the file into the document; iReadOnly marks it read-only. S_OK or E_FAIL.
  virtual HRESULT Load(const char* iPath, int iReadOnly) = 0;
  // Saves the document under its storage name.
  virtual HRESULT Save() = 0;
  // Saves under iPath; iRename 1 also makes iPath the storage name, 0 leaves the name.
  virtual HRESULT SaveAs(const char* iPath, int iRename) = 0;
  // 1 when changed since it was made, read or saved.
  virtual int IsDirty() const = 0;
};

KORDeclareHandler(KORIPersistent, KORBaseUnknown);

#endif
