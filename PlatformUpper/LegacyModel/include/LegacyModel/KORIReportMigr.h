#ifndef KORIReportMigr_h
#define KORIReportMigr_h

#include "KORBaseUnknown_var.h"
#include "KORListValKORUnicodeString.h"
#include "KORUnicodeString.h"

extern const IID IID_KORIReportMigr;

// What the space migration report shows of a legacy element: its name, type and number, and the
// names of what it was converted into.
class KORIReportMigr : public KORBaseUnknown
{
public:
  static const KORMetaClass* MetaObject();
  static const IID& ClassId();
  static const char* ClassName();

  ULONG AddRef() override;
  ULONG Release() override;
  KORBaseUnknown* GetImpl(int iFlag = 0) const override;
  int IsNull() const override;

  virtual KORUnicodeString GetName() = 0;
  virtual KORUnicodeString GetType() = 0;
  virtual KORUnicodeString GetId() = 0;
  virtual KORListValKORUnicodeString GetResult() = 0;
  virtual void SetResult(const KORListValKORUnicodeString& iResult) = 0;
};

KORDeclareHandler(KORIReportMigr, KORBaseUnknown);

#endif
