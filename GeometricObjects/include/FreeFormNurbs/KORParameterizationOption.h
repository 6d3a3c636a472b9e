#ifndef KORParameterizationOption_h
#define KORParameterizationOption_h

// How a NURBS creation maps the knots it is given: kept as they are, or stretched onto the length of
// the control polygon. Any other value is refused by the curves and surfaces that read it.
enum KORParameterizationOption : int
{
  KORParameterizationAsGiven = 0,
  KORParameterizationPolygonLength = 1
};

#endif
