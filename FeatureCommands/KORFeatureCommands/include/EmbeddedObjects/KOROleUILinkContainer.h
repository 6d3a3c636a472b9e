#ifndef KOROleUILinkContainer_h
#define KOROleUILinkContainer_h

#include "KORListValKORISpecObject_var.h"
#include "KORListValKORUnicodeString.h"
#include "KOROleTypes.h"

// The links that the OLE links dialogs read and change: the linked embedded objects added, each known
// by its 1-based position. At most one exists at a time; it is made with one reference, its owner's,
// and ends at its last Release, which clears the current one.
class KOROleUILinkContainer : public IOleUILinkContainerW
{
public:
  // The current container, made when there is none; the reference is the owner's.
  static KOROleUILinkContainer* GetIOleUILinkContainer();
  // The current container, null when none (no new one made).
  static KOROleUILinkContainer* Current() { return _KORVA_IOleUILinkContainer; }

  // Keeps the object when it is an embedded object that is a link.
  void Add(const KORISpecObject_var& iObject);
  void RemoveAll();
  int Size() const { return _links.Size(); }
  HRESULT GetOLELinkInterface(DWORD iLink, IOleLink** oLink);
  void UpdateSite(DWORD iLink);
  static ULONG CchFilePrefix(IMoniker* iMoniker);

  HRESULT QueryInterface(const IID& iIID, void** oPPV) override;
  ULONG AddRef() override;
  ULONG Release() override;
  DWORD GetNextLink(DWORD iLink) override;
  HRESULT SetLinkUpdateOptions(DWORD iLink, DWORD iOptions) override;
  HRESULT GetLinkUpdateOptions(DWORD iLink, DWORD* oOptions) override;
  HRESULT SetLinkSource(DWORD iLink, LPOLESTR iDisplayName, ULONG iFileNameLength, ULONG* oEaten,
                        BOOL iValidate) override;
  HRESULT GetLinkSource(DWORD iLink, LPOLESTR* oDisplayName, ULONG* oFileNameLength, LPOLESTR* oFullType,
                        LPOLESTR* oShortType, BOOL* oSourceAvailable, BOOL* oSelected) override;
  HRESULT OpenLinkSource(DWORD iLink) override;
  HRESULT UpdateLink(DWORD iLink, BOOL iErrorMessage, BOOL iErrorAction) override;
  HRESULT CancelLink(DWORD iLink) override;

  ULONG GetRefCount() const { return _count; }

protected:
  ~KOROleUILinkContainer() override;

private:
  KOROleUILinkContainer() = default;
  // The feature of the key, null for 0 or beyond the list.
  KORISpecObject* Link(DWORD iLink) const;

  static KOROleUILinkContainer* _KORVA_IOleUILinkContainer;
  ULONG _count = 1;
  KORListValKORISpecObject_var _links;
  KORListValKORUnicodeString _names;
};

#endif
