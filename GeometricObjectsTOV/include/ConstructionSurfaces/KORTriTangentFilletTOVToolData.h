#ifndef KORTriTangentFilletTOVToolData_h
#define KORTriTangentFilletTOVToolData_h

#include "KORFilletSurfaceTOVToolData.h"

// A fillet tangent to three supports; its third support and contact are the fillet's own.
class KORTriTangentFilletTOVToolData : public KORFilletSurfaceTOVToolData
{
public:
  KORTriTangentFilletTOVToolData() : KORFilletSurfaceTOVToolData(TriTangent) {}
};

#endif
