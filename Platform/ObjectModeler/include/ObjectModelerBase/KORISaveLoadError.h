#ifndef KORISaveLoadError_h
#define KORISaveLoadError_h

#include "KORInterfaceMacros.h"

class KORSaveLoadError;

extern const IID IID_KORISaveLoadError;

// The error that the last save or read of a document left pending in the session.
class KORISaveLoadError : public KORBaseUnknown
{
  KORDeclareInterface(KORISaveLoadError)

public:
  // The pending error, null when none; it stays the session's.
  virtual const KORSaveLoadError* GetError() const = 0;
  // Keeps a copy of the error as the pending one; null clears it.
  virtual void SetError(const KORSaveLoadError* iError) = 0;
};

KORDeclareHandler(KORISaveLoadError, KORBaseUnknown);

#endif
