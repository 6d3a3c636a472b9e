#ifndef KORINavigateProcedural_h
#define KORINavigateProcedural_h

#include "KORBaseUnknown_var.h"
#include "KORTIEBase.h"

class KORListValKORBaseUnknown_var;
class KORListValKORUnicodeString;
class KORUnicodeString;

extern const IID IID_KORINavigateProcedural;

// The procedural navigation of a legacy object: its identifiers, its children and its status, shown
// to the host as a tree. The lists answered are new, freed by the caller.
class KORINavigateProcedural : public KORBaseUnknown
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

  virtual KORListValKORUnicodeString* GetIdentificators() = 0;
  // Null for no child.
  virtual KORListValKORBaseUnknown_var* GetChildren() = 0;
  virtual void GetTextStatus(KORUnicodeString& oText) = 0;
  virtual void GetStatus(int& oStatus, int& oSecond) = 0;
};

KORDeclareHandler(KORINavigateProcedural, KORBaseUnknown);

// The adapter serving the interface for an implementation class with the four operations of the
// same names: KORImplementTIE(KORINavigateProcedural, Impl) in one source file registers it.
template <class Impl>
class TIEKORINavigateProcedural : public KORTIEBase<Impl, KORINavigateProcedural>
{
public:
  explicit TIEKORINavigateProcedural(Impl* iImplementation)
    : KORTIEBase<Impl, KORINavigateProcedural>(iImplementation)
  {
  }
  KORListValKORUnicodeString* GetIdentificators() override { return this->_typedImpl->GetIdentificators(); }
  KORListValKORBaseUnknown_var* GetChildren() override { return this->_typedImpl->GetChildren(); }
  void GetTextStatus(KORUnicodeString& oText) override { this->_typedImpl->GetTextStatus(oText); }
  void GetStatus(int& oStatus, int& oSecond) override { this->_typedImpl->GetStatus(oStatus, oSecond); }
};

#endif
