#ifndef KORSaveMarkOf_h
#define KORSaveMarkOf_h

#include "KORDocument.h"
#include "KORIUndoTransaction.h"
#include "KORUndoDocument.h"

// The undo steps done when the document's last save was marked in its undo record; -1 while none was,
// -2 for a document without an undo manager.
inline int KORSaveMarkOf(KORDocument* iDocument)
{
  KORIUndoTransaction_var transaction(iDocument);
  KORUndoDocument* undo = transaction ? transaction->GetUndoDocument(1) : nullptr;
  return undo ? undo->GetSaveTransaction() : -2;
}

#endif
