#ifndef KORResolutionType_h
#define KORResolutionType_h

// Kind of resolution asked of a factory. Any other value answers 0.
enum KORResolutionType : int
{
  KORResolutionC0 = 0, // distance
  KORResolutionC1 = 1, // angle, in radians
  KORResolutionC2 = 2
};

#endif
