#ifndef KORDataObjectDocument_h
#define KORDataObjectDocument_h

#include "KORFeatureDocument.h"

#include <string>
#include <vector>

class KORListValKORUnicodeString;
class KORStreamArea;
class KORUnicodeString;

// A feature document that exports itself (KORIDataObject) in the formats it was made with: an export
// writes the format's name, a line feed and the document's bytes into the area's target file, and is
// recorded. Made for the commands that offer and write such formats.
class KORDataObjectDocument : public KORFeatureDocument
{
  KORDeclareClass

public:
  // One export asked for: the format and the target, whether it was written or not.
  struct Export
  {
    std::string format;
    std::string target;
  };

  // A new document loaded in the current session, as KORDocument::Create makes one; null likewise.
  static KORDataObjectDocument* Create(const char* iType, const char* iStorageName,
                                       std::vector<std::string> iFormats);

  // KORIDataObject.
  HRESULT ListExportFormats(KORListValKORUnicodeString& oFormats);
  HRESULT QueryExportFormat(const KORUnicodeString& iFormat);
  HRESULT ExportData(const KORUnicodeString& iFormat, KORStreamArea* iArea);

  const std::vector<Export>& GetExports() const { return _exports; }
  // Every export then fails as a full disk would: nothing written, the session's save-failure flag set.
  void SetExportFailure(bool iFail) { _failExports = iFail; }

private:
  std::vector<std::string> _formats;
  std::vector<Export> _exports;
  bool _failExports = false;
};

#endif
