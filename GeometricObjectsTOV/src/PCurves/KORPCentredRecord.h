#ifndef KORPCentredRecord_h
#define KORPCentredRecord_h

#include "KORSurParam.h"
#include "KORSurface.h"
#include "PCurves/KORPCurveSupport.h"

// The centre that the records of the p-circle and the p-ellipse keep as patch numbers and local
// values of their support (fields centrePatchU, centreU, centrePatchV, centreV, support).
class KORPCentredRecord
{
public:
  template <class Data>
  static KORSurParam CentreOf(const Data& iData)
  {
    return KORPCurveSupport::ParamOf(iData.support, iData.centrePatchU, iData.centreU, iData.centrePatchV,
                                     iData.centreV);
  }

  template <class Data>
  static void StoreCentre(const KORSurParam& iCentre, Data& ioData)
  {
    KORPCurveSupport::StoreParam(iCentre, ioData.centrePatchU, ioData.centreU, ioData.centrePatchV, ioData.centreV);
  }

  // The record on another support, its centre keeping its global values.
  template <class Data>
  static Data OnSupport(const Data& iData, KORSurface* iSupport)
  {
    double u = 0.0;
    double v = 0.0;
    CentreOf(iData).GetParams(u, v);
    KORSurParam centre;
    iSupport->CreateParam(u, v, centre);
    Data data = iData;
    StoreCentre(centre, data);
    data.support = iSupport;
    return data;
  }
};

#endif
