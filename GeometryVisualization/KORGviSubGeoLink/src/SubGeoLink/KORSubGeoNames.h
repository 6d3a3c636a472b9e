#ifndef KORSubGeoNames_h
#define KORSubGeoNames_h

#include "_SEQUENCE_octet.h"

// The names of the sub-elements, without a terminating zero.
enum class KORSubGeoName
{
  Plane,
  Center,
  Axis,
  Top,
  Surface
};

const _SEQUENCE_octet& KORSubGeoNameOctets(KORSubGeoName iName);

#endif
