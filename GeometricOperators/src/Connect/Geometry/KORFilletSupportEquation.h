#ifndef KORFilletSupportEquation_h
#define KORFilletSupportEquation_h

#include "KORMathCoordinateTriple.h"
#include "KORMathNormal.h"
#include "KORMathPoint.h"
#include "KORMathVector.h"

class KORMathFunctionX;
class KORMathFunctionXY;
class KORSurface;

// A support surface of a fillet seen through its global equation, held open (locked) from
// construction to destruction. A procedural offset surface is evaluated on its reference surface,
// its offset given by GetOffset, unless iOwnEquation asks for the surface's own equation. Where the
// three coordinates are each a trigonometric function of u at one frequency plus a function of v (a
// cylinder), the angle's cosine and sine are computed once for the three. Where the three are affine
// (a plane), all but the point is the same everywhere: read once, at construction.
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
  // Each coordinate is a trigonometric function of u plus a linear one of v (a cylinder): along an
  // iso-u line the point moves linearly and the normal not at all.
  bool IsRuledAlongV() const { return _ruled; }
  // The surface whose equation is open.
  KORSurface* GetEvaluated() const { return _evaluated; }

private:
  // Eval of order 1, the last one's jet when at the same point.
  bool EvalFirst(double iU, double iV, Jet& oJet) const;
  // The point and its derivatives (mask of KORMathFunctionXY options; the others zero) at (u, v) into
  // oJet, its normal untouched.
  void EvalCoordinates(double iU, double iV, long iMask, Jet& oJet) const;

  void ShareAngle();
  // A plane's derivatives, normal and normal derivatives, from the general paths at the domain centre.
  void ReadPlane(double iU, double iV);
  // The regular branch of Eval from the coordinates' values and derivatives in oJet.
  static bool NormalFromDerivatives(int iOrder, Jet& ioJet);
  // The second derivatives of the unit normal through the shared angle; false where they need the
  // normal evaluator.
  bool SharedNormalSecond(double iU, double iV, const Jet& iJet, KORMathVector oNormal[3]) const;

  KORSurface* _evaluated = nullptr;
  const KORMathFunctionXY* _functions[3] = {};
  KORMathNormal _normal;
  double _offset = 0.0;
  // The coordinates read with one cosine and sine where they share an angle (a cylinder).
  KORMathCoordinateTriple _coordinates;
  bool _ruled = false;
  // A plane: the jet but its point, and the normal's second derivatives, as every point gives them.
  bool _planar = false;
  Jet _planarJet;
  KORMathVector _planarNormalSecond[3];
  bool _planarSecondDefined = false;
  // The last jet of order 1, for the second derivatives asked at the same point right after (a tangent's
  // Jacobian, then its Hessian); one support equation serves one run.
  struct LastJet
  {
    double u = 0.0;
    double v = 0.0;
    Jet jet;
    bool defined = false;
    bool valid = false;
  };
  mutable LastJet _last;
};

#endif
