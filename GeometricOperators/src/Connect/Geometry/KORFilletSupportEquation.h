#ifndef KORFilletSupportEquation_h
#define KORFilletSupportEquation_h

#include "KORMathNormal.h"
#include "KORMathPoint.h"
#include "KORMathVector.h"

class KORMathFunctionXY;
class KORSurface;

// A support surface of a fillet seen through its global equation, held open (locked) from
// construction to destruction. A procedural offset surface is evaluated on its reference surface,
// its offset given by GetOffset, unless iOwnEquation asks for the surface's own equation.
class KORFilletSupportEquation
{
public:
  // One evaluation: the point, its first and second derivatives, the unit normal and its first
  // derivatives (zero where the normal is undefined).
  struct Jet
  {
    KORMathPoint point;
    KORMathVector su, sv, suu, suv, svv;
    KORMathVector normal, nu, nv;
    bool normalDefined = false;
  };

  explicit KORFilletSupportEquation(KORSurface* iSurface, bool iOwnEquation = false);
  KORFilletSupportEquation(const KORFilletSupportEquation&) = delete;
  KORFilletSupportEquation& operator=(const KORFilletSupportEquation&) = delete;
  ~KORFilletSupportEquation();

  // The point and the unit normal (iOrder 0), with the first derivatives of both (1), with the
  // second derivatives of the point (2). False where the normal is undefined.
  bool Eval(double iU, double iV, int iOrder, Jet& oJet) const;
  // The second derivatives of the point (Suu, Suv, Svv) and of the unit normal at (u, v); false where
  // the normal is undefined.
  bool EvalSecond(double iU, double iV, KORMathVector oPoint[3], KORMathVector oNormal[3]) const;
  // The offset of the represented surface's normal side over the evaluated one: 0 but for a
  // procedural offset surface.
  double GetOffset() const { return _offset; }
  const KORMathFunctionXY* const* GetFunctions() const { return _functions; }
  const KORMathNormal& GetNormal() const { return _normal; }
  // The surface whose equation is open.
  KORSurface* GetEvaluated() const { return _evaluated; }

private:
  KORSurface* _evaluated = nullptr;
  const KORMathFunctionXY* _functions[3] = {};
  KORMathNormal _normal;
  double _offset = 0.0;
};

#endif
