#include "KORFECloseNotification.h"
#include "KORFEEndFirstCleanNotif.h"
#include "KORFEUpdateNotification.h"

#include <cstring>

namespace
{
int FENotificationIsKindOf(const char* iName, const char* iOwnName)
{
  if (!iName)
    return 0;
  return std::strcmp(iName, iOwnName) == 0 || std::strcmp(iName, "KORNotification") == 0 ? 1 : 0;
}
} // namespace

KORFEUpdateNotification::KORFEUpdateNotification(const char* iEventName) : _eventName(iEventName ? iEventName : "") {}

std::unique_ptr<KORNotification> KORFEUpdateNotification::Clone() const
{
  return std::make_unique<KORFEUpdateNotification>(*this);
}

int KORFEUpdateNotification::IsAKindOf(const char* iName) const { return FENotificationIsKindOf(iName, ClassName()); }

std::unique_ptr<KORNotification> KORFECloseNotification::Clone() const
{
  return std::make_unique<KORFECloseNotification>(*this);
}

int KORFECloseNotification::IsAKindOf(const char* iName) const { return FENotificationIsKindOf(iName, ClassName()); }

std::unique_ptr<KORNotification> KORFEEndFirstCleanNotif::Clone() const
{
  return std::make_unique<KORFEEndFirstCleanNotif>(*this);
}

int KORFEEndFirstCleanNotif::IsAKindOf(const char* iName) const { return FENotificationIsKindOf(iName, ClassName()); }
