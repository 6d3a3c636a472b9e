#ifndef ReadWriteGeometries_h
#define ReadWriteGeometries_h

#include "KORIsoParameter.h"

class DS_pfunc;
class KORCurve;
class KORGeoFactory;
class KORKnotVector;
class KORMathGridOfPoints;
class KORMathSetOfPoints;
class KORNurbsSurface;
class KORPLine;
class KORSurface;

// Conversion between the modeler's NURBS geometry (3-D NURBS curves, NURBS curves in a surface's
// parameter plane, NURBS surfaces) and the kernel's B-spline and NURBS shapes, both ways. Kernel shapes
// are made and read only through the toolkit's make and get functions.
class ReadWriteGeometries
{
public:
  ReadWriteGeometries() = delete;

  // Kernel curve from a KORNurbsCurve (image_dim 3) or a KORPNurbs (image_dim 2), control points times
  // scale; null for any other curve or when the make fails. Current and default shape are the same.
  static DS_pfunc* GetDS_pfuncFromNurbsOrPNurbs(KORCurve* curve, double scale);
  // Kernel surface (image_dim 3) from a NURBS surface, not scaled; null when the make fails.
  static DS_pfunc* GetDS_pfuncFromNurbsSurface(KORNurbsSurface* surface);
  // New modeler curve (a KORNurbsCurve for image_dim 3, a KORPNurbs on the plane z = 0 for image_dim 2)
  // from a kernel curve; scale receives the kernel's parameter width over the new curve's. Null for
  // other shapes.
  static KORCurve* GetNurbsOrPNurbsFromDS_pfunc(DS_pfunc* pfunc, KORGeoFactory* factory, double& scale);
  // Rewrites an existing KORNurbsCurve or KORPNurbs (its tag kept) from a kernel curve.
  static void GetNurbsOrPNurbsFromDS_pfunc(DS_pfunc* pfunc, KORCurve* curve);
  // New NURBS surface from a kernel surface; null for other shapes.
  static KORNurbsSurface* GetNurbsSurfaceFromDS_pfunc(DS_pfunc* pfunc, KORGeoFactory* factory);
  // Rewrites an existing NURBS surface (its tag kept) from a kernel surface.
  static void GetNurbsSurfaceFromDS_pfunc(DS_pfunc* pfunc, KORNurbsSurface* surface);
  // Line in the surface's parameter plane at u = value (iso 1) or v = value (any other iso), overshooting
  // the surface's parameter range by 1e-5 of it at each end; made in the surface's container.
  static KORPLine* GetIsoParametricPLine(KORIsoParameter iso, double value, KORSurface* surface);

private:
  // The kernel's knot description of a modeler knot vector, and back. knot_index is new int[knot_count]
  // (the caller deletes it); knot points at the knot vector's own distinct values.
  static void GetElementsOfKnotVector(const KORKnotVector* knots, int& degree, int& end_cond, int& knot_count,
                                      int& dof_count, int*& knot_index, const double*& knot);
  static void CreateKnotVector(KORKnotVector& knots, int degree, int end_cond, int knot_count, const int* knot_index,
                               const double* knot);
  static void GetSetOfPoints(KORMathSetOfPoints& points, const double* xyz, int count);
  static void GetGridOfPoints(KORMathGridOfPoints& grid, const double* xyz, int n_u, int n_v);
  // Reads a kernel curve or surface (the arrays are the shape's own); false for other kinds.
  static bool RetrieveDS_pfunc(DS_pfunc* pfunc, int& image_dim, KORKnotVector& knots, int& rational,
                               const double*& dof_vec, const double*& weight, int& dof_count);
  static bool RetrieveDS_pfunc(DS_pfunc* pfunc, KORKnotVector& knots_u, KORKnotVector& knots_v,
                               KORMathGridOfPoints& grid, int& rational, const double*& weight);
  static double GetRange(DS_pfunc* pfunc);
  static void SetMaxLimits(KORCurve* curve);
};

#endif
