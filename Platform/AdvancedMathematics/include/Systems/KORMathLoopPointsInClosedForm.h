#ifndef KORMathLoopPointsInClosedForm_h
#define KORMathLoopPointsInClosedForm_h

class KORMathInterval2D;
class KORMathSetOfPointsND;
class KORMathSystemXY;

// The roots in iBox of a system F = 0, G = Fu + iK Fv = 0 (the points where the curve F = 0 turns along
// (1, iK)) when F(u, v) is quadratic in v with coefficients trigonometric polynomials of degree 2 at most
// in the angle iFrequency u, as an implicit quadric along a patch of a cylinder or a cone is (v along the
// rulings). The coefficients are read from values of F and checked at others; eliminating v leaves a
// trigonometric polynomial of degree 8 in the angle, solved in closed form, and each root is refined by
// the system's safe Newton iteration. Where two branches of F = 0 cross (F and its gradient vanish, the
// eliminated polynomial touches zero) the root is the crossing itself, found by Newton's iteration on the
// gradient: F's Hessian indefinite and far from singular, the line G = 0 across both branches. Answers
// true, the roots appended in increasing order of u, then v, only when they are the roots every complete
// search of the box gives: each regular or such a crossing, apart from the others and from the box's
// sides, and F and G nowhere near zero together elsewhere. Otherwise false, nothing appended. Allocates
// nothing.
bool KORMathLoopPointsInClosedForm(KORMathSystemXY& ioSystem, double iK, double iFrequency,
                                   const KORMathInterval2D& iBox, KORMathSetOfPointsND& ioRoots);

#endif
