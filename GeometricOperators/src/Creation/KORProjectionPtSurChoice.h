#ifndef KORProjectionPtSurChoice_h
#define KORProjectionPtSurChoice_h

class KORMathDirection;
class KORSurface;

// The implementation that projects a point onto a surface: the plane variant for every plane, the
// cylinder variant for a cylinder without a direction, the general one otherwise.
enum class KORProjectionPtSurChoice
{
  Plane,
  Cylinder,
  General
};

KORProjectionPtSurChoice KORChooseProjectionPtSur(const KORSurface& iSurface, const KORMathDirection* iDirection);

#endif
