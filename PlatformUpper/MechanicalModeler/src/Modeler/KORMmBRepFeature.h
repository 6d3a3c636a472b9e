#ifndef KORMmBRepFeature_h
#define KORMmBRepFeature_h

#include "KORClassMacros.h"
#include "KORFeature.h"

// A B-rep feature of the part container: the label of its cells and its support feature (arguments
// "Arg1" and "Arg2"), served as KORIMfBRep and KORIMfBRepFeature. Its cell is found by its label on the
// body a pad outputs; it makes no body of its own.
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
  KORBaseUnknown* GetCell();
  // The label and support a read part gives back (its two arguments); the cell is searched again.
  void Bind(const KORUnicodeString& iLabel, KORISpecObject* iSupport)
  {
    _label = iLabel;
    _support = iSupport;
    _searched = false;
    _cell = nullptr;
    _body = KORBaseUnknown_var();
  }

protected:
  virtual bool IsEdge() const = 0;

private:
  KORUnicodeString _label;
  KORISpecObject* _support; // a feature of the same document
  bool _searched = false;
  KORBaseUnknown* _cell = nullptr; // a cell of _body
  KORBaseUnknown_var _body;
};

#endif
