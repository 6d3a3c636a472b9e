#ifndef KORMmQEFScaling_h
#define KORMmQEFScaling_h

#include "KORClassMacros.h"
#include "KORFeature.h"

// A hybrid-shape scaling feature of the part container, served as KORIQEFScaling and
// KORIPrtProceduralView: its attribute "InProceduralView" is 1 once inserted into the part's history.
class KORMmQEFScaling : public KORFeature
{
  KORDeclareClass

public:
  explicit KORMmQEFScaling(const char* iName);

  // KORIPrtProceduralView.
  int InsertInProceduralView(KORISpecObject* iReference);
};

#endif
