#ifndef KORMathNonLinearTransfoType_h
#define KORMathNonLinearTransfoType_h

// The kinds of non-linear transformations, as records carry them. Any other value is a
// transformation without coefficients whose non-linear part is the identity.
enum KORMathNonLinearTransfoType : int
{
  KORMathNonLinearTransfoIdentity = 0,
  // Bends the first axis onto a circle of radius R (coefficient list: R, not zero).
  KORMathNonLinearTransfoBending = 1,
  // Turns each point about a centre by k times its squared distance to it (coefficients: the two
  // coordinates of the centre, then k).
  KORMathNonLinearTransfoTwist = 2
};

#endif
