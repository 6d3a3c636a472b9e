#include "KORRoll.h"

namespace
{
KORRoll*& KORMainRoll()
{
  static KORRoll* roll = nullptr;
  return roll;
}
} // namespace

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
