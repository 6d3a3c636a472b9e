#ifndef KORCldCloudGeo_h
#define KORCldCloudGeo_h

#include "KORCldUniCellGeo.h"

extern const IID IID_KORCldCloudGeo;

// The geometry of an unstructured cloud.
class KORCldCloudGeo : public KORCldUniCellGeo
{
  KORDeclareInterface(KORCldCloudGeo)
};

KORDeclareHandler(KORCldCloudGeo, KORCldUniCellGeo);

#endif
