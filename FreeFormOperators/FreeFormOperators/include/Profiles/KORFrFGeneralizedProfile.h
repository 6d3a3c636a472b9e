#ifndef KORFrFGeneralizedProfile_h
#define KORFrFGeneralizedProfile_h

class KORCurve;
class KORMathTransformation;

// The root of every sweep profile: explicit profiles held as NURBS segments and implicit ones computed
// at each sweep parameter. Eval types: 1 an array of 3 x GetNumberOfPoints() doubles, 2 one
// KORMathSetOfPoints, 3 an array of one new KORMathSetOfPoints per segment (the caller's); any other type
// writes nothing and answers 0.
class KORFrFGeneralizedProfile
{
public:
  virtual ~KORFrFGeneralizedProfile() = default;

  virtual unsigned char Eval(double iW, KORMathTransformation* iTransformation, long iType, void* oValues) = 0;
  virtual long GetNumberOfSegments() const = 0;
  virtual KORCurve* GetOneCurve(long iIndex) = 0;
  virtual long GetNumberOfPoints() const = 0;
};

#endif
