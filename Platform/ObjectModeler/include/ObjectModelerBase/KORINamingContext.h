#ifndef KORINamingContext_h
#define KORINamingContext_h

#include "KORInterfaceMacros.h"
#include "_SEQUENCE_octet.h"

extern const IID IID_KORINamingContext;

// Finds the objects of a document from their identifiers.
class KORINamingContext : public KORBaseUnknown
{
  KORDeclareInterface(KORINamingContext)

public:
  // The object of the identifier, asked for the interface named (null: the object itself); one
  // reference for the caller, or null when there is none or it does not serve the interface.
  virtual KORBaseUnknown* GetObject_B(const _SEQUENCE_octet& iIdentifier, void* iBindParameters,
                                      const char* iInterfaceName) = 0;
  // Around a read: an index of the identifiers, made once and dropped after; nested calls count.
  virtual void CreateIndex() = 0;
  virtual void UnsetIndex() = 0;
  virtual int HasIndex() const = 0;
};

KORDeclareHandler(KORINamingContext, KORBaseUnknown);

#endif
