#ifndef KORIsoParameter_h
#define KORIsoParameter_h

// Which surface parameter an iso-parametric curve keeps constant.
enum KORIsoParameter : int
{
  KORIsoParameterNone = 0,
  KORIsoParameterU = 1, // u fixed: the curve runs along v
  KORIsoParameterV = 2, // v fixed: the curve runs along u
  KORIsoParameterUV = 3
};

#endif
