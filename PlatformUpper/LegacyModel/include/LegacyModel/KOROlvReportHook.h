#ifndef KOROlvReportHook_h
#define KOROlvReportHook_h

#include "KORBaseUnknown_var.h"
#include "KORLegacyOperatorSupport.h"

// The legacy number of an element's object given by handle (0 when it is none).
int KOROlvReportHandleNumber(const KORBaseUnknown_var& iElement);

// Fills a hook of the naming's legacy report mode (members number, giucnz, giurec, lectyp) with the
// legacy model's forms. The hook's type belongs to the naming, which stands above this library:
// whoever plugs the legacy model in names it.
template <class Hook>
void KOROlvFillReportHook(Hook& oHook)
{
  oHook.number = &KOROlvReportHandleNumber;
  oHook.giucnz = &KOROlvReportGiucnz;
  oHook.giurec = &KOROlvReportGiurec;
  oHook.lectyp = &KOROlvReportLectyp;
}

#endif
