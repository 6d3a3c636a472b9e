#ifndef KOREarlySelSetSpec_h
#define KOREarlySelSetSpec_h

#include "KOREarlySpecAttr.h"

class KORUnicodeString;

// A selection set: a feature of type "KOREarlySelSetSpec" whose name is the set's, holding the
// attribute "Set" (KOREarlyDataSet): N at index 1 and the member-path features at positions 1..N.
// Served as KORISelSet and KORIEarlySpec by query.
class KOREarlySelSetSpec : public KOREarlySpecAttr
{
  KORDeclareClass

public:
  // Empty name, in no container: how a document being read makes it from its type.
  KOREarlySelSetSpec();
  // Named, joining the container (a KORIContainer; none for null).
  KOREarlySelSetSpec(const KORUnicodeString& iName, KORBaseUnknown* iContainer);
  ~KOREarlySelSetSpec() override;

  int GetSize() const override { return KOREarlySpecAttr::GetSize(); }
  // A new set copy-made from this one (its data copied, in no container); one reference for the caller.
  KOREarlySelSetSpec* Copy() const;
  // The description of the type, made on first request.
  static const KOREarlySpecDescription& GetTypeDescription();
  int IsAggregated() const { return 0; }

private:
  void AddSetAttribute();
};

#endif
