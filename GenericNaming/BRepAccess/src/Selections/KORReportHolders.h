#ifndef KORReportHolders_h
#define KORReportHolders_h

#include "KORBrpLocation.h"
#include "KORListPtrKORString.h"
#include "KORReportSelect.h"

#include <memory>

// Owners of what the selections build on the way, released on every exit (errors included).

struct KORReportLabelEraser
{
  void operator()(KORBrpLocation* iLabel) const
  {
    if (iLabel)
      iLabel->Erase();
  }
};
// A free label, erased at the end.
using KORReportLabelHolder = std::unique_ptr<KORBrpLocation, KORReportLabelEraser>;

struct KORReportStringsDeleter
{
  void operator()(KORListPtrKORString* iList) const { KORReportSelect::DeleteStrings(iList); }
};
// A list of new strings, deleted with its strings.
using KORReportStringsHolder = std::unique_ptr<KORListPtrKORString, KORReportStringsDeleter>;

#endif
