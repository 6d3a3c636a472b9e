#ifndef KORIUndoTransaction_h
#define KORIUndoTransaction_h

#include "KORInterfaceMacros.h"

class KORUndoDocument;

extern const IID IID_KORIUndoTransaction;

// The undo manager of a document.
class KORIUndoTransaction : public KORBaseUnknown
{
  KORDeclareInterface(KORIUndoTransaction)

public:
  // The manager of the document's undo record for iKind 1, null for any other kind; it stays the document's.
  virtual KORUndoDocument* GetUndoDocument(int iKind) = 0;
};

KORDeclareHandler(KORIUndoTransaction, KORBaseUnknown);

#endif
