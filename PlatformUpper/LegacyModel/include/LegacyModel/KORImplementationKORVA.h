#ifndef KORImplementationKORVA_h
#define KORImplementationKORVA_h

#include "KORBaseUnknown.h"

// The object of a legacy element in the object model. Its class is its late type ("KOR_20_1" for a
// circle: "KOR_", type, "_", subtype; a container's own name such as "KORGEO3D"), a kind of
// "KORElement" for the "KOR_" names and of "KORImplementationKORVA" for every one. An interface that its
// class does not answer is asked of the extensions registered on its late type and on "KORElement".
//
// It keeps the element's number and model only: an extension reads them again on every call, and an
// element erased since then answers the legacy model's refusal, never a stale value.
class KORImplementationKORVA : public KORBaseUnknown
{
public:
  KORImplementationKORVA(int iModel, int iElement, const char* iLateType);
  KORImplementationKORVA(const KORImplementationKORVA&) = delete;
  KORImplementationKORVA& operator=(const KORImplementationKORVA&) = delete;
  ~KORImplementationKORVA() override;

  // The element number, then the model number.
  virtual int GetJele() const { return _element; }
  virtual int GetMnum() const { return _model; }

  HRESULT QueryInterface(const IID& iIID, void** oPPV) override;
  using KORBaseUnknown::QueryInterface;
  const KORMetaClass* GetMetaObject() const override { return _meta; }

  static const KORMetaClass* MetaObject();
  static const IID& ClassId();
  static const char* ClassName();
  // The meta-class of "KORElement", base of the "KOR_" late types.
  static const KORMetaClass* ElementMetaObject();

private:
  int _model;
  int _element;
  const KORMetaClass* _meta;
};

#endif
