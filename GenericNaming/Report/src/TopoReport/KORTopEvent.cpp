#include "KORTopEvent.h"

#include "KORReportCst.h"

KORTopEvent::KORTopEvent(TypeEventCst iType, KORReportCst* iConstraint) : _type(iType), _constraint(iConstraint) {}

KORTopEvent::~KORTopEvent() { delete _constraint; }

void KORTopEvent::Append(KORTopEvent* iNext) { _next = iNext; }

KORTopEvent* KORTopEvent::NextTopEvent() const { return _next; }

TypeEventCst KORTopEvent::GetType() const { return _type; }

KORReportCst* KORTopEvent::GetReportCst() const { return _constraint; }
