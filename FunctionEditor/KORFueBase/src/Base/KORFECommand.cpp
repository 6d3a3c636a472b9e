#include "KORFECommand.h"

#include "KORDictionary.h"
#include "KORFEUpdateNotification.h"

#include <climits>

namespace
{
const char* const FEUpdateEventName = "KORFECommandUPDATE_EVENTEvt";

struct KORFECommandRegistration
{
  KORFECommandRegistration() { fct_RetrieveMetaObject(FEUpdateEventName, 1, nullptr, "KORNull", "FunctionEditor"); }
};
const KORFECommandRegistration FECommandRegistration;

// The last number handed out; numbers stay positive, so a fresh notification (0) never matches one.
int FENotificationCounter = 0;
} // namespace

KORFECommand::KORFECommand() : KORCommand("")
{
  KOREventSubscriber::GetCallbackManager();
  _updateNotification = new KORFEUpdateNotification(UPDATE_EVENT());
}

KORFECommand::~KORFECommand() { delete _updateNotification; }

const char* KORFECommand::UPDATE_EVENT() { return FEUpdateEventName; }

int KORFECommand::GetNotificationCount()
{
  FENotificationCounter = FENotificationCounter == INT_MAX ? 1 : FENotificationCounter + 1;
  return FENotificationCounter;
}

void KORFECommand::SendUpdate(int iNumber)
{
  if (iNumber == _updateNotification->GetNotificationNumber())
    return;
  _updateNotification->SetNotificationNumber(iNumber);
  GetCallbackManager()->DispatchCallbacks(UPDATE_EVENT(), _updateNotification, this);
}
