#ifndef KORSysTypes_h
#define KORSysTypes_h

#include <cstdint>

// Result codes of interface queries.
typedef int32_t HRESULT;
typedef unsigned long ULONG;

#define S_OK ((HRESULT)0)
#define S_FALSE ((HRESULT)1)
#define E_FAIL ((HRESULT)0x80004005L)
#define E_NOINTERFACE ((HRESULT)0x80004002L)
#define E_NOTIMPL ((HRESULT)0x80004001L)
#define E_POINTER ((HRESULT)0x80004003L)
#define SUCCEEDED(hr) (((HRESULT)(hr)) >= 0)
#define FAILED(hr) (((HRESULT)(hr)) < 0)

// 128-bit identifier of interfaces and classes.
struct _GUID
{
  uint32_t Data1;
  uint16_t Data2;
  uint16_t Data3;
  uint8_t Data4[8];
};
typedef _GUID GUID;
typedef _GUID IID;
typedef _GUID CLSID;

bool operator==(const _GUID& iLeft, const _GUID& iRight);
inline bool operator!=(const _GUID& iLeft, const _GUID& iRight) { return !(iLeft == iRight); }
bool operator<(const _GUID& iLeft, const _GUID& iRight);

typedef unsigned char KORBoolean;
#ifndef TRUE
#define TRUE 1
#endif
#ifndef FALSE
#define FALSE 0
#endif

#endif
