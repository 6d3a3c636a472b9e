#ifndef KORDocumentServices_h
#define KORDocumentServices_h

#include "KORSysTypes.h"

class KORDocument;
class KORListPtrKORDocument;
class KORListValKORUnicodeString;
class KORUnicodeString;

// Services of the session on document files.
class KORDocumentServices
{
public:
  // For each file, a new document of the session with the file's contents: never saved, with a UUID
  // of its own, named "<type><n>.<type>" after the first free n. 0 when every file gave one, 1 when
  // some did, E_FAIL when none did (or without a session). The documents are appended to oDocuments.
  static long NewFrom(const KORListValKORUnicodeString& iPaths, KORListPtrKORDocument& oDocuments, int iUnused);
  // Saves the document in its file. SaveAs writes it under the path: in its own type (an empty format
  // or its type; the path becomes its storage name) or through the export manager of the format (the
  // name stays). S_OK, or E_FAIL with the session's failure flag set and an error pending.
  static HRESULT Save(KORDocument* iDocument, int iUnused);
  static HRESULT SaveAs(KORDocument* iDocument, const KORUnicodeString& iPath, const KORUnicodeString& iFormat,
                        int iUnused);
};

#endif
