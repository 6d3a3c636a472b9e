#ifndef KOROffsetMoves_h
#define KOROffsetMoves_h

class KORMathTransformation2D;
class KORSurface;
class KORSurLimits;
class KORTransfoManager;

// How the surfaces at an offset from another one (the offset and the procedural offset surfaces)
// follow a similitude of a transformation manager.
class KOROffsetMoves
{
public:
  // The factor of the offset distance: the similitude's ratio, reversed by a change of orientation
  // of space and by a map of the parameters of iBasis that reverses their orientation. oImage and
  // oMap receive the image of iBasis and that map (null when the manager gives none).
  static double Factor(KORTransfoManager& iManager, KORSurface* iBasis, KORSurface*& oImage,
                       KORMathTransformation2D*& oMap);
  // The current limits of iSurface mapped by iMap, which is recorded as the manager's map of the
  // parameters of iSurface.
  static KORSurLimits MovedLimits(KORTransfoManager& iManager, KORSurface* iSurface,
                                  const KORMathTransformation2D& iMap);
};

#endif
