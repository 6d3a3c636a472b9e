#ifndef KORDraftSurfaceTOVData_h
#define KORDraftSurfaceTOVData_h

class KORCurve;

// The stored definition of a draft surface. Copied as a whole.
class KORDraftSurfaceTOVData
{
public:
  // What represents the surface.
  enum Kind : long
  {
    Plane = 0,
    Cone = 1,
    GenericRuled = 2
  };

  long kind = GenericRuled;
  // Plane: the rule runs backwards along the neutral line; cone: the cone's V runs against the rule.
  short orientation = 0;
  // Plane only: |T| of the neutral line, its plane U range, and the rule's plane components.
  double lineScale = 0.0;
  double min = 0.0;
  double max = 0.0;
  double u = 0.0;
  double v = 0.0;
  double startLength = 0.0;
  double endLength = 0.0;
  // Generic ruled only; not owned here (the surface holds the link).
  KORCurve* neutral = nullptr;
  double angle = 0.0;
  double direction[3] = {0.0, 0.0, 0.0};
  double curveLow = 0.0;
  double curveHigh = 0.0;
};

#endif
