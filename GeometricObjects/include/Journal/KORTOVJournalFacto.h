#ifndef KORTOVJournalFacto_h
#define KORTOVJournalFacto_h

#include "KORTOVJournalOperator.h"

// Instances of kind FACTO: the labels of the factory's creations. Without a name an instance is named
// "FACTO" followed by the count of instances of its kind made so far. The first one registers the
// creation callback of the kind.
class KORTOVJournalFacto : public KORTOVJournalOperator
{
public:
  explicit KORTOVJournalFacto(const char* iName = nullptr);

  const char* GetKindName() const override;
  E_Operators GetOperatorType() const override;
  int GetNatureStatus(int iNature) const override;

  static KORTOVJournalOperator* Create(const char* iName, int iKind);
};

#endif
