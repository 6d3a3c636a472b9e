#ifndef KORPointOnSurfaceTOVData_h
#define KORPointOnSurfaceTOVData_h

class KORSurface;

// The defining values of a point on a surface: the global parameters on the surface.
struct KORPointOnSurfaceTOVData
{
  double u = 0.0;
  double v = 0.0;
  KORSurface* surface = nullptr;
};

#endif
