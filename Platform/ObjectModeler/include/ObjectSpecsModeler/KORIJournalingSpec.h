#ifndef KORIJournalingSpec_h
#define KORIJournalingSpec_h

#include "KORInterfaceMacros.h"
#include "KORUnicodeString.h"

extern const IID IID_KORIJournalingSpec;

// A feature whose operation journals what it does to the cells; known by its name.
class KORIJournalingSpec : public KORBaseUnknown
{
  KORDeclareInterface(KORIJournalingSpec)

public:
  virtual KORUnicodeString GetName() const = 0;
};

KORDeclareHandler(KORIJournalingSpec, KORBaseUnknown);

#endif
