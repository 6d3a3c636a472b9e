#ifndef KORTopoReport_h
#define KORTopoReport_h

#include "KORBaseUnknown_var.h"
#include "KORListValKORBaseUnknown_var.h"
#include "KORTOVJournal.h"
#include "TypeEventCst.h"

class KORReportCst;
class KORTopEvent;

// The topological report of one operation: the operation fills its journal, Translate turns the
// journal into a chain of topological events by the translation rules of the six journal kinds.
class KORTopoReport
{
public:
  // The report of the current report mode: on the modeler journal, the same inactive, or the legacy
  // report loaded by name.
  static KORTopoReport* CreateTopoReport();

  KORTopoReport(const KORTopoReport&) = delete;
  KORTopoReport& operator=(const KORTopoReport&) = delete;
  // Deletes every event of the chain.
  virtual ~KORTopoReport();

  virtual KORTopEvent* CreateTopEvent(TypeEventCst iType, KORReportCst* iConstraint,
                                      const KORListValKORBaseUnknown_var& iOperands, KORBaseUnknown_var iResult) = 0;
  virtual KORTopEvent* BeginEvent() const;
  virtual void Translate() = 0;
  virtual void TassEvents() = 0;
  virtual int IsActive() const;
  virtual void Inactive();
  virtual KORTOVJournal* GetTOVJournal() const;
  // Kinds other than creation, modification, subdivision, absorption, deletion and keep are ignored.
  virtual void SetTranslateRule(KORTOVJournal::Type iKind, TypeEventCst iType);
  // 1 and the rule of one of the six kinds; 0 (oType untouched) for another kind.
  virtual int GetTranslateRule(KORTOVJournal::Type iKind, TypeEventCst& oType) const;
  virtual void Dump() const;

  int GetNbEvents() const { return _nbEvents; }
  int IsTranslated() const { return _translated; }

protected:
  KORTopoReport();
  // Index of a journal kind among the six rules; -1 for another kind.
  static int GetTOVEventTypePos(KORTOVJournal::Type iKind);
  void LinkEvent(KORTopEvent* iEvent);

  unsigned char _active = 1;
  unsigned char _translated = 0;
  int _nbEvents = 0;
  KORTopEvent* _firstEvent = nullptr;
  KORTopEvent* _lastEvent = nullptr;
  KORTOVJournal* _journal = nullptr;
  TypeEventCst _rules[6];
};

// The legacy report, made by the entry "KORCreateOlvTopReport" of the library "SI0REPOlv.dll".
KORTopoReport* KORDynCreateTopoReport();

#endif
