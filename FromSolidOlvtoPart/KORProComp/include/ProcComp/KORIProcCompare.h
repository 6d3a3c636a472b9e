#ifndef KORIProcCompare_h
#define KORIProcCompare_h

#include "KORInterfaceMacros.h"

extern const IID IID_KORIProcCompare;

// The comparison of a converted feature with its legacy source, reached on the converted feature.
class KORIProcCompare : public KORBaseUnknown
{
  KORDeclareInterface(KORIProcCompare)

public:
  virtual void CompareInput() = 0;
  virtual void CompareOutput() = 0;
  virtual void UpdateError() = 0;
  // Links the comparison to its legacy source: a record of the comparison's kind, read during the
  // call only.
  virtual void SetLink(void* iLink) = 0;
};

KORDeclareHandler(KORIProcCompare, KORBaseUnknown);

#endif
