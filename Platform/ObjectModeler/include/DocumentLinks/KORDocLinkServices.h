#ifndef KORDocLinkServices_h
#define KORDocLinkServices_h

#include "_SEQUENCE_octet.h"

class KORDocument;
class KORFeature;
class KORIBindParameters;
class KORRawCollint;
class KORUnicodeString;

// Links from a document's features to other documents. A link is kept on its feature (the storage name
// of the document pointed to and a flag); the pointing document keeps one symbol property per storage
// name (the file's path and the counter last stored for it), and both go with the document's file.
// A storage name holds the UTF-8 octets of the file's path; the document type is the file's extension.

_SEQUENCE_octet KORMakeDocStorageName(const KORUnicodeString& iPath);
KORUnicodeString GetFileFromName_B(const _SEQUENCE_octet& iStorageName);
// The extension of the file's name, empty when it has none.
KORUnicodeString GetDocTypeFromName_B(const _SEQUENCE_octet& iStorageName);
// Loaded: a document of the session has that storage name; found: loaded, or a regular file is there.
void IsDocFoundAndLoaded(const _SEQUENCE_octet& iStorageName, bool& oFound, bool& oLoaded);
// The storage name that designates the new path.
_SEQUENCE_octet KORReplaceDocStorageName(const _SEQUENCE_octet& iStorageName, const KORUnicodeString& iPath);
// True when the strategies of the document locator manager find the document of that path (where, in
// oPath); false without a manager or when none finds it.
bool FindDocumentPath(const KORUnicodeString& iPath, KORUnicodeString& oPath, KORIBindParameters* iBindParameters);
// 1 for the documents a user opens ("Part", "Product", "Drawing" and their "KOR" forms), 2 for catalogs
// ("catalog", "KORCatalog"), which are listed among links but not opened from them; 0 for the others.
int IsCatalogType(const KORUnicodeString& iType);

// A document's own link counter, which the documents pointing to it compare with the one they stored;
// a change they should see increments it (the counter goes with the document's file).
int KORGetDocLinkCounter(const KORDocument* iDocument);
void KORIncrementDocLinkCounter(KORDocument* iDocument);
// For each symbol property of the document, in order, the link counter of the document it points to,
// or the stored one when that document is not loaded: 0; -1 for a null document.
int KORGetSpecLinkCounters(KORDocument* iDocument, KORRawCollint& oCounters);
// Stores the counters in the symbol properties, in order (a changed one marks the document modified):
// 0; -1 with nothing stored for a null document or a count other than the properties'.
int KORSetLinksCounters(KORDocument* iDocument, const KORRawCollint& iCounters, KORRawCollint* iUnused,
                        int iUnusedMode);

// Gives a feature of a document a link to the file with the flag; the document lists the link and, with
// iWithSymbol, gets the symbol property of its storage name when it has none. 1 done, 0 for a feature
// outside a document or an empty path.
int KORAddDocumentLink(KORFeature* iFeature, const KORUnicodeString& iPath, long iFlag, int iWithSymbol = 1);

#endif
