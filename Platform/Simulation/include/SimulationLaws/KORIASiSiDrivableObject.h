#ifndef KORIASiSiDrivableObject_h
#define KORIASiSiDrivableObject_h

#include "KORInterfaceMacros.h"
#include "KORString.h"

class KORSiMuStateValue;

extern const IID IID_KORIASiSiDrivableObject;

// An object a simulation drives: its named state values, counted from 1, each of a type and a size,
// read and applied as KORSiMuStateValue rows. Outputs stay untouched for unknown indexes or names.
class KORIASiSiDrivableObject : public KORBaseUnknown
{
  KORDeclareInterface(KORIASiSiDrivableObject)

public:
  virtual HRESULT GetNbStateValues(short& oCount) = 0;
  virtual HRESULT GetStateValueName(short iIndex, KORString& oName) = 0;
  virtual HRESULT GetStateValueIndex(const KORString& iName, short& oIndex) = 0;
  virtual HRESULT GetStateValueType(short iIndex, int& oType) = 0;
  virtual HRESULT GetStateValueSize(short iIndex, short& oSize) = 0;
  virtual HRESULT SetStateValue(short iIndex, const KORSiMuStateValue& iValue) = 0;
  virtual HRESULT GetStateValue(short iIndex, KORSiMuStateValue& oValue) = 0;
  // Kept for the player; an object may ignore it.
  virtual HRESULT SetDrivingContext(KORBaseUnknown* iContext) = 0;
};

KORDeclareHandler(KORIASiSiDrivableObject, KORBaseUnknown);

#endif
