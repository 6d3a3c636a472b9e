#ifndef KOROleTypes_h
#define KOROleTypes_h

#include "KORSysTypes.h"

// The OLE vocabulary the embedded-object commands speak: types, codes and the object, link, moniker
// and dialog interfaces. Only their shape is here; KOROleScriptedObject and KOROleUIScript answer them.
typedef void* HWND;
typedef unsigned long DWORD;
typedef int BOOL;
typedef wchar_t OLECHAR;
typedef OLECHAR* LPOLESTR;
typedef const OLECHAR* LPCOLESTR;

struct SIZEL
{
  long cx;
  long cy;
};

struct OLEVERB
{
  long lVerb;
  LPOLESTR lpszVerbName;
  DWORD fuFlags;
  DWORD grfAttribs;
};

#define OLEUI_FALSE 0
#define OLEUI_OK 1
#define OLEUI_CANCEL 2
#define OLEUI_ERR_STANDARDMIN 100
#define IOF_SELECTCREATENEW 0x2L
#define IOF_CHECKLINK 0x8L
#define IOF_CHECKDISPLAYASICON 0x10L
#define OLEUPDATE_ALWAYS 1
#define OLEUPDATE_ONCALL 3
#define DVASPECT_CONTENT 1
#define MKSYS_NONE 0
#define MKSYS_GENERICCOMPOSITE 1
#define MKSYS_FILEMONIKER 2
#define USERCLASSTYPE_FULL 1
#define USERCLASSTYPE_SHORT 2
#define MK_E_SYNTAX ((HRESULT)0x800401E4L)
#define MK_E_NOOBJECT ((HRESULT)0x800401E5L)
#define E_OUTOFMEMORY ((HRESULT)0x8007000EL)

extern const CLSID CLSID_NULL;
extern const IID IID_IUnknown;
extern const IID IID_IOleObject;
extern const IID IID_IOleLink;
extern const IID IID_IViewObject;
extern const IID IID_IMoniker;
extern const IID IID_IOleUILinkContainerW;

class IUnknown
{
public:
  virtual HRESULT QueryInterface(const IID& iIID, void** oPPV) = 0;
  virtual ULONG AddRef() = 0;
  virtual ULONG Release() = 0;

protected:
  virtual ~IUnknown() = default;
};

class IBindCtx : public IUnknown
{
};

class IEnumMoniker;

class IMoniker : public IUnknown
{
public:
  virtual HRESULT BindToObject(IBindCtx* iContext, IMoniker* iLeft, const IID& iIID, void** oObject) = 0;
  virtual HRESULT Enum(BOOL iForward, IEnumMoniker** oEnum) = 0;
  // The text is allocated by CoTaskMemAlloc; the caller frees it with CoTaskMemFree.
  virtual HRESULT GetDisplayName(IBindCtx* iContext, IMoniker* iLeft, LPOLESTR* oName) = 0;
  virtual HRESULT IsSystemMoniker(DWORD* oKind) = 0;
};

class IEnumMoniker : public IUnknown
{
public:
  virtual HRESULT Next(ULONG iCount, IMoniker** oMonikers, ULONG* oFetched) = 0;
};

class IEnumOLEVERB : public IUnknown
{
public:
  // Each verb's name is allocated by CoTaskMemAlloc; the caller frees it.
  virtual HRESULT Next(ULONG iCount, OLEVERB* oVerbs, ULONG* oFetched) = 0;
};

class IOleClientSite : public IUnknown
{
};

class IOleObject : public IUnknown
{
public:
  virtual HRESULT GetClientSite(IOleClientSite** oSite) = 0;
  virtual HRESULT DoVerb(long iVerb, void* iMessage, IOleClientSite* iSite, long iIndex, HWND iParent,
                         const void* iRect) = 0;
  virtual HRESULT EnumVerbs(IEnumOLEVERB** oEnum) = 0;
  virtual HRESULT Update() = 0;
  virtual HRESULT IsUpToDate() = 0;
  virtual HRESULT GetUserClassID(CLSID* oClsid) = 0;
  virtual HRESULT GetUserType(DWORD iForm, LPOLESTR* oType) = 0;
  virtual HRESULT SetExtent(DWORD iAspect, SIZEL* iSize) = 0;
  virtual HRESULT GetExtent(DWORD iAspect, SIZEL* oSize) = 0;
};

