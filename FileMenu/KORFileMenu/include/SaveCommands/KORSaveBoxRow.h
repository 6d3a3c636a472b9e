#ifndef KORSaveBoxRow_h
#define KORSaveBoxRow_h

#include "KORListValKORUnicodeString.h"
#include "KORUnicodeString.h"

class KORDocument;
class KORFrmFile;

// What a save file dialog starts with for a document: the Save As dialog and the boxes of the Save All
// window fill themselves from it, so both offer the same folder, name and formats.
struct KORSaveBoxRow
{
  KORUnicodeString type;              // the document's type: the format chosen to start with
  KORUnicodeString currentFormat;     // "asm" in the assembly environment, else the type
  KORListValKORUnicodeString formats; // the type first, then each format an export writes, once
};

// Sets the dialog's folder (the document's, else the open environment's), file name and filter
// pattern for the document, and answers the row. iEnvironment is the "Environment" variable's value;
// it names the assembly environment when it equals the File menu's assembly label, read once for the
// process.
KORSaveBoxRow KORFillSaveBox(KORFrmFile& ioBox, KORDocument& iDocument, const KORUnicodeString& iEnvironment);

#endif
