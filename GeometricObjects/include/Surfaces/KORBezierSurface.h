#ifndef KORBezierSurface_h
#define KORBezierSurface_h

#include "KORBSplineSurface.h"

extern const IID IID_KORBezierSurface;

// A B-spline surface made of Bezier patches.
class KORBezierSurface : public KORBSplineSurface
{
  KORDeclareInterface(KORBezierSurface)
};

KORDeclareHandler(KORBezierSurface, KORBSplineSurface);

#endif
