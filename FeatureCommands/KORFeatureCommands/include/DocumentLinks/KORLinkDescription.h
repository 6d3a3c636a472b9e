#ifndef KORLinkDescription_h
#define KORLinkDescription_h

#include "KORBaseUnknown.h"
#include "KORClassMacros.h"
#include "KORUnicodeString.h"
#include "_SEQUENCE_octet.h"

class KORDocument;

// One link of a document's features to another document, as the links window lists it: the feature,
// the file the link names, the file its symbol property stores, the linked document's type and whether
// that document is found and loaded. A change of source rewrites the row and marks it updated.
class KORLinkDescription : public KORBaseUnknown
{
  KORDeclareClass

public:
  // An empty row.
  KORLinkDescription();
  // A row of the pointing document's link: an empty feature name reads "unavailable" (catalog
  // "KOREditLinksWnd", key "unavailableString").
  KORLinkDescription(KORDocument* iPointing, const KORUnicodeString& iFeatureName, const _SEQUENCE_octet& iStorageName,
                     int iLinkFlag);
  KORLinkDescription(const KORLinkDescription&) = delete;
  KORLinkDescription& operator=(const KORLinkDescription&) = delete;

  const KORUnicodeString& GetFeatureName() const { return _featureName; }
  const _SEQUENCE_octet& GetStorageName() const { return _storageName; }
  const KORUnicodeString& GetSourceFile() const { return _sourceFile; }
  const _SEQUENCE_octet& GetStoredStorageName() const { return _storedStorageName; }
  const KORUnicodeString& GetStoredSourceFile() const { return _storedSourceFile; }
  const KORUnicodeString& GetDocType() const { return _docType; }
  int GetLinkFlag() const { return _linkFlag; }
  int IsFound() const { return _found; }
  int IsLoaded() const { return _loaded; }
  bool IsUpdated() const { return _updated; }
  KORDocument* GetPointingDocument() const { return _pointing; }

  void SetUpdated() { _updated = true; }
  // The row names the new file: source, storage name, found and loaded follow it; marked updated.
  void ChangeSource(const KORUnicodeString& iNewPath);
  // False without a stored storage name or while the linked document is bound (loaded); otherwise
  // whether the link's flag allows it.
  bool CanChangeSource() const;
  bool CanReplaceLink() const { return false; }

private:
  void ComputeFoundAndLoaded();

  KORUnicodeString _featureName;
  _SEQUENCE_octet _storageName;
  KORUnicodeString _sourceFile;
  _SEQUENCE_octet _storedStorageName;
  KORUnicodeString _storedSourceFile;
  int _linkFlag = 0;
  KORUnicodeString _docType;
  int _found = 0;
  int _loaded = 0;
  bool _updated = false;
  KORDocument* _pointing = nullptr;
};

// Makes an empty row; the dictionary's entry for "KORLinkDescription".
extern "C" KORBaseUnknown* fctCreateKORLinkDescription();

#endif
