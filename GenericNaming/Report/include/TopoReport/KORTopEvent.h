#ifndef KORTopEvent_h
#define KORTopEvent_h

#include "TypeEventCst.h"

class KORReportCst;

// One link of a report's chain of topological events. The event owns its constraint; the next event
// belongs to the report.
class KORTopEvent
{
public:
  KORTopEvent(TypeEventCst iType, KORReportCst* iConstraint);
  KORTopEvent(const KORTopEvent&) = delete;
  KORTopEvent& operator=(const KORTopEvent&) = delete;
  virtual ~KORTopEvent();

  // Sets the next event, whatever it was.
  virtual void Append(KORTopEvent* iNext);
  virtual KORTopEvent* NextTopEvent() const;
  virtual TypeEventCst GetType() const;
  virtual KORReportCst* GetReportCst() const;

private:
  TypeEventCst _type;
  KORReportCst* _constraint;
  KORTopEvent* _next = nullptr;
};

#endif
