#include "KORCmdWorkshop.h"

namespace
{
KORCmdWorkshop*& KORWorkshopListHead()
{
  static KORCmdWorkshop* head = nullptr;
  return head;
}
} // namespace

KORCmdWorkshop::KORCmdWorkshop(const char* iName) : _name(iName ? iName : ""), _next(KORWorkshopListHead())
{
  KORWorkshopListHead() = this;
}

KORCmdWorkshop::~KORCmdWorkshop()
{
  for (KORCmdWorkshop** link = &KORWorkshopListHead(); *link; link = &(*link)->_next)
  {
    if (*link == this)
    {
      *link = _next;
      return;
    }
  }
}

KORCmdWorkshop* KORCmdWorkshop::GetGlobal()
{
  return KORWorkshopListHead();
}
