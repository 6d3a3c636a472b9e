#ifndef KORTOVJournalNone_h
#define KORTOVJournalNone_h

#include "KORTOVJournalOperator.h"

// Instances of kind NONE: the kind of the operators themselves. Without a name an instance is named
// "NONE" followed by the count of instances of its kind made so far. The first one registers the
// creation callback of the kind.
class KORTOVJournalNone : public KORTOVJournalOperator
{
public:
  explicit KORTOVJournalNone(const char* iName = nullptr);

  const char* GetKindName() const override;
  E_Operators GetOperatorType() const override;
  int GetNatureStatus(int iNature) const override;

  static KORTOVJournalOperator* Create(const char* iName, int iKind);
};

#endif
