#ifndef KORProcEvent_h
#define KORProcEvent_h

#include "KORBrpLists.h"

class KORBrpObject;
class KORReportAtom;
class KORTopReportAtom;
class KORReportData;

// One step of a feature's naming: these operand nodes became this result. The event owns its operand
// list and its result atom (null when it has none).
class KORProcEvent
{
public:
  KORProcEvent(const KORProcEvent&) = delete;
  KORProcEvent& operator=(const KORProcEvent&) = delete;
  virtual ~KORProcEvent();

  virtual KORReportAtom* GetResult() const;
  virtual KORListPtrKORBrpObject* GetOperands() const;
  // Appends a non-null node, without duplicates.
  virtual void AddOperand(KORBrpObject* iNode);
  // Writes the event into the graph of the report data.
  virtual void ApplyToNodes(KORReportData* iData) = 0;
  virtual const char* IsA() const;
  // -1, 0 or 1 as this event's result key sorts before, with or after the other's; the key is the
  // persistent tag of the first result cell, an event without result sorting first.
  virtual int LaterResult(const KORProcEvent* iOther) const;
  virtual const char* ClassName() const = 0;

protected:
  // Takes the operand list.
  explicit KORProcEvent(KORListPtrKORBrpObject* iOperands);

  KORListPtrKORBrpObject* _operands;
  KORTopReportAtom* _result = nullptr;

private:
  // The report hands a suppressed event's operands to the suppression that replaces it.
  friend class KORProcReport;
};

#endif
