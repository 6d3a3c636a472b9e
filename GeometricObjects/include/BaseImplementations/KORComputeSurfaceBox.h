#ifndef KORComputeSurfaceBox_h
#define KORComputeSurfaceBox_h

class KORMathBox;
class KORSurface;
class KORSurLimits;

// The box of a surface over limits, patch by patch: the surface's bounding box for its own current
// limits; otherwise the union of the patches' boxes, an inner patch by its maximum box and a border
// patch by the optimal images of its coordinate functions over the part of the patch inside the
// limits, each widened by 10 KOREpsg (max(|low|, |high|) + 1); cut by the bounding box when the
// current limits hold the limits. The surface is locked while its equations are read.
void ComputeSurfaceBox(const KORSurface* iSurface, const KORSurLimits& iLimits, KORMathBox& oBox);

// The widening of one coordinate of a computed box from iLow to iHigh against the rounding errors
// of its computation: 10 KOREpsg (max(|low|, |high|) + 1).
double KORBoxMargin(double iLow, double iHigh);

#endif
