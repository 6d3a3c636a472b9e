#ifndef KORReportAppliDatum_h
#define KORReportAppliDatum_h

#include "KORReportAppliElt.h"

// The report element of a datum feature: the feature's number in its document and the geometry it
// holds, at level 1 like every feature result.
class KORReportAppliDatum : public KORReportAppliElt
{
public:
  KORReportAppliDatum(long iFeatureId, const KORBaseUnknown_var& iGeometry);
  KORReportAppliElt* Copy() const override;
  // The feature number, open to the converters that name the datum.
  using KORReportAppliElt::GetID;
};

#endif
