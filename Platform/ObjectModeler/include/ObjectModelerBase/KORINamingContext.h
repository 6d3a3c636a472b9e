#ifndef KORINamingContext_h
#define KORINamingContext_h

#include "KORInterfaceMacros.h"
#include "_SEQUENCE_KORBaseUnknown_ptr.h"
#include "_SEQUENCE_octet.h"

class KORIBindParameters;
class KORUnicodeString;

extern const IID IID_KORINamingContext;

// Finds the objects of a document, or the parts of an object, from their names (identifiers).
class KORINamingContext : public KORBaseUnknown
{
  KORDeclareInterface(KORINamingContext)

public:
  // The object of a name given as text, asked for the interface named: a new reference, or null.
  virtual KORBaseUnknown* GetObjectW(const char* iName, KORIBindParameters* iBindParameters,
                                     const char* iInterfaceName) = 0;
  // The object of the identifier, asked for the interface named (null: the object itself); one
  // reference for the caller, or null when there is none or it does not serve the interface.
  virtual KORBaseUnknown* GetObject_B(const _SEQUENCE_octet& iIdentifier, KORIBindParameters* iBindParameters,
                                      const char* iInterfaceName) = 0;
  // The named objects that serve the interface.
  virtual _SEQUENCE_KORBaseUnknown_ptr ListNamedObjects(const char* iInterfaceName) = 0;
  // The same appended to oList; answers how many were appended.
  virtual int ListNamedObjectsHere(const char* iInterfaceName, _SEQUENCE_KORBaseUnknown_ptr& oList) = 0;
  // The name of an object relative to this context (iText: a name to start from); empty when none.
  virtual _SEQUENCE_octet GetRelativeName_B(const KORBaseUnknown_var& iObject, const KORUnicodeString& iText) = 0;
  // Around a read: an index of the identifiers, made once and dropped after; nested calls count.
  virtual void CreateIndex() = 0;
  virtual void UnsetIndex() = 0;
  virtual int HasIndex() const = 0;
};

KORDeclareHandler(KORINamingContext, KORBaseUnknown);

#endif
