#ifndef CBImplementation_h
#define CBImplementation_h

#include "KORIsoParameter.h"

class DS_pfunc;
class KORPCurve;

// Source data of a constraint curve given by a curve on a surface (a true edge): the curve in the
// surface's parameter plane and the model's domain scale (kernel domain coordinates are the surface's
// parameters times scale).
struct CBTrueEdgeData
{
  KORPCurve* pcurve = nullptr;
  double scale = 1.0;
};

// The kernel's support callbacks as the modeler gives them: domain curves cut at iso-parameter lines by
// the modeler's parameter-plane curve intersection, true edges evaluated on their surface.
class CBImplementation
{
public:
  CBImplementation() = delete;

  // The cut parameters of a kernel domain curve (pfunc) or of the curve of src_data (a CBTrueEdgeData)
  // where the u and v knot lines cross it, with their continuity codes; seg_count + 1 of each in new[]
  // arrays. Every call works in a root container of its own, closed before it returns; a modeler error
  // gives no segmentation (null, seg_count 0).
  static double* SegmentCurveByIsolines(DS_pfunc* pfunc, void* src_data, int knot_count_u, double* knot_u,
                                        int* cont_u, int knot_count_v, double* knot_v, int* cont_v, int*& xsect_cont,
                                        int& seg_count);
  // The true edge of src_data at t: surface parameters uv, their derivative in kernel units duv, the
  // surface point and its partials per kernel unit, the squared resolution. Nothing is written when
  // src_data holds no curve or the modeler fails.
  static void Eval(void* src_data, double t, double* uv, double* duv, double* xyz, double* dxyz_du,
                   double* dxyz_dv, double& tol_sq);
};

#endif
