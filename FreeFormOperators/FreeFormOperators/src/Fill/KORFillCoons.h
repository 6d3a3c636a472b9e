#ifndef KORFillCoons_h
#define KORFillCoons_h

class KORFrFNurbsBipar;
class KORFrFNurbsMultiForm;
class KORGeoFactory;

// The four-sided patch of the fill from four combs (see KORExtractTool.h for the comb layout), and the
// continuity such a patch reaches. The loop c1, c2, c3, c4 runs in order, each comb on [0, 1]: c1 is
// the border v = 0 (u increasing), c2 u = 1, c3 v = 1 (u decreasing), c4 u = 0 (v decreasing). The fill
// operator calls these directly with its combs, tolerances and factory; nothing here keeps state.
//
// Null combs raise KORFrFOpeInputError 0x20003 ("KORFillCoons", the function); combs of another shape
// 0x2000c; non-finite poles or knots, or a comb that has no length, 0x20008.
class KORFillCoons
{
public:
  KORFillCoons() = delete;

  // Scales the cross vectors of the selected combs (iWhich 0 all, 1 to 4 one of them, 14 c1 and c4) so
  // that their lengths at both ends best match the derivatives of the neighbouring boundaries, in the
  // least-squares sense. A comb with no cross vector at either end keeps its scale. The combs are first
  // re-parameterised onto [0, 1].
  static void ReglageBordCoons(KORFrFNurbsMultiForm* ioC1, KORFrFNurbsMultiForm* ioC2, KORFrFNurbsMultiForm* ioC3,
                               KORFrFNurbsMultiForm* ioC4, long iWhich);

  // Boolean sum of the loft across c1, c3 and the loft across c4, c2 minus their bicubic corner patch;
  // the rows next to every border are the combs' cross rows outside the 2 x 2 corner blocks. The combs
  // are read only; the caller owns the result.
  static KORFrFNurbsBipar* ComputeCoonsSurface(const KORFrFNurbsMultiForm* iC1, const KORFrFNurbsMultiForm* iC2,
                                               const KORFrFNurbsMultiForm* iC3, const KORFrFNurbsMultiForm* iC4);

  // Continuity reached across two borders (1 v = 0, 2 u = 1, 3 v = 1, 4 u = 0): -1, 0 (positions within
  // the checker's distance tolerance) or 1 (normals within iAngleTolerance too, the operator's
  // tolerance 1). Temporary geometry goes to the factory and is removed; two trace lines go to the
  // standard output.
  static long CheckContinuities(const KORFrFNurbsBipar* iA, const KORFrFNurbsBipar* iB, long iBorderA,
                                long iBorderB, KORGeoFactory* iFactory, double iAngleTolerance);
  // A comb against border iBorder of a patch (the comb's boundary is border 4 of its strip).
  static long CheckContinuities(const KORFrFNurbsMultiForm* iComb, const KORFrFNurbsBipar* iPatch, long iBorder,
                                KORGeoFactory* iFactory, double iAngleTolerance);
  // Two combs, each as border 4 of its strip.
  static long CheckContinuities(const KORFrFNurbsMultiForm* iA, const KORFrFNurbsMultiForm* iB,
                                KORGeoFactory* iFactory, double iAngleTolerance);
};

#endif
