#ifndef KORTOVJournalTag_h
#define KORTOVJournalTag_h

#include "KORTOVJournalOperator.h"

// Instances of kind TAG: the labels of geometry found again by its persistent tag. Without a name an instance is named
// "TAG" followed by the count of instances of its kind made so far. The first one registers the
// creation callback of the kind.
class KORTOVJournalTag : public KORTOVJournalOperator
{
public:
  explicit KORTOVJournalTag(const char* iName = nullptr);

  const char* GetKindName() const override;
  E_Operators GetOperatorType() const override;
  int GetNatureStatus(int iNature) const override;

  static KORTOVJournalOperator* Create(const char* iName, int iKind);
};

#endif
