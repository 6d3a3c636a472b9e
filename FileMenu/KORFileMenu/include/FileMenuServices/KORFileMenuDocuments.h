#ifndef KORFileMenuDocuments_h
#define KORFileMenuDocuments_h

class KORDocument;
class KORListPtrKORDocument;
class KORUnicodeString;

// The File menu's functions on documents: their names and which of them a save takes along. A null
// document gives empty names, 0 and changes nothing.

// The document's storage file name and its type (the extension of its files).
void GetUnicodeName(KORDocument* iDocument, KORUnicodeString& oName, KORUnicodeString& oType);
// 1 when the document is embedded or its file exists.
short existence(KORDocument* iDocument);
// Whether a save has work: a document never saved unless it is a "starter" or "KORSpecClip" one, a
// saved one when its KORIPersistent reports it changed (none: no).
unsigned char IsToBeSaved(KORDocument* iDocument);
// Appends the document, then, pass after pass, the loaded documents that those appended need saved
// with them (not yet listed, not embedded in the document) until a pass adds none: cycles end and
// no document comes twice. 0.
long GetListPotentialDocumentToSave(KORDocument* iDocument, KORListPtrKORDocument& ioList);
// Appends the document, then those of its potential list that are to be saved and not read-only.
// Nothing for a null list. 0.
long GetListDocumentToSave(KORDocument* iDocument, KORListPtrKORDocument*& ioList);
// A document neither embedded nor placed in a folder is placed in the folder of the path (nothing
// changes when the path has none). 0.
long TestValidPath(KORDocument* iDocument, KORUnicodeString iPath);
// After a save that succeeded: the document's undo manager (KORIUndoTransaction) marks the present
// step as the one its file holds. Nothing for a document without one.
void MarkSaveTransaction(KORDocument* iDocument);

#endif
