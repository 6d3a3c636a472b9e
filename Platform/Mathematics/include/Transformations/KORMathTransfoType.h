#ifndef KORMathTransfoType_h
#define KORMathTransfoType_h

// The declared kind of a transformation of the plane: undefined until declared; affine (any
// coefficients); rotation (direct isometry); similitude.
enum KORMathTransfoType
{
  KORMathTransfoUndefined = 0,
  KORMathTransfoAffine = 1,
  KORMathTransfoRotation = 2,
  KORMathTransfoSimilitude = 3
};

#endif
