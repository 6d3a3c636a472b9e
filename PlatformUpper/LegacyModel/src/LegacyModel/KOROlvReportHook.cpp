#include "KOROlvReportHook.h"

int KOROlvReportHandleNumber(const KORBaseUnknown_var& iElement)
{
  return KOROlvReportNumber(static_cast<KORBaseUnknown*>(iElement));
}
