#ifndef KORICheckGeometry_h
#define KORICheckGeometry_h

#include "KORBaseUnknown_var.h"
#include "KORStatusOutPut.h"

class KORFormat;
class KORListPtrKORFormat;
class KORListValKORUnicodeString;
class KORUnicodeString;

extern const IID IID_KORICheckGeometry;

// The check of a legacy element's geometry before it is converted: a status (0 passed, 2 failed or not
// supported) with its message.
class KORICheckGeometry : public KORBaseUnknown
{
public:
  static const KORMetaClass* MetaObject();
  static const IID& ClassId();
  static const char* ClassName();

  // Interface objects count with the implementation they serve.
  ULONG AddRef() override;
  ULONG Release() override;
  KORBaseUnknown* GetImpl(int iFlag = 0) const override;
  int IsNull() const override;

  // The list form: the list holds exactly the one message afterwards.
  virtual KORStatusOutPut GetGeometryStatus(const KORFormat* iFormat, KORListValKORUnicodeString& oMessages) = 0;
  virtual KORStatusOutPut GetGeometryStatus(KORListPtrKORFormat& iFormats, KORFormat* iFormat,
                                            KORUnicodeString& oMessage) = 0;
  virtual KORBaseUnknown_var GetRootGeometry() = 0;
};

KORDeclareHandler(KORICheckGeometry, KORBaseUnknown);

#endif
