#ifndef KORReportNamingStructure_h
#define KORReportNamingStructure_h

#include "KORListOfVal.h"
#include "KORReportAppliElt.h"
#include "KORUnicodeString.h"

// An application element that names its cells itself: each object is given under a keyword, and the
// keyword is the cell's external name.
class KORReportNamingStructure : public KORReportAppliElt
{
public:
  KORReportNamingStructure(long iId, const KORBaseUnknown_var& iGeometry, int iLevel);
  KORReportNamingStructure(const KORBaseUnknown_var& iSpec, const KORBaseUnknown_var& iGeometry, int iLevel);
  KORReportNamingStructure(const KORBrpScope* iScope, int iLevel);
  ~KORReportNamingStructure() override;

  KORReportAppliElt* Copy() const override;
  int ExternalNamingPriority() const override;
  KORString* GetExternalName(const KORBaseUnknown_var& iObject) const override;

  // An object already present raises the input error.
  virtual void SetAssociatedObject(const KORUnicodeString& iKeyword, const KORBaseUnknown_var& iObject);
  virtual KORListValKORBaseUnknown_var GetAssociatedObjects(const KORUnicodeString& iKeyword) const;
  // Empty when the object is not present.
  virtual KORUnicodeString GetKeyWord(const KORBaseUnknown_var& iObject) const;

protected:
  virtual KORUnicodeString GetKeyWord(const KORString& iText) const;
  virtual KORString GetReportName(const KORUnicodeString& iKeyword) const;

private:
  KORListOfVal<KORUnicodeString> _keywords;
  KORListValKORBaseUnknown_var _objects;
};

#endif
