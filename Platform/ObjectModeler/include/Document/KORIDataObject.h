#ifndef KORIDataObject_h
#define KORIDataObject_h

#include "KORInterfaceMacros.h"

class KORListValKORUnicodeString;
class KORStreamArea;
class KORUnicodeString;

extern const IID IID_KORIDataObject;

// A document that writes itself in formats other than its own.
class KORIDataObject : public KORBaseUnknown
{
  KORDeclareInterface(KORIDataObject)

public:
  // Appends the formats it exports in, in order.
  virtual HRESULT ListExportFormats(KORListValKORUnicodeString& oFormats) = 0;
  // S_OK when it exports in the format, S_FALSE otherwise.
  virtual HRESULT QueryExportFormat(const KORUnicodeString& iFormat) = 0;
  // Writes the document in the format into the area's target file. S_OK when written; a failure
  // leaves the session's save-failure flag set.
  virtual HRESULT ExportData(const KORUnicodeString& iFormat, KORStreamArea* iArea) = 0;
};

KORDeclareHandler(KORIDataObject, KORBaseUnknown);

#endif
