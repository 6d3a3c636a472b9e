#ifndef KORReportFedge_h
#define KORReportFedge_h

#include "KORReportIRedge.h"

// An intersection edge selection whose two supports are face supports. Stored and found again exactly
// as an intersection edge selection (it reads back as one).
class KORReportFedge : public KORReportIRedge
{
public:
  explicit KORReportFedge(const KORString* iLabel);
  explicit KORReportFedge(const _SEQUENCE_octet* iLabel);
  KORReportFedge(KORBaseUnknown_var iElement, KORBrpScope* iScope);
  ~KORReportFedge() override = default;
};

#endif