class IOleLink : public IUnknown
{
public:
  virtual HRESULT SetUpdateOptions(DWORD iOptions) = 0;
  virtual HRESULT GetUpdateOptions(DWORD* oOptions) = 0;
  virtual HRESULT SetSourceMoniker(IMoniker* iMoniker, const CLSID& iClsid) = 0;
  virtual HRESULT GetSourceMoniker(IMoniker** oMoniker) = 0;
  virtual HRESULT GetSourceDisplayName(LPOLESTR* oName) = 0;
};

// Told by an object whose picture changed.
class IAdviseSink : public IUnknown
{
public:
  virtual void OnViewChange(DWORD iAspect, long iIndex) = 0;
};

class IViewObject : public IUnknown
{
public:
  // One sink per object: a later call replaces it, a null sink ends the connection.
  virtual HRESULT SetAdvise(DWORD iAspects, DWORD iFlags, IAdviseSink* iSink) = 0;
};

class IOleUILinkContainerW : public IUnknown
{
public:
  virtual DWORD GetNextLink(DWORD iLink) = 0;
  virtual HRESULT SetLinkUpdateOptions(DWORD iLink, DWORD iOptions) = 0;
  virtual HRESULT GetLinkUpdateOptions(DWORD iLink, DWORD* oOptions) = 0;
  virtual HRESULT SetLinkSource(DWORD iLink, LPOLESTR iDisplayName, ULONG iFileNameLength, ULONG* oEaten,
                                BOOL iValidate) = 0;
  virtual HRESULT GetLinkSource(DWORD iLink, LPOLESTR* oDisplayName, ULONG* oFileNameLength, LPOLESTR* oFullType,
                                LPOLESTR* oShortType, BOOL* oSourceAvailable, BOOL* oSelected) = 0;
  virtual HRESULT OpenLinkSource(DWORD iLink) = 0;
  virtual HRESULT UpdateLink(DWORD iLink, BOOL iErrorMessage, BOOL iErrorAction) = 0;
  virtual HRESULT CancelLink(DWORD iLink) = 0;
};

// The insert-object dialog's block: what the caller passes, and the choice the dialog writes back
// (dwFlags, clsid, the file name in lpszFile).
struct OLEUIINSERTOBJECTW
{
  DWORD cbStruct;
  DWORD dwFlags;
  HWND hWndOwner;
  CLSID clsid;
  LPOLESTR lpszFile;
  unsigned int cchFile;
  unsigned int cClsidExclude;
  CLSID* lpClsidExclude;
};

struct OLEUIEDITLINKSW
{
  DWORD cbStruct;
  DWORD dwFlags;
  HWND hWndOwner;
  IOleUILinkContainerW* lpOleUILinkContainer;
};

// The dialogs and services; answered by the current KOROleUIScript (see there).
unsigned int OleUIInsertObjectW(OLEUIINSERTOBJECTW* ioBlock);
unsigned int OleUIEditLinksW(OLEUIEDITLINKSW* ioBlock);
BOOL OleUIUpdateLinksW(IOleUILinkContainerW* iContainer, HWND iParent, LPOLESTR iCaption, int iLinkCount);
HRESULT CreateBindCtx(DWORD iReserved, IBindCtx** oContext);
HRESULT MkParseDisplayName(IBindCtx* iContext, LPCOLESTR iName, ULONG* oEaten, IMoniker** oMoniker);
void* CoTaskMemAlloc(unsigned long iSize);
void CoTaskMemFree(void* iMemory);
// A copy of the text made by CoTaskMemAlloc (null for null).
LPOLESTR KOROleDuplicateString(const wchar_t* iText);

#endif
