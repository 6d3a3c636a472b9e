#ifndef KORReportMigr_h
#define KORReportMigr_h

#include "KORExtensionAdapter.h"
#include "KORListValKORUnicodeString.h"
#include "KORUnicodeString.h"

// The answer of a legacy element to KORIReportMigr, as an extension of the element's object: its
// identifier, late type and number read from the legacy model at each call, and the result names set
// last. A library derives from it and registers it on the late types it reports.
class KORReportMigr : public KORExtensionAdapter
{
  KORDeclareClass

public:
  explicit KORReportMigr(KORBaseUnknown* iElementObject);
  ~KORReportMigr() override;

  KORUnicodeString GetName();
  KORUnicodeString GetType();
  KORUnicodeString GetId();
  KORListValKORUnicodeString GetResult() { return _result; }
  void SetResult(const KORListValKORUnicodeString& iResult) { _result = iResult; }

private:
  int GetElement() const;

  KORListValKORUnicodeString _result;
};

#endif
