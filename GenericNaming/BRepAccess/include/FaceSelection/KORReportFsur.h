#ifndef KORReportFsur_h
#define KORReportFsur_h

#include "KORReportRsur.h"

// A face selection naming a whole face support by one label, without limits. Stored and found again
// exactly as a face selection (it reads back as one).
class KORReportFsur : public KORReportRsur
{
public:
  explicit KORReportFsur(const KORString* iLabel);
  explicit KORReportFsur(const _SEQUENCE_octet* iLabel);
  KORReportFsur(KORBaseUnknown_var iElement, KORBrpScope* iScope);
  ~KORReportFsur() override = default;
};

#endif
