#ifndef KORFillTriangle_h
#define KORFillTriangle_h

#include <memory>

class KORFrFNurbsBipar;
class KORFrFNurbsMultiForm;

// The three-sided patch of the triangular fill: c0, c1 and c2 in loop order, c1 ending and c2 starting
// at the patch's apex. The fourth side of a Coons patch collapses into the apex; the combs are made
// compatible at the corners in place. A new patch, owned by the caller.
KORFrFNurbsBipar* Filling3Sides(KORFrFNurbsMultiForm** iCombs);

// Comb helpers of the triangular fill.
class KORFillTriangle
{
public:
  KORFillTriangle() = delete;

  // A copy of the comb whose cross vectors vary tangent-continuously across its inner knots: the comb
  // is cut into arcs, the cross vectors next to every junction are re-set from the mean of the two
  // arcs' cross derivatives decomposed on the boundary tangent and the junction's cross vector (least
  // squares), and the arcs are joined again. A junction whose new vectors would change length by more
  // than a factor 100 keeps its vectors.
  static std::unique_ptr<KORFrFNurbsMultiForm> C11Comb(const KORFrFNurbsMultiForm& iComb);
};

#endif
