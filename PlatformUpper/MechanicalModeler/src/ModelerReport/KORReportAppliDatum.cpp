#include "KORReportAppliDatum.h"

KORReportAppliDatum::KORReportAppliDatum(long iFeatureId, const KORBaseUnknown_var& iGeometry)
  : KORReportAppliElt(iFeatureId, iGeometry, 1)
{
}

KORReportAppliElt* KORReportAppliDatum::Copy() const { return new KORReportAppliDatum(GetID(), GetGeometry()); }
