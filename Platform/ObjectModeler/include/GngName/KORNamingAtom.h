#ifndef KORNamingAtom_h
#define KORNamingAtom_h

#include "KORNamingPrintable.h"
#include "KORNamingReference.h"

// A leaf of a naming reference: a printable name.
class KORNamingAtom : public KORNamingReference
{
  KORDeclareClass

public:
  explicit KORNamingAtom(const KORUnicodeString& iName) : _printable(iName) {}
  // A new atom of the same name, with one reference.
  KORNamingAtom* Copy() const { return new KORNamingAtom(_printable.GetText()); }

  const KORNamingPrintable* GetPrintableName() const { return &_printable; }

private:
  KORNamingPrintable _printable;
};

#endif
