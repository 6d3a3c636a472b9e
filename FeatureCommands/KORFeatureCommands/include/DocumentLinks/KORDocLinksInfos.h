#ifndef KORDocLinksInfos_h
#define KORDocLinksInfos_h

#include "KORBaseUnknown.h"
#include "KORClassMacros.h"
#include "KORListPtrKORLinkDescription.h"
#include "KORListValKORBaseUnknown_var.h"

class KORDocument;
class KORUnicodeString;

// The links of one document's features to other documents, one row per link, built once: the links
// whose document type is a catalog type are listed, every link once the list-all switch is on. It owns
// its rows. The document has links when a row was kept or when it holds embedded objects.
class KORDocLinksInfos : public KORBaseUnknown
{
  KORDeclareClass

public:
  // No document, no rows.
  KORDocLinksInfos();
  explicit KORDocLinksInfos(KORDocument* iDocument);
  ~KORDocLinksInfos() override;
  KORDocLinksInfos(const KORDocLinksInfos&) = delete;
  KORDocLinksInfos& operator=(const KORDocLinksInfos&) = delete;

  bool HasLinks() const { return _hasLinks; }
  int GetLinkCount() const { return _linkCount; }
  KORListPtrKORLinkDescription* GetLinkList() { return &_rows; }
  KORDocument* GetDocument() const { return _document; }

  // The document's symbol properties, empty without them.
  KORListValKORBaseUnknown_var GetSymbolProperties() const;
  // Points the symbol properties named iOld at iNew, then the rows whose source is still iOld.
  void ChangeSource(const KORUnicodeString& iOld, const KORUnicodeString& iNew);
  // Points at iPath the symbol properties whose document the search order finds there under another
  // name, and marks updated the rows whose source is iPath.
  void ReplaceLink(const KORUnicodeString& iPath);
  // Whether a symbol property's counter check asks for a refresh.
  bool NeedsRefresh() const;
  // Sends the document's modification event and sets its modification timer.
  void NotifyDocumentModified();

  // The process-wide switch that lists every link: turned on by a construction that sees the
  // environment variable FEATURE_CATALOGS set, never off again.
  static bool IsListAllOn() { return _listAll; }

private:
  static void ReadListAllSwitch();

  static bool _listAll;
  KORDocument* _document = nullptr;
  bool _hasLinks = false;
  int _linkCount = 0;
  KORListPtrKORLinkDescription _rows;
};

// Makes an empty links information; the dictionary's entry for "KORDocLinksInfos".
extern "C" KORBaseUnknown* fctCreateKORDocLinksInfos();

#endif
