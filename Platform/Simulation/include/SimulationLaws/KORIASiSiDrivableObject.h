#ifndef KORIASiSiDrivableObject_h
#define KORIASiSiDrivableObject_h

#include "KORInterfaceMacros.h"
#include "KORUnicodeString.h"

extern const IID IID_KORIASiSiDrivableObject;

// An object a simulation drives: its named state values, counted from 1, each of a type and a size,
// read and applied as rows of doubles (iCount: the doubles given, or the room for them; a row shorter
// than the value's size is refused with nothing read or written). Outputs stay untouched for unknown
// indexes or names.
class KORIASiSiDrivableObject : public KORBaseUnknown
{
  KORDeclareInterface(KORIASiSiDrivableObject)

public:
  virtual HRESULT GetNbStateValues(short& oCount) = 0;
  virtual HRESULT GetStateValueName(int iIndex, KORUnicodeString& oName) = 0;
  virtual HRESULT GetStateValueIndex(const KORUnicodeString& iName, short& oIndex) = 0;
  virtual HRESULT GetStateValueType(int iIndex, int& oType) = 0;
  virtual HRESULT GetStateValueSize(int iIndex, short& oSize) = 0;
  virtual HRESULT SetStateValue(int iIndex, const double* iValues, int iCount) = 0;
  virtual HRESULT GetStateValue(int iIndex, double* oValues, int iCount) = 0;
};

KORDeclareHandler(KORIASiSiDrivableObject, KORBaseUnknown);

#endif
