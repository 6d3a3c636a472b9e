#include "KORRoll.h"

#include "KORFileServices.h"
#include "KORSettingRepository.h"
#include "KORStarterBackup.h"
#include "KORUnicodeString.h"

#include <cstdlib>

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

std::string KORRoll::GetStarterPath() const
{
  if (_workSpace.empty())
    return {};
  KORUnicodeString path;
  KORMakePath(KORUnicodeString(_workSpace), KORUnicodeString("DOC1.starter"), path);
  return path.ConvertToChar();
}

int KORRoll::ReadTimeRollSetting()
{
  int value = std::getenv("QYD_XOT_IN") ? 0 : 1800000;
  if (KORSettingRepository* repository = KORSettingRepository::GetRepository("WarmStart"))
    repository->ReadSetting("TimeRollSetting", value);
  return value;
}
