#ifndef KORSweepSegmentSurfaceTOVData_h
#define KORSweepSegmentSurfaceTOVData_h

// The stored choice of a sweep segment surface. Copied as a whole.
class KORSweepSegmentSurfaceTOVData
{
public:
  // What represents the surface.
  enum Kind : long
  {
    GenericRuled = 0,
    Cone = 1,
    Plane = 2
  };

  long kind = GenericRuled;
  // 1 when the represented surface's v runs from the guide side to the support side (a cone whose apex
  // lies beyond the guide).
  short bordersSwapped = 0;
};

#endif
