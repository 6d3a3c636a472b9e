#ifndef KORMathCoordinateGroup_h
#define KORMathCoordinateGroup_h

class KORMathFunctionXY;

// What the coordinate functions of one surface may add to KORMathFunctionXY (their IsAKindOf answers
// "KORMathCoordinateGroup"): the three evaluated at once, the trigonometric values they share computed
// once, every output bit for bit what each function gives alone. KORMathCoordinateTriple asks once.
class KORMathCoordinateGroup
{
public:
  virtual ~KORMathCoordinateGroup() = default;

  // Whether iXYZ (this function first) can be evaluated together.
  virtual bool SharesValuesWith(const KORMathFunctionXY* const* iXYZ) const = 0;
  // The point forms of the three, as KORMathFunctionXY::Eval writes them (coordinate m at index m of
  // each output, none null); only where SharesValuesWith answered true.
  virtual void EvalTogether(const KORMathFunctionXY* const* iXYZ, double iU, double iV, long iMask, double* oF,
                            double* oFu, double* oFv, double* oFuu, double* oFuv, double* oFvv) const = 0;

protected:
  KORMathCoordinateGroup() = default;
  KORMathCoordinateGroup(const KORMathCoordinateGroup&) = default;
  KORMathCoordinateGroup& operator=(const KORMathCoordinateGroup&) = default;
};

#endif
