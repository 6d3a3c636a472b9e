#ifndef KORDialogNotification_h
#define KORDialogNotification_h

#include "KORNotification.h"

#include <string>

// A notification known by its class name only: what widgets send (OK, Cancel, activate, modify ...)
// and what commands send to each other as events.
class KORDialogNotification : public KORNotification
{
public:
  explicit KORDialogNotification(const char* iClassName) : _className(iClassName ? iClassName : "") {}
  std::unique_ptr<KORNotification> Clone() const override { return std::make_unique<KORDialogNotification>(*this); }
  const char* GetName() const override { return _className.c_str(); }

private:
  std::string _className;
};

#endif
