#ifndef KORNamingEtiquette_h
#define KORNamingEtiquette_h

#include "KORListPtrKORNamingReference.h"
#include "KORNamingReference.h"

class KORNamingAtom;

// A node of a naming reference: a type atom and argument references, each held by one reference.
class KORNamingEtiquette : public KORNamingReference
{
  KORDeclareClass

public:
  // Takes one reference on the atom and on every non-null argument.
  KORNamingEtiquette(KORNamingAtom* iType, const KORListPtrKORNamingReference& iArguments);
  ~KORNamingEtiquette() override;

  KORNamingAtom* GetType() const { return _type; }
  // A new copy of the argument list (the caller deletes the list; the references are not raised).
  KORListPtrKORNamingReference* GetArgument() const { return new KORListPtrKORNamingReference(_arguments); }
  int GetNumberOfArguments() const { return _arguments.Size(); }

private:
  KORNamingAtom* _type;
  KORListPtrKORNamingReference _arguments;
};

#endif
