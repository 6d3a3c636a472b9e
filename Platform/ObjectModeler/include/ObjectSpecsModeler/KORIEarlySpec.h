#ifndef KORIEarlySpec_h
#define KORIEarlySpec_h

#include "KORInterfaceMacros.h"
#include "KORUnicodeString.h"

class KOREasyEarlyData;
class KORISpecObject;

extern const IID IID_KORIEarlySpec;

// An early-data feature seen through its early data: one data object per attribute, one attribute
// current at a time, whose integers, referenced objects and external links are read and written by
// position (from 1). Reads answer new references that the caller releases. Reading or writing with
// no current attribute, or making current an attribute the feature lacks, raises KORError.
class KORIEarlySpec : public KORBaseUnknown
{
  KORDeclareInterface(KORIEarlySpec)

public:
  // Adds the data as the attribute iName (the feature takes it) and makes it current: 1 when added, 0
  // (and the data deleted) for a null data or a name in use.
  virtual int AddAttribute(const char* iName, KOREasyEarlyData* iData, int iFlag1, int iFlag2, int iFlag3) = 0;
  virtual void SetCurrentAttribute(const char* iName) = 0;
  // 0 past the list.
  virtual long GetCurrentInteger(int iIndex) const = 0;
  // Replaces the integer at iIndex or appends it at the end: 1 when written, 0 further on.
  virtual int SetCurrentInteger(long iValue, int iIndex) = 0;
  // The number of object (external) positions the current attribute holds.
  virtual int GetCurrentSpecObjectCount() const = 0;
  virtual KORISpecObject* GetCurrentSpecObject(int iPosition) const = 0;
  // Replaces the object at iPosition or appends it: 1 when stored, 0 further on.
  virtual int SetCurrentSpecObject(KORISpecObject* iObject, int iPosition) = 0;
  // Empties the position; the count of positions stays.
  virtual int RemoveCurrentSpecObject(int iPosition) = 0;
  virtual int GetCurrentExternalCount() const = 0;
  virtual KORBaseUnknown* GetCurrentExternal(int iPosition) const = 0;
  virtual int SetCurrentExternal(KORBaseUnknown* iObject, int iPosition) = 0;
  virtual KORUnicodeString GetName() const = 0;
  virtual void SetName(const KORUnicodeString& iName) = 0;
  // Takes the feature out of its document and of the feature containers listing it.
  virtual void remove(int iFlag) = 0;
};

KORDeclareHandler(KORIEarlySpec, KORBaseUnknown);

#endif
