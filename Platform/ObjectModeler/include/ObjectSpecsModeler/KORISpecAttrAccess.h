#ifndef KORISpecAttrAccess_h
#define KORISpecAttrAccess_h

#include "KORISpecAttrKey.h"
#include "KORISpecObject.h"
#include "KORUnicodeString.h"

extern const IID IID_KORISpecAttrAccess;

// Typed access to a feature's attributes by key. A single value is index 0; the elements of a list are
// 1 to its size, and setting index size + 1 appends. A key of another feature type, a wrong kind or an
// index out of range reads as empty (0, null, an empty text) and sets nothing.
class KORISpecAttrAccess : public KORBaseUnknown
{
  KORDeclareInterface(KORISpecAttrAccess)

public:
  // The key of the attribute named; one reference for the caller, null when there is none.
  virtual KORISpecAttrKey* GetAttrKey(const char* iName) const = 0;
  // Whether the key is one of this feature's.
  virtual int TestAttrKey(const KORISpecAttrKey* iKey) const = 0;
  virtual int GetListSize(const KORISpecAttrKey* iKey) const = 0;
  virtual int RemoveAll(const KORISpecAttrKey* iKey) = 0;

  virtual long GetInteger(const KORISpecAttrKey* iKey, int iIndex) const = 0;
  virtual int SetInteger(const KORISpecAttrKey* iKey, long iValue, int iIndex) = 0;
  virtual double GetDouble(const KORISpecAttrKey* iKey, int iIndex) const = 0;
  virtual int SetDouble(const KORISpecAttrKey* iKey, double iValue, int iIndex) = 0;
  virtual KORUnicodeString GetString(const KORISpecAttrKey* iKey, int iIndex) const = 0;
  virtual int SetString(const KORISpecAttrKey* iKey, const KORUnicodeString& iValue, int iIndex) = 0;
  virtual unsigned char GetOctet(const KORISpecAttrKey* iKey, int iIndex) const = 0;
  virtual int SetOctet(const KORISpecAttrKey* iKey, unsigned char iValue, int iIndex) = 0;
  // Spec objects and components: one reference for the caller, or null.
  virtual KORISpecObject* GetSpecObject(const KORISpecAttrKey* iKey, int iIndex) const = 0;
  virtual int SetSpecObject(const KORISpecAttrKey* iKey, KORISpecObject* iValue, int iIndex) = 0;
};

KORDeclareHandler(KORISpecAttrAccess, KORBaseUnknown);

#endif
