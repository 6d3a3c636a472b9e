#ifndef KORMathCoordinateTriple_h
#define KORMathCoordinateTriple_h

class KORMathCoordinateGroup;
class KORMathFunctionX;
class KORMathFunctionXY;
class KORMathTrigonometricX;

// The three coordinate functions of a surface, read together. When each is a sum f(u) + g(v) whose f is
// a trigonometric function and the three share its frequency (a cylinder's coordinates), the angle's
// cosine and sine are computed once for the three, every output bit for bit what each function gives
// alone; functions that evaluate together (KORMathCoordinateGroup: a sphere's, a torus's) are evaluated
// so; otherwise each function is evaluated on its own. Recognised once at construction;
// the functions are borrowed. Evaluations allocate nothing.
class KORMathCoordinateTriple
{
public:
  KORMathCoordinateTriple() = default;
  explicit KORMathCoordinateTriple(const KORMathFunctionXY* const* iXYZ);

  // Whether the cosine and sine are shared.
  bool SharesAngle() const { return _angular[0] != nullptr; }

  // Bit 1 the values, 2 the first partials, 4 the second partials (what the bits ask of each
  // coordinate function), three values per output, coordinate m at index m; no output may be null.
  void Eval(double iU, double iV, long iMask, double* oP, double* oU, double* oV, double* oUU, double* oUV,
            double* oVV) const;

  // With the angle shared: the third derivatives along u of the three coordinates (the terms in v
  // do not depend on u), and coordinate m's function of v.
  void EvalThirdAlongU(double iU, double* oUUU) const;
  const KORMathFunctionX* AlongV(int iM) const { return _along[iM]; }

private:
  const KORMathFunctionXY* _xyz[3] = {nullptr, nullptr, nullptr};
  const KORMathTrigonometricX* _angular[3] = {nullptr, nullptr, nullptr};
  const KORMathFunctionX* _along[3] = {nullptr, nullptr, nullptr};
  const KORMathCoordinateGroup* _group = nullptr;
};

#endif
