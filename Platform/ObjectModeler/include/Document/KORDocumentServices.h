#ifndef KORDocumentServices_h
#define KORDocumentServices_h

class KORListPtrKORDocument;
class KORListValKORUnicodeString;

// Services of the session on document files.
class KORDocumentServices
{
public:
  // For each file, a new document of the session with the file's contents: never saved, with a UUID
  // of its own, named "<type><n>.<type>" after the first free n. 0 when every file gave one, 1 when
  // some did, E_FAIL when none did (or without a session). The documents are appended to oDocuments.
  static long NewFrom(const KORListValKORUnicodeString& iPaths, KORListPtrKORDocument& oDocuments, int iUnused);
};

#endif
