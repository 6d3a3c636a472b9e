#ifndef KORFeatureAttrKey_h
#define KORFeatureAttrKey_h

#include "KORClassMacros.h"
#include "KORISpecAttrKey.h"

#include <string>

// The key of a feature attribute: it stands for every attribute of that name and kind.
class KORFeatureAttrKey : public KORISpecAttrKey
{
  KORDeclareClass

public:
  KORFeatureAttrKey(const char* iName, int iKind, int iIsList) : _name(iName ? iName : ""), _kind(iKind), _isList(iIsList) {}

  const char* GetName() const override { return _name.c_str(); }
  int GetKind() const override { return _kind; }
  int IsList() const override { return _isList; }

private:
  std::string _name;
  int _kind;
  int _isList;
};

#endif
