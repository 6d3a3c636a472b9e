#ifndef KORParamData_h
#define KORParamData_h

// A parameter as stored: its value measured from the start of its arc (or patch) and the number of
// that arc. Arcs count from 1; arcs added in front of a knot vector get 0, -1, ...
struct KORParamData
{
  double localParam = 0.0;
  long arcNumber = 1;
};

#endif
