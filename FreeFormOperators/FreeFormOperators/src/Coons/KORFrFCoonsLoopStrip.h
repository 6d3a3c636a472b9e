#ifndef KORFrFCoonsLoopStrip_h
#define KORFrFCoonsLoopStrip_h

#include "KORFrFNurbsMultiForm.h"
#include "KORMathPoint.h"
#include "KORMathVector.h"

#include <array>
#include <memory>
#include <vector>

// A strip of a Coons loop as the corner compatibility works on it: a copy at degree d = max(degree, 3)
// on [0, 1], its boundary B, the derivative B' and the cross field X (inner row minus boundary), its
// Bezier arcs, and the coefficients of its correction: c0 to c3, the (0, alpha, beta) Bezier
// coefficients on [0, 1] of the correction B - s (beta X + alpha B' / 3) of the inner row.
class KORFrFCoonsLoopStrip
{
public:
  // One Bezier arc: boundary poles P, inner poles Q, its interval and the hodograph
  // H_j = d (P_j+1 - P_j) / span.
  struct Arc
  {
    std::vector<KORMathPoint> p;
    std::vector<KORMathPoint> q;
    double start = 0.0;
    double span = 1.0;
    std::vector<KORMathVector> h;

    KORMathVector Cross(size_t iPole) const { return q[iPole] - p[iPole]; }
  };

  explicit KORFrFCoonsLoopStrip(const KORFrFNurbsMultiForm& iInput);

  const KORFrFNurbsMultiForm& Input() const { return *_input; }
  long Degree() const { return _degree; }
  const Arc& FirstArc() const { return _arcs.front(); }
  const Arc& LastArc() const { return _arcs.back(); }

  std::array<KORMathVector, 4> coefficients{};
  bool failed = false;

  // The boundary raised by three degrees with the corrected inner row, on one knot vector.
  std::unique_ptr<KORFrFNurbsMultiForm> Correct(double iS) const;
  // The twist d/dt 3 (R1 - R0) of the corrected strip at its start or end, from Bernstein products on
  // the end arc.
  KORMathVector EndTwist(double iS, bool iAtEnd) const;

private:
  // The cubic Bezier of the coefficients as a one-form multi-form on [0, 1]: y is alpha, z is beta.
  KORFrFNurbsMultiForm CoefficientForm() const;

  const KORFrFNurbsMultiForm* _input;
  long _degree = 3;
  std::unique_ptr<KORFrFNurbsMultiForm> _boundary;
  std::unique_ptr<KORFrFNurbsMultiForm> _derivative;
  std::unique_ptr<KORFrFNurbsMultiForm> _cross;
  std::vector<Arc> _arcs;
};

#endif
