#ifndef KORSpaceReportMigr_h
#define KORSpaceReportMigr_h

#include "KORReportMigr.h"

// The answer to KORIReportMigr of every legacy element type that a conversion reports.
class KORSpaceReportMigr : public KORReportMigr
{
  KORDeclareClass

public:
  explicit KORSpaceReportMigr(KORBaseUnknown* iElementObject);
  ~KORSpaceReportMigr() override;

  static KORExtensionAdapter* CreateItself(KORBaseUnknown* iElementObject);
};

#endif
