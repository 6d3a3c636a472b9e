#ifndef KORBRepObject_h
#define KORBRepObject_h

#include "KORBRepExtensionLinks.h"
#include "KORClassMacros.h"
#include "KORDictionary.h"
#include "KORGeometry.h"
#include "KORILinkableObject.h"
#include "KORISymbolicLink.h"
#include "KORLink_BindInterface.h"
#include "KORMathBox.h"
#include "_SEQUENCE_octet.h"

#include <memory>

class KORBRepBody;

// What every object of the B-rep answers as a geometry: its persistent tag (creation order in its
// factory), its box, no container, no attributes, no links. Moves and clones raise the input error
// (the B-rep changes only through its operations). A removed object reports itself null. An
// interface it does not serve is asked of the extensions registered on its late type, as long as it
// is in its body.
template <class Itf>
class KORBRepObject : public Itf
{
public:
  explicit KORBRepObject(unsigned long iTag) : _tag(iTag) {}
  KORBRepObject(const KORBRepObject&) = delete;
  KORBRepObject& operator=(const KORBRepObject&) = delete;

  unsigned long GetPersistentTag() const override { return _tag; }
  int IsNull() const override { return _removed || KORBaseUnknown::IsNull() ? 1 : 0; }
  // The object is its own implementation.
  KORBaseUnknown* GetImpl(int iFlag = 0) const override
  {
    return iFlag ? nullptr : const_cast<KORBaseUnknown*>(static_cast<const KORBaseUnknown*>(this));
  }
  int IsRemoved() const { return _removed; }
  // An infinite cell (the face of a plane body and its bounds) is shown by a symbol, never tessellated.
  int IsInfinite() const { return _infinite; }
  void SetInfinite(int iInfinite) { _infinite = iInfinite ? 1 : 0; }

  using Itf::QueryInterface;
  HRESULT QueryInterface(const IID& iIID, void** oPPV) override
  {
    const HRESULT own = Itf::QueryInterface(iIID, oPPV);
    if (own != E_NOINTERFACE || _removed || !GetLateType())
      return own;
    return KORDictionary::Instance().QueryLateType(GetLateType(), this, iIID, oPPV);
  }
  // The late type the extensions of the object are registered on; none by default.
  virtual const char* GetLateType() const { return nullptr; }
  KORBRepExtensionLinks& GetExtensionLinks() { return _links; }
  // The owning body, null once removed.
  KORBRepBody* GetBody() const { return _body; }

  void Completed(unsigned char, const char* const) override {}
  short IsModifiable() const override { return 0; }
  unsigned long GetUseCount() const override { return this->GetOwnCount(); }
  KORGeoFactory* GetContainer() const override { return nullptr; }
  void SetMode(KORTOVMode) override {}
  long IsExplicit() const override { return 1; }
  int IsATypeOf(unsigned int) const override { return 0; }
  void GetLinks(KORListPtrKORITOVObject&, KORTOVLinkType, KORRawCollint*, KORListValKORString*) const override {}
  int Check() override { return 0; }
  int PutAttribute(int, void*, int, int) override { return 0; }
  long PutAttribute(KORTOVAttribute*) override { return 0; }
  const void* GetAttribute(int, int& oLength) const override
  {
    oLength = 0;
    return nullptr;
  }
  KORTOVAttribute* GetAttribute(const KORTOVAttrId*) const override { return nullptr; }
  long ReleaseAttribute(KORTOVAttribute*) override { return 0; }
  void GetListAttribute(KORListPtrKORTOVAttribute&, const KORTOVAttrId*) const override {}
  void GetNextAttribute(KORTOVAttribute*, KORTOVAttribute*& oNext) const override { oNext = nullptr; }
  KORITOVObject* Clone(KORCloneManager&) const override;
  void GetAllLinks(KORListPtrKORGeometry&) const override {}
  void SetExplicit() override {}
  int DeleteAttribute(int) override { return 0; }
  void DeleteAllAttribute() override {}

  // Served through KORILinkableObject: the B-rep's kind octet, then the tag's four octets, low first
  // (tags count from 1 like a document's feature ids: the kind keeps the two apart).
  void GetIdentifier(_SEQUENCE_octet& oIdentifier, bool& oHoldsUuid) const
  {
    oHoldsUuid = false;
    oIdentifier = {KORLinkableBRepObject, static_cast<unsigned char>(_tag & 0xFF),
                   static_cast<unsigned char>((_tag >> 8) & 0xFF), static_cast<unsigned char>((_tag >> 16) & 0xFF),
                   static_cast<unsigned char>((_tag >> 24) & 0xFF)};
  }

  // The rest of KORILinkableObject: a cell is found by its identifier alone, in no document.
  KORISymbolicLink* GetSymbolicLink()
  {
    return static_cast<KORISymbolicLink*>(KORLink_BindInterface(this, "KORISymbolicLink"));
  }
  KORBaseUnknown* BindInterface(const char* iInterfaceName) { return KORLink_BindInterface(this, iInterfaceName); }
  KORBaseUnknown* GetDocument() const { return nullptr; }
  _SEQUENCE_octet GetDocumentKey() const { return {}; }
  _SEQUENCE_octet GetLocatorType() const { return {}; }
  _SEQUENCE_octet GetAdditionalInfos() const { return {}; }

  KORMathBox GetBoundingBox() const override
  {
    KORMathBox box;
    GetBoundingBox(box);
    return box;
  }
  void GetBoundingBox(KORMathBox& oBox) const override = 0;
  KORMathBox GetBox() const
  {
    KORMathBox box;
    GetBoundingBox(box);
    return box;
  }
  void Move3D(KORTransfoManager&) override;
  KORGeometry* CloneAndMove3D(KORTransfoManager&) override;
  unsigned char IsDeepConfused(KORTransfoManager&, const KORGeometry* iOther) const override
  {
    return iOther && iOther->GetImpl() == GetImpl() ? 1 : 0;
  }
  void ApplyTransformation(const KORMathTransformation&) override;

  // The body's: joins it, or is taken out of it by an operation or when the body ends.
  void SetBody(KORBRepBody* iBody) { _body = iBody; }
  virtual void MarkRemoved()
  {
    _removed = 1;
    _body = nullptr;
    _links.Drop();
  }

private:
  unsigned long _tag;
  KORBRepBody* _body = nullptr;
  int _removed = 0;
  int _infinite = 0;
  KORBRepExtensionLinks _links;
};

// Raised by the geometry operations the B-rep does not offer.
[[noreturn]] void KORBRepRaiseUnavailable(const char* iOperation);

template <class Itf>
KORITOVObject* KORBRepObject<Itf>::Clone(KORCloneManager&) const
{
  KORBRepRaiseUnavailable("Clone");
}
template <class Itf>
void KORBRepObject<Itf>::Move3D(KORTransfoManager&)
{
  KORBRepRaiseUnavailable("Move3D");
}
template <class Itf>
KORGeometry* KORBRepObject<Itf>::CloneAndMove3D(KORTransfoManager&)
{
  KORBRepRaiseUnavailable("CloneAndMove3D");
}
template <class Itf>
void KORBRepObject<Itf>::ApplyTransformation(const KORMathTransformation&)
{
  KORBRepRaiseUnavailable("ApplyTransformation");
}

#endif
