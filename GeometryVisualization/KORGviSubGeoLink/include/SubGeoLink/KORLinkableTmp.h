#ifndef KORLinkableTmp_h
#define KORLinkableTmp_h

#include "KORILinkableObject.h"
#include "KORImplementationAdapter.h"
#include "_SEQUENCE_octet.h"

#include <cstdint>
#include <memory>

class KORISymbolicLink;
class KORSubGeoDelegates;

// A short-lived object standing for a sub-element of an element (the axis of a cylinder, the centre
// of a circle) so that links and selections can point to it: linkable with the element as its father
// and the sub-element's name as its identifier, and answering the geometry interfaces of the geometry
// it carries through that geometry. Only the sub-element naming contexts make them.
class KORLinkableTmp : public KORImplementationAdapter
{
public:
  ~KORLinkableTmp() override;

  // Its own interfaces (KORILinkableObject, KORIOrientation), then those of the geometry it carries.
  HRESULT QueryInterface(const IID& iIID, void** oPPV) override;
  using KORImplementationAdapter::QueryInterface;

  // KORILinkableObject. Null without a father, else the father's.
  int IsNull() const override;
  KORISymbolicLink* GetSymbolicLink();
  // The father asked for the interface named: a new reference, null without a father.
  KORBaseUnknown* BindInterface(const char* iInterfaceName);
  // The name, flag 0.
  void GetIdentifier(_SEQUENCE_octet& oIdentifier, bool& oHoldsUuid) const;
  KORBaseUnknown* GetDocument() const;
  _SEQUENCE_octet GetDocumentKey() const { return {}; }
  _SEQUENCE_octet GetLocatorType() const;
  _SEQUENCE_octet GetAdditionalInfos() const { return {}; }

  const KORILinkableObject_var& GetFather() const { return _father; }
  const _SEQUENCE_octet& GetName() const { return _name; }

protected:
  KORLinkableTmp(const KORILinkableObject_var& iFather, const _SEQUENCE_octet& iName);
  // Answers the geometry interfaces through iObject's implementation (after those added before).
  void AddDelegatedInterface(KORBaseUnknown* iObject);
  // The temporary geometry the object made (held by the derived class's handle): noted once made, and
  // taken out of the temporary factory when the object ends, at once when nobody else holds it.
  void NoteTemporaryGeometry(const KORBaseUnknown* iGeometry);
  void DropTemporaryGeometry(KORBaseUnknown* iGeometry);

private:
  KORILinkableObject_var _father;
  _SEQUENCE_octet _name;
  std::unique_ptr<KORSubGeoDelegates> _delegates;
  // The geometry's count when only its factory holds it.
  uint32_t _geometryAlone = 0;
};

#endif
