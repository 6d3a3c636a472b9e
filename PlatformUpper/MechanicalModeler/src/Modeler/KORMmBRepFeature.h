#ifndef KORMmBRepFeature_h
#define KORMmBRepFeature_h

#include "KORClassMacros.h"
#include "KORFeature.h"

// A B-rep feature of the part container: the label of its cells and its support feature (arguments
// "Arg1" and "Arg2"), served as KORIMfBRep and KORIMfBRepFeature. Its cells are not computed: it holds
// no body.
class KORMmBRepFeature : public KORFeature
{
  KORDeclareClass

public:
  KORMmBRepFeature(const char* iType, const KORUnicodeString& iLabel, KORISpecObject* iSupport)
    : KORFeature(KORUnicodeString(iType), KORUnicodeString("")), _label(iLabel), _support(iSupport)
  {
  }

  // KORIMfBRep.
  int GetBody(KORBaseUnknown*& oBody)
  {
    oBody = nullptr;
    return 0;
  }
  // KORIMfBRepFeature.
  KORUnicodeString GetLabel() { return _label; }
  KORISpecObject* GetSupport() { return _support; }

private:
  KORUnicodeString _label;
  KORISpecObject* _support; // a feature of the same document
};

#endif
