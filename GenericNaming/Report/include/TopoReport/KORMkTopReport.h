#ifndef KORMkTopReport_h
#define KORMkTopReport_h

#include "KORTopoReport.h"

class KORMkTopEvent;
class KORTOVJournalList;

// The topological report on the modeler journal: it owns a journal list (one use of it) that the
// operation fills, and translates the list's simplified items into events.
class KORMkTopReport : public KORTopoReport
{
public:
  KORMkTopReport();
  ~KORMkTopReport() override;

  KORTopEvent* CreateTopEvent(TypeEventCst iType, KORReportCst* iConstraint,
                              const KORListValKORBaseUnknown_var& iOperands, KORBaseUnknown_var iResult) override;
  void Translate() override;
  void TassEvents() override;

  // Links the event after the last one of the chain.
  virtual void AddEvent(KORMkTopEvent* iEvent);
  // A new number constraint.
  virtual KORReportCst* TranslateCst(long iNumber);
};

#endif
