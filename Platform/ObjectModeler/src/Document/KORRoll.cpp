#include "KORRoll.h"

#include "KORStarterBackup.h"

KORTrace* TraceRoll = nullptr;

namespace
{
KORRoll*& KORMainRoll()
{
  static KORRoll* roll = nullptr;
  return roll;
}
} // namespace

KORRoll::KORRoll(const char* iWorkSpace) : _workSpace(iWorkSpace ? iWorkSpace : "")
{
  KORStarterBackup::Register();
}

KORRoll* KORRoll::GetMain() { return KORMainRoll(); }

KORRoll* KORRoll::CreateMain(const char* iWorkSpace)
{
  DeleteMain();
  KORMainRoll() = new KORRoll(iWorkSpace);
  return KORMainRoll();
}

void KORRoll::DeleteMain()
{
  delete KORMainRoll();
  KORMainRoll() = nullptr;
}
