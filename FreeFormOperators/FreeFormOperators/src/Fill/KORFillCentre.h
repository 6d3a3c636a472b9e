#ifndef KORFillCentre_h
#define KORFillCentre_h

class KORFrFNurbsBipar;
class KORFrFNurbsMultiForm;
class KORMathPlane;
class KORMathPoint;

// The centre of an N-sided fill and the inner boundaries of its K four-sided sub-patches.
//
// The centre region is a quadratic map f(x, y) = a0 + a1 x + a3 y + (a2 x^2 + 2 a4 x y + a5 y^2) / 2
// over the regular K-gon inscribed in the unit circle, fitted in the least-squares sense to a point
// pair per side: P0 (the side's cut point) and P1 (P0 plus the scaled inner tangent). Edge j's middle
// is Mj = cos(pi/K) (cos j t, sin j t), t = 2 pi / K; sub-patch j is the kite (centre, M(j-1), Vj, Mj).
//
// Model output, 8 points per sub-patch j, with M1 = M(j-1), M2 = Mj, D = Vj - M1 - M2,
// L(M) = a1 Mx + a3 My, Q(M) = a2 Mx^2 + 2 a4 Mx My + a5 My^2, B the polar form of Q:
//   0 a0; 1 a0 + L(M1)/4; 2 a0 + L(M2)/4; 3 a0 + L(M1)/2 + Q(M1)/12; 4 a0 + L(M2)/2 + Q(M2)/12;
//   5 a0 + (L(M1) + L(M2))/4 + (B(M1, M2) + L(D))/16; 6 P1j; 7 P0j.
//
// The fill operator calls these directly; nothing here keeps state. K below 3, null arrays and
// non-finite input raise KORFrFOpeInputError (0x20008, 0x20003) before anything is written.
class KORFillCentre
{
public:
  KORFillCentre() = delete;

  // iPairs: 2K points (P0j, P1j) side after side; oModel: 8K points; iCentre: an imposed centre or null
  // (the fit then has five unknowns instead of six).
  static void ComputeFillCenter(long iK, const KORMathPoint* iPairs, KORMathPoint* oModel,
                                const KORMathPoint* iCentre);

  // iHalves: 2K half combs, 2j and 2j + 1 the first and second halves of side j, each on [0, 1].
  // oBoundaries: 4K new combs (the caller deletes them), per sub-patch j in loop order: a copy of half
  // 2j, the degree-6 inner boundary from the cut point of side j to the centre, the one from the centre
  // to the cut point of side j - 1, and a copy of half 2(j - 1) + 1.
  static void ComputeSubFillBoundaries(long iK, const KORMathPoint* iModel, const KORFrFNurbsMultiForm* iHalves,
                                       KORFrFNurbsMultiForm** oBoundaries);

  // Planarity of a fill from its points (imposed centre first, then the poles of every comb's forms 1 to
  // order + 1): false unless the affine space of the points is a plane and no point lies farther than
  // iTol from it. When true, oPlane is a new plane through the space's origin spanned by its two unit
  // directions and oPatch a new degree-1 patch on the extent of the points in those axes widened by
  // that extent on each side; the caller owns both. Nothing is made when false.
  static bool AffinePlane(long iCount, const KORMathPoint* iPoints, double iTol, KORMathPlane*& oPlane,
                          KORFrFNurbsBipar*& oPatch);
};

#endif
