#ifndef KOREarlySelSetPathSpec_h
#define KOREarlySelSetPathSpec_h

#include "KOREarlySpecAttr.h"

class KORUnicodeString;

// A member path of a selection set: a feature of type "KOREarlySelSetPathSpec" (named "SelSetPath")
// holding the attribute "SetPath" (KOREarlyDataSetPath): K at index 1 and the path's elements as
// external links at positions 1..K; a member made in this session also holds "Validity". Served as
// KORIEarlySpec by query.
class KOREarlySelSetPathSpec : public KOREarlySpecAttr
{
  KORDeclareClass

public:
  KOREarlySelSetPathSpec();
  KOREarlySelSetPathSpec(const KORUnicodeString& iName, KORBaseUnknown* iContainer);
  ~KOREarlySelSetPathSpec() override;

  int GetSize() const override { return KOREarlySpecAttr::GetSize(); }
  KOREarlySelSetPathSpec* Copy() const;
  static const KOREarlySpecDescription& GetTypeDescription();
  int IsAggregated() const { return 0; }

private:
  void AddSetPathAttribute();
};

#endif
